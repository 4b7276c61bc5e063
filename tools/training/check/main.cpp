// Trains the detectors and the networks of the security-feature check.

#include <algorithm>
#include <iostream>
#include <string>

#include "evaluate/muted_output.h"
#include "platform/base/folders.h"
#include "training/check/detectors.h"
#include "training/check/networks.h"
#include "training/check/photos.h"

// Returns 2 for wrong usage and 1 when training throws. For a new folder the "detectors" run has
// to come before "networks", whose cropper searches with the trained detectors.
int main(int argc, char** argv) {
  using namespace valmora;
  const std::vector<std::string> arguments(argv + 1, argv + argc);
  if (arguments.size() < 2 || (arguments[0] != "detectors" && arguments[0] != "networks")) {
    std::cerr << "Usage: train_check detectors|networks FOLDER [VALUE]...\n";
    return 2;
  }
  const auto train =
      arguments[0] == "detectors" ? training::TrainCheckDetectors : training::TrainCheckNetworks;
  const std::filesystem::path folder = arguments[1];
  // Must precede the training, as the cropper takes its detectors from the packaged folder.
  Folders::SetPackaged(folder);
  const MutedOutput muted;
  try {
    for (const int value : training::kCheckedValues) {
      // Without values, all checked notes are trained; "networks out 2000" trains only the 2000
      // note.
      if (arguments.size() == 2 || std::ranges::count(arguments, std::to_string(value)) > 0)
        train(value, folder);
    }
  } catch (const std::exception& error) {
    std::cerr << error.what() << '\n';
    return 1;
  }
}
