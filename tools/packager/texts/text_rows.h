// Completes the reference database with its texts and the list of their clips.
#pragma once

#include "packager/output.h"
#include "packager/texts/text_sources.h"

namespace valmora::packager {

// Supplies every text that the table wanted_text(id, key) asks for, then drops that table. Throws when
// the sources lack one.
void AddTexts(Sqlite::Connection& database, const TextSources& sources);

}  // namespace valmora::packager
