// A child process that never outlives its test.
#pragma once

#include <cstdio>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

// Asks until the answer is yes, or gives up after a generous while.
[[nodiscard]] bool eventually(const std::function<bool()>& condition);

class Process {
public:
    explicit Process(std::vector<std::string> command);
    Process(const Process&) = delete;
    Process& operator=(const Process&) = delete;
    ~Process();

    // Standard output and standard error so far.
    std::string console() const;
    [[nodiscard]] bool prints(const std::string& text) const;

    // Waits for the end. Empty if it doesn't come or a signal brings it.
    std::optional<int> exitStatus();

private:
    std::unique_ptr<std::FILE, int (*)(std::FILE*)> output{std::tmpfile(), std::fclose};
    int pid = 0;
};
