// Where the application's files are. Set the folders before any worker starts.
#pragma once

#include <filesystem>

namespace valmora::Folders {

// The read-only packaged data: "data" beside the folder of the running program.
const std::filesystem::path& Packaged();
void SetPackaged(std::filesystem::path folder);

// The application's own writable folder; by default in the user's data folder. It may not exist yet.
const std::filesystem::path& Writable();
void SetWritable(std::filesystem::path folder);

// The folder that holds "bin", "lib" and "data".
std::filesystem::path Installation();

}  // namespace valmora::Folders
