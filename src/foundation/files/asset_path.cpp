/*
 * Reads packaged files into memory and keeps writable copies of them on disk. Both readers share
 * one template, which gives an empty container on failure; the copying code turns that emptiness
 * into an exception. GetAndroidFilePath copies only when no copy exists, while a direct call of
 * CopyAndroidFile also replaces a copy of another length.
 */
#include "foundation/files/asset_path.h"

#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <memory>
#include <stdexcept>

#include "platform/base/folders.h"
#include "platform/base/text.h"

namespace valmora::AssetPath {
namespace {

namespace fs = std::filesystem;

// A leading "/" must not turn the path into an absolute one.
fs::path Below(const fs::path& folder, std::string_view path) {
  return folder / fs::path(path).relative_path();
}

template <typename Content>
Content Read(std::string_view path) {
  const fs::path file = Below(Folders::Packaged(), path);
  std::error_code error;
  const auto size = fs::file_size(file, error);
  // A directory ends here too, as it has no file size.
  if (error) return {};
  // Parentheses are needed: they ask for `size` zero elements, where braces would list the
  // elements themselves.
  Content content(size, 0);
  std::ifstream stream(file, std::ios::binary);
  // A read that stops short sets the stream's fail bit, so a file that shrank since it was
  // measured gives nothing rather than a tail of zeros.
  if (!stream.read(reinterpret_cast<char*>(content.data()), std::ssize(content))) return {};
  return content;
}

bool WriteToDisk(const fs::path& path, const std::vector<std::uint8_t>& content) {
  const std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(std::fopen(path.c_str(), "wb"), std::fclose);
  // The flush must come before fsync, which knows nothing of the bytes still in the stdio buffer.
  // A full disk may show only at the flush, as a short write first lands in that buffer.
  return file && std::fwrite(content.data(), 1, content.size(), file.get()) == content.size() &&
         std::fflush(file.get()) == 0 && fsync(fileno(file.get())) == 0;
}

}  // namespace

std::vector<std::uint8_t> GetFileBytes(std::string_view path) {
  return Read<std::vector<std::uint8_t>>(path);
}

std::string GetFileText(std::string_view path) {
  constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
  auto text = Read<std::string>(path);
  if (text.starts_with(kByteOrderMark)) text.erase(0, kByteOrderMark.size());
  return text;
}

fs::path GetAndroidFilePath(std::string_view path) {
  fs::path copy = fs::absolute(Below(Folders::Writable(), path));
  if (!fs::exists(copy)) CopyAndroidFile(path);
  return copy;
}

void CopyAndroidFile(std::string_view path) {
  const auto content = GetFileBytes(path);
  if (content.empty()) throw std::runtime_error(Format("The packaged file {0} is missing or empty", path));

  const fs::path copy = Below(Folders::Writable(), path);
  fs::create_directories(copy.parent_path());
  if (fs::exists(copy) && fs::file_size(copy) == content.size()) return;

  // A copy is kept for ever, so a partial one must never appear under its name.
  const fs::path partial = fs::path(copy).concat(".part");
  if (!WriteToDisk(partial, content)) {
    // The overload with an error code does not throw, so a failed removal cannot displace the
    // exception below.
    std::error_code ignored;
    fs::remove(partial, ignored);
    throw std::runtime_error(Format("Cannot write {0}", copy.string()));
  }
  // The data is on disk and the file is closed by now. Both names are in one folder, so the rename
  // replaces an older copy in a single step.
  fs::rename(partial, copy);
}

}  // namespace valmora::AssetPath
