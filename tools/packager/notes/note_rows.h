// Paints every note with its features and enters them in the reference database.
#pragma once

#include "packager/output.h"

namespace valmora::packager {

// Replaces the folders "Image/Notes" and "Image/Signs" of the packaged data and fills the tables that name
// their files. The texts that those rows need are only listed, in the table wanted_text(id, key), so that
// a change of wording repaints nothing.
void PackageNotes(Sqlite::Connection& database, const std::filesystem::path& packaged);

}  // namespace valmora::packager
