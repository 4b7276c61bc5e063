/*
 * Decides at screen start whether to show the review panel, from a stored view counter and the
 * stored prompt history. Once enough views are counted and ReviewHistory finds a prompt due, Start
 * stores the new day and shows the panel. While AppHelpsController::IsViewHelps is set, nothing is
 * counted or recorded and Start leaves the panel alone.
 */
#include "shell/review/send_review_controller.h"

#include "foundation/navigation/app_helps_controller.h"
#include "platform/base/preferences.h"
#include "platform/engine/clock.h"
#include "shell/links/open_link_warning_controller.h"
#include "shell/review/review_history.h"

namespace valmora {
namespace {

// An unreadable history is replaced by an empty one.
ReviewHistory LoadHistory() {
  const auto history =
      ReviewHistory::Parse(Preferences::GetString(SendReviewController::ShowReviewPageDatesKey));
  // An empty history counts as due, so after this reset the next prompt depends on the view count
  // alone.
  if (!history) Preferences::SetString(SendReviewController::ShowReviewPageDatesKey, "");
  return history.value_or(ReviewHistory());
}

}  // namespace

void SendReviewUtils::IncBanknoteSignViewCount() {
  if (AppHelpsController::IsViewHelps) return;
  Preferences::SetInt(BanknoteSignViewCountKey, GetBanknoteSignViewCount() + 1);
}

int SendReviewUtils::GetBanknoteSignViewCount() { return Preferences::GetInt(BanknoteSignViewCountKey); }

bool SendReviewController::IsNeedShowReviewPage() {
  if (AppHelpsController::IsViewHelps) return false;
  if (SendReviewUtils::GetBanknoteSignViewCount() < MinBanknoteSignViewCount) return false;
  return LoadHistory().IsPromptDue(ToTicks(Clock::LocalNow()));
}

void SendReviewController::Start() {
  if (AppHelpsController::IsViewHelps) return;
  // Kept in a variable because asking again after the Append would give false: the new day is less
  // than 14 days old.
  const bool due = IsNeedShowReviewPage();
  if (due) {
    ReviewHistory history = LoadHistory();
    history.Append(ToTicks(Clock::LocalNow()));
    Preferences::SetString(ShowReviewPageDatesKey, history.ToText());
  }
  ReviewControllerPanel->SetActive(due);
}

void SendReviewController::SendReviewClick() {
  CloseClick();
  URLHelper::Open(Addresses::kStorePage);
}

}  // namespace valmora
