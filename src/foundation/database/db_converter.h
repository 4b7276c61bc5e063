// Typed values of columns that may be NULL.
#pragma once

#include <optional>

#include "foundation/database/sqlite.h"

namespace valmora::DbConverter {

// The value's text form; empty for NULL.
QString GetNullString(const Sqlite::Value& value);

// Only an INTEGER has a value here.
std::optional<std::int64_t> GetNullLong(const Sqlite::Value& value);

// Any value whose text form is a number.
std::optional<float> GetNullFloat(const Sqlite::Value& value);

// Whether the text form is exactly "1".
bool GetBool(const Sqlite::Value& value);

}  // namespace valmora::DbConverter
