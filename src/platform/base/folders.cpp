/*
 * Works out the packaged and writable folders on first use and lets the setters replace them. No
 * lock guards a replacement.
 */
#include "platform/base/folders.h"

#include <cstdlib>

namespace valmora::Folders {
namespace {

namespace fs = std::filesystem;

fs::path UserDataFolder() {
  // An empty variable counts as unset; otherwise the path would become relative to the working
  // directory.
  if (const char* data = std::getenv("XDG_DATA_HOME"); data && *data) return data;
  if (const char* home = std::getenv("HOME"); home && *home) return fs::path(home) / ".local/share";
  return fs::temp_directory_path();
}

fs::path& PackagedFolder() {
  // The default is computed even when SetPackaged makes the first call, which then overwrites it.
  static fs::path folder = Installation() / "data";
  return folder;
}

fs::path& WritableFolder() {
  static fs::path folder = UserDataFolder() / "valmora";
  return folder;
}

}  // namespace

const fs::path& Packaged() { return PackagedFolder(); }
void SetPackaged(fs::path folder) { PackagedFolder() = std::move(folder); }

const fs::path& Writable() { return WritableFolder(); }
void SetWritable(fs::path folder) { WritableFolder() = std::move(folder); }

// Linux links this path to the running program, so /opt/app/bin/program gives /opt/app.
fs::path Installation() { return fs::read_symlink("/proc/self/exe").parent_path().parent_path(); }

}  // namespace valmora::Folders
