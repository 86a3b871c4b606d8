// Where the running program lives.
#pragma once

#include <filesystem>

namespace kit {

// Empty if the system won't tell.
std::filesystem::path executablePath();

// Makes the executable's folder the working directory, or leaves it as it was if that fails.
void enterFolderOf(const std::filesystem::path& executable);

} // namespace kit
