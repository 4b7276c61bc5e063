// Trains every HOG detector that the check of one note uses.
#pragma once

#include <filesystem>

namespace valmora::training {

// Writes each ".vect" file at its packaged path below `folder`.
void TrainCheckDetectors(int value, const std::filesystem::path& folder);

}  // namespace valmora::training
