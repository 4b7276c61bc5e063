// Speaks the passages with espeak-ng into Ogg Vorbis clips.
#pragma once

#include "packager/texts/text_sources.h"

namespace valmora::packager {

// The passage in kLanguages[language], with every number in words. Throws for a number that has none.
std::string SpokenForm(const TextSources& sources, const std::string& passage, std::size_t language);

// Replaces the folder "Audio" of the packaged data.
void WriteClips(const TextSources& sources, const std::filesystem::path& packaged);

}  // namespace valmora::packager
