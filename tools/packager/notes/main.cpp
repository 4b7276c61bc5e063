// The build step that paints the notes and their features, and writes their database rows.
#include <iostream>

#include "packager/notes/note_rows.h"

int main(int argc, char** argv) try {
  using namespace valmora::packager;
  if (argc != 4) {
    std::cerr << "usage: package_notes SCHEMA PACKAGED_FOLDER NOTE_ROWS\n";
    return 2;
  }
  BuildDatabase(argv[1], argv[3], [&](auto& database) { PackageNotes(database, argv[2]); });
  return 0;
} catch (const std::exception& error) {
  std::cerr << "package_notes: " << error.what() << '\n';
  return 1;
}
