// What tests of every folder share: scratch folders and a view of the log.
#pragma once

#include <filesystem>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/folders.h"

namespace valmora {

// An empty folder that is removed with its content.
class TemporaryFolder {
 public:
  TemporaryFolder();
  ~TemporaryFolder();
  TemporaryFolder(const TemporaryFolder&) = delete;
  TemporaryFolder& operator=(const TemporaryFolder&) = delete;

  const std::filesystem::path& Path() const { return path_; }

 private:
  std::filesystem::path path_;
};

// Stands in for the application's writable folder while it lives.
class TemporaryWritableFolder : public TemporaryFolder {
 public:
  TemporaryWritableFolder() { Folders::SetWritable(Path()); }
  ~TemporaryWritableFolder() { Folders::SetWritable(previous_); }

 private:
  std::filesystem::path previous_ = Folders::Writable();
};

// Stands in for the packaged data while it lives.
class TemporaryPackagedFolder : public TemporaryFolder {
 public:
  TemporaryPackagedFolder() { Folders::SetPackaged(Path()); }
  ~TemporaryPackagedFolder() { Folders::SetPackaged(previous_); }

  const std::filesystem::path& Real() const { return previous_; }

 private:
  std::filesystem::path previous_ = Folders::Packaged();
};

// Collects the log while it lives. One at a time.
class LogCapture {
 public:
  LogCapture();
  ~LogCapture();

  // The number of lines that contain `part`.
  int Count(std::string_view part) const;
  std::vector<std::string> Lines() const;
  // The warnings and errors among the lines.
  std::vector<std::string> Problems() const;

 private:
  mutable std::mutex mutex_;
  std::vector<std::string> lines_;
  std::vector<std::string> problems_;
};

// Writes the file, making its folders.
void WriteFile(const std::filesystem::path& path, std::string_view content);

}  // namespace valmora
