// Camera frames of specimen notes, as files for --camera.
#pragma once

#include <filesystem>
#include <string>

#include "simulator/pose.h"

namespace valmora {

// Writes a 1280x720 frame of a note such as "5000-2010-1", in indoor light, and gives its path back.
std::string WriteNoteFrame(const std::filesystem::path& file, std::string_view note,
                           const simulator::Pose& pose = {});

}  // namespace valmora
