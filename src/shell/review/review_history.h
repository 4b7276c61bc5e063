// The days on which the user was asked for a review, and whether it is time to ask again.
#pragma once

#include <QString>
#include <optional>
#include <vector>

#include "shell/common/dates.h"

namespace valmora {

class ReviewHistory {
 public:
  static constexpr std::chrono::days YearDaysCount{365};
  static constexpr std::chrono::days MinReviewPeriodDays{14};
  static constexpr int MaxReviewAsks = 3;

  // Reads day numbers joined by ";". Nothing when the text is anything else.
  static std::optional<ReviewHistory> Parse(const QString& text);
  QString ToText() const;

  bool IsPromptDue(Ticks now) const;

  // Records the nearest midnight, so a prompt in the afternoon counts as the next day's.
  void Append(Ticks now);

 private:
  std::vector<std::chrono::days> days_;
};

}  // namespace valmora
