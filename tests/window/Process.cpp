/*
 * Runs a command as a child whose two output streams go to one temporary file, which the parent
 * can read at any time. The constructor forks, console() and prints() look at the file, and
 * exitStatus() or the destructor collects the child.
 */
#include "Process.h"

#include <chrono>
#include <csignal>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <thread>

#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace std::chrono_literals;

bool eventually(const std::function<bool()>& condition) {
    const auto deadline = std::chrono::steady_clock::now() + 60s;
    while (!condition()) {
        if (std::chrono::steady_clock::now() > deadline) {
            return false;
        }
        std::this_thread::sleep_for(2ms);
    }
    return true;
}

Process::Process(std::vector<std::string> command) {
    std::vector<char*> arguments;
    arguments.reserve(command.size() + 1);
    for (auto& word : command) {
        arguments.push_back(word.data());
    }
    // The list that execvp takes must end in a null pointer.
    arguments.push_back(nullptr);

    pid = fork();
    if (pid < 0) {
        throw std::runtime_error("can't start " + command[0]);
    }
    if (pid == 0) {
        prctl(PR_SET_PDEATHSIG, SIGTERM);
        dup2(fileno(output.get()), STDOUT_FILENO);
        dup2(fileno(output.get()), STDERR_FILENO);
        setenv("ASAN_OPTIONS", "detect_leaks=0", 1); // The OpenGL driver leaks in any program.
        execvp(arguments[0], arguments.data());
        std::perror(arguments[0]);
        // Leaves without running the exit handlers and stream flushes that the fork copied from
        // the parent.
        _exit(127);
    }
}

Process::~Process() {
    // Zero means that exitStatus() has already collected the child. kill(0) would signal the
    // test's own process group.
    if (pid != 0) {
        kill(pid, SIGTERM);
        waitpid(pid, nullptr, 0);
    }
}

std::string Process::console() const {
    // Opened anew, so as not to move the file position that the child writes at.
    std::ifstream file("/proc/self/fd/" + std::to_string(fileno(output.get())));
    return {std::istreambuf_iterator<char>(file), {}};
}

bool Process::prints(const std::string& text) const {
    return eventually([&] { return console().find(text) != std::string::npos; });
}

std::optional<int> Process::exitStatus() {
    int status = 0;
    if (!eventually([&] { return waitpid(pid, &status, WNOHANG) == pid; })) {
        return {};
    }
    pid = 0;
    return WIFEXITED(status) ? std::optional(WEXITSTATUS(status)) : std::nullopt;
}
