// Trains the wave-atom network and the pattern network of one note.
#pragma once

#include <filesystem>

namespace valmora::training {

// Writes both ".nn" files at their packaged paths below `folder`. The fields are those that the real cropper
// cuts, so its detectors must already be in the packaged data.
void TrainCheckNetworks(int value, const std::filesystem::path& folder);

}  // namespace valmora::training
