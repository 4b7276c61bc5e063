// Packaged files, addressed by their path in the package: "Models/best.onnx". Usable from any thread.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace valmora::AssetPath {

// The whole content; empty when the file is missing or unreadable.
std::vector<std::uint8_t> GetFileBytes(std::string_view path);
std::string GetFileText(std::string_view path);

// The path of the file's writable copy, which is made when there is none and is never replaced.
std::filesystem::path GetAndroidFilePath(std::string_view path);

// Makes the writable copy, whole or not at all, unless one of the same length exists. Throws when the
// packaged file is missing or empty, or the copy cannot be written.
void CopyAndroidFile(std::string_view path);

}  // namespace valmora::AssetPath

namespace valmora {

// The analysis library's name for the same.
namespace VqAssetPath = AssetPath;

}  // namespace valmora
