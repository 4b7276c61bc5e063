// recognition_samples detector|classifier FOLDER: writes the training set of that model.

#include <exception>
#include <iostream>
#include <string_view>

#include "training/recognition/samples.h"

int main(int argc, char** argv) {
  // A wrong number of arguments leaves the name empty, which the next check turns into the usage
  // text and exit code 2.
  const std::string_view model = argc == 3 ? argv[1] : "";
  if (model != "detector" && model != "classifier") {
    std::cerr << "usage: recognition_samples detector|classifier FOLDER\n";
    return 2;
  }
  try {
    // Comes first because WriteDetectorSamples writes into the folder without making it.
    std::filesystem::create_directories(argv[2]);
    if (model == "detector") {
      valmora::training::WriteDetectorSamples(argv[2]);
    } else {
      valmora::training::WriteYearSamples(argv[2]);
    }
  } catch (const std::exception& error) {
    std::cerr << "recognition_samples: " << error.what() << '\n';
    return 1;
  }
}
