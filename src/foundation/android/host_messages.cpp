/*
 * Reads the host's text messages into values, giving nothing for any text that does not fit, so
 * callers have a single failure to handle.
 */
#include "foundation/android/host_messages.h"

#include <QRegularExpression>
#include <cmath>

namespace valmora::HostMessages {

std::optional<QSize> ReadScreenSize(const QString& text) {
  // \z, unlike $, does not let a trailing line break through.
  static const QRegularExpression kForm(R"(\A([0-9]+):([0-9]+)\z)");
  const QRegularExpressionMatch parts = kForm.match(text);
  const QSize size(parts.captured(1).toInt(), parts.captured(2).toInt());
  // A failed match and a number too large for int both read as 0, so this one test rejects them
  // along with a real zero side such as "0:800".
  if (size.isEmpty()) return std::nullopt;
  return size;
}

std::optional<QString> ReadAnswer(const QString& text, int request_code) {
  const QStringList parts = text.split(';');
  // An answer to another request is dropped here, even when well formed.
  if (parts.size() != 2 || parts[0] != QString::number(request_code)) return std::nullopt;
  return parts[1];
}

std::optional<float> ReadHeading(QString text) {
  bool is_number = false;
  // Accepts a decimal comma, so "12,5" gives 12.5.
  const float degrees = text.replace(',', '.').toFloat(&is_number);
  // toFloat also accepts "nan" and "inf", which are no headings.
  if (!is_number || !std::isfinite(degrees)) return std::nullopt;
  return degrees;
}

}  // namespace valmora::HostMessages
