// The text of a host's message is ignored, or gives a number that layout and tilt can use.
#include "foundation/android/host_messages.h"

#include <cmath>

#include "fuzz/fuzz.h"

void valmora::Fuzz(std::string_view bytes) {
  const QString text = QString::fromUtf8(bytes.data(), std::ssize(bytes));
  if (const auto size = HostMessages::ReadScreenSize(text)) Require(!size->isEmpty(), "a screen has an area");
  const auto heading = HostMessages::ReadHeading(HostMessages::ReadAnswer(text, 1101).value_or(text));
  Require(!heading || std::isfinite(*heading), "a heading is finite");
}
