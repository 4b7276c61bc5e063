// The system status bar, and keeping a screen's content below it.
#pragma once

#include "platform/engine/scene/component.h"

namespace valmora {

enum class StatusBarTextColor { Black, White, Auto };

namespace StatusBarController {

void SetStatusBarVisible();
// The text is white, whatever is asked, in night mode and during the guided tour.
void SetStatusBarTextColor(StatusBarTextColor textColor);

}  // namespace StatusBarController

// Moves a rectangle, by default its own node, by the status bar's height.
class StatusBarUiMover : public Component {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(valmora::Node* uiRectTransform MEMBER UiRectTransform)
  Q_PROPERTY(bool isTopMargin MEMBER IsTopMargin)
  Q_PROPERTY(bool isHeight MEMBER IsHeight)
  Q_PROPERTY(int addStatusBarValue MEMBER AddStatusBarValue)

 public:
  void InitStatusBar();
  // For every shown mover of the screen.
  static void InitAll();

  Node* UiRectTransform = nullptr;
  bool IsTopMargin = false;  // The top edge goes below the bar.
  bool IsHeight = false;     // The rectangle is as high as the bar.
  int AddStatusBarValue = 0;

 protected:
  // Also when it is shown again, as it misses the layouts that pass while it is hidden.
  void OnEnable() override { InitStatusBar(); }
};

}  // namespace valmora
