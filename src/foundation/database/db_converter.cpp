/*
 * Reads SQLite values without throwing on NULL: the float and boolean readers go through the text
 * form, while the integer reader looks only at the storage class.
 */
#include "foundation/database/db_converter.h"

#include "platform/base/text.h"

namespace valmora::DbConverter {

QString GetNullString(const Sqlite::Value& value) {
  if (const auto* text = std::get_if<QString>(&value)) return *text;
  if (const auto* integer = std::get_if<std::int64_t>(&value)) return QString::number(*integer);
  if (const auto* real = std::get_if<double>(&value)) return QString::fromStdString(ToText(*real));
  return "";
}

std::optional<std::int64_t> GetNullLong(const Sqlite::Value& value) {
  if (const auto* integer = std::get_if<std::int64_t>(&value)) return *integer;
  return std::nullopt;
}

std::optional<float> GetNullFloat(const Sqlite::Value& value) {
  bool is_number = false;
  // INTEGER 3 and TEXT "3" both give 3; NULL becomes an empty text, which does not parse.
  const float number = GetNullString(value).toFloat(&is_number);
  if (is_number) return number;
  return std::nullopt;
}

bool GetBool(const Sqlite::Value& value) { return GetNullString(value) == "1"; }

}  // namespace valmora::DbConverter
