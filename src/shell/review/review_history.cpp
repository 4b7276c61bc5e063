/*
 * Reads, writes and judges the days on which a review was asked for. Parse gives sorted days,
 * IsPromptDue weighs them against the current time, and Append adds one at the end without
 * sorting.
 */
#include "shell/review/review_history.h"

#include <QStringList>
#include <algorithm>

namespace valmora {

using std::chrono::days;

std::optional<ReviewHistory> ReviewHistory::Parse(const QString& text) {
  ReviewHistory history;
  if (text.isEmpty()) return history;
  for (const QString& part : text.split(';')) {
    // toInt alone would accept " 1" and "-1". It does refuse the empty part in "1;", which passes
    // this check.
    const bool only_digits = std::ranges::all_of(part, [](QChar c) { return c >= '0' && c <= '9'; });
    bool is_integer = false;
    const days day(part.toInt(&is_integer));
    if (!only_digits || !is_integer || day >= kEndOfDates) return std::nullopt;
    history.days_.push_back(day);
  }
  std::ranges::sort(history.days_);
  return history;
}

QString ReviewHistory::ToText() const {
  QStringList parts;
  for (const days day : days_) parts << QString::number(day.count());
  return parts.join(';');
}

bool ReviewHistory::IsPromptDue(Ticks now) const {
  // Also keeps max below from an empty range, where it is undefined.
  if (days_.empty()) return true;
  const auto this_year = std::ranges::count_if(days_, [&](days day) { return now - day <= YearDaysCount; });
  return this_year < MaxReviewAsks && now - std::ranges::max(days_) > MinReviewPeriodDays;
}

void ReviewHistory::Append(Ticks now) { days_.push_back(std::chrono::round<days>(now)); }

}  // namespace valmora
