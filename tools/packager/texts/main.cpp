// The build steps that need no artwork: speech, the texts of the reference database, empty databases.
#include <iostream>

#include "packager/texts/speech.h"
#include "packager/texts/text_rows.h"

namespace {

constexpr char kUsage[] =
    "usage: package_texts speech TEXTS_FOLDER PACKAGED_FOLDER\n"
    "       package_texts database TEXTS_FOLDER NOTE_ROWS OUT\n"
    "       package_texts empty SCHEMA OUT\n";

}  // namespace

// The handler belongs to the whole function, so a failure in any step prints its message and gives
// 1. A wrong call gives 2.
int main(int argc, char** argv) try {
  using namespace valmora::packager;
  // argc counts the program and the step too, so "speech" with its two folders makes 4.
  const std::string step = argc > 1 ? argv[1] : "";
  if (step == "speech" && argc == 4) {
    WriteClips(ReadTextSources(argv[2]), argv[3]);
  } else if (step == "database" && argc == 5) {
    // The sources are read while the draft is being filled, so faulty texts keep the database from
    // appearing at OUT.
    BuildDatabase(argv[3], argv[4], [&](auto& database) { AddTexts(database, ReadTextSources(argv[2])); });
  } else if (step == "empty" && argc == 4) {
    BuildDatabase(argv[2], argv[3]);
  } else {
    std::cerr << kUsage;
    return 2;
  }
  return 0;
} catch (const std::exception& error) {
  std::cerr << "package_texts: " << error.what() << '\n';
  return 1;
}
