// A preferences file is read or called damaged.
#include "platform/base/preferences.h"

#include "fuzz/fuzz.h"

void valmora::Fuzz(std::string_view bytes) { Preferences::Parse({bytes.data(), std::ssize(bytes)}); }
