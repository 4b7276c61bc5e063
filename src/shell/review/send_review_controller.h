// Asks, now and then, for a rating in the store, once the user has looked at enough security features.
#pragma once

#include "platform/engine/scene/component.h"

namespace valmora {

namespace SendReviewUtils {

inline constexpr char BanknoteSignViewCountKey[] = "BanknoteSignViewCountKey";

// Views during the guided tour do not count.
void IncBanknoteSignViewCount();
int GetBanknoteSignViewCount();

}  // namespace SendReviewUtils

// Decides when its screen starts. A prompt counts whatever the user answers.
class SendReviewController : public Component {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(valmora::Node* reviewControllerPanel MEMBER ReviewControllerPanel)

 public:
  static constexpr int MinBanknoteSignViewCount = 10;
  static constexpr char ShowReviewPageDatesKey[] = "ShowReviewPageDatesKey";

  static bool IsNeedShowReviewPage();

  Q_INVOKABLE void SendReviewClick();
  Q_INVOKABLE void CloseClick() { ReviewControllerPanel->SetActive(false); }
  Q_INVOKABLE void LaterClick() { CloseClick(); }

  Node* ReviewControllerPanel = nullptr;

 protected:
  void Start() override;
};

}  // namespace valmora
