// The content texts as data/texts holds them. Faulty sources throw std::runtime_error.
#pragma once

#include <array>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace valmora::packager {

struct Language {
  const char* code;   // in the database and in clip paths
  const char* tag;    // in the sources
  const char* voice;  // of espeak-ng
};
inline constexpr std::array<Language, 2> kLanguages{{{"Rus", "rus", "ru"}, {"Eng", "eng", "en-us"}}};

// The same words in each of kLanguages.
using Wording = std::array<std::string, kLanguages.size()>;

struct TextSources {
  // A passage is a paragraph with a clip of its own. Many texts may share it.
  std::map<std::string, Wording> passages;
  // The passages of each database text, by keys such as "5000-2010/name", "Watermark/description"
  // and "type/1".
  std::map<std::string, std::vector<std::string>> texts;
  // The words for each run of digits.
  std::map<std::string, Wording> numbers;
};

TextSources ReadTextSources(const std::filesystem::path& folder);

// "Audio/Eng/Verdict/Positive"
std::string ClipPath(const std::string& passage, const Language& language);

}  // namespace valmora::packager
