// A stored review history is refused, or can be asked, added to and stored again.
#include "shell/review/review_history.h"

#include "fuzz/fuzz.h"

void valmora::Fuzz(std::string_view bytes) {
  constexpr std::chrono::days kToday(739'000);
  auto history = ReviewHistory::Parse(QString::fromUtf8(bytes.data(), std::ssize(bytes)));
  if (!history) return;
  history->IsPromptDue(kToday);
  history->Append(kToday);
  const auto stored = ReviewHistory::Parse(history->ToText());
  Require(stored && !stored->IsPromptDue(kToday), "a prompt is remembered");
}
