// Calendar dates of the tick counts that the shell stores.
#pragma once

#include <QDateTime>
#include <chrono>

#include "platform/base/ticks.h"

namespace valmora {

// The first moment of the year 10000, which is no date any more.
inline constexpr std::chrono::days kEndOfDates{3'652'059};

// What the calendar and the clock show, whatever the time zone.
inline Ticks ToTicks(const QDateTime& time) {
  return std::chrono::days(QDate(1, 1, 1).daysTo(time.date())) +
         std::chrono::milliseconds(time.time().msecsSinceStartOfDay());
}

inline QDateTime ToDateTime(Ticks ticks) {
  const QDateTime start(QDate(1, 1, 1), QTime(0, 0), Qt::UTC);
  return start.addMSecs(std::chrono::floor<std::chrono::milliseconds>(ticks).count());
}

}  // namespace valmora
