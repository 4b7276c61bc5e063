// The guided tour's overlay. The application lays it over each of the tour's screens as that loads.
#pragma once

#include "foundation/layout/status_bar.h"
#include "platform/engine/widgets/label.h"

namespace valmora {

class AppHelpsSceneController : public Component {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(valmora::Node* appHelpContainer MEMBER AppHelpContainer)
  Q_PROPERTY(valmora::Label* stepTextEl MEMBER StepTextEl)
  Q_PROPERTY(valmora::Label* slideText MEMBER slide_text_)
  Q_PROPERTY(valmora::Node* prevButton MEMBER PrevButton)
  Q_PROPERTY(valmora::StatusBarUiMover* statusBarUiMover MEMBER mover_)
  // Where the control that the slide explains lies on the overlay.
  Q_PROPERTY(QRectF spot MEMBER spot_ NOTIFY spotChanged)

 public:
  // Adds the overlay to the active scene, if the tour runs and the scene is one of its screens.
  static void CoverActiveScene();

  Q_INVOKABLE void OnNextClick();
  Q_INVOKABLE void OnPrevClick();
  Q_INVOKABLE void OnCloseClick();

 signals:
  void spotChanged();

 protected:
  void Start() override;
  void Update() override;
  void LateUpdate() override;

 private:
  void OnLeftSwipe() { OnNextClick(); }
  void OnRightSwipe();
  void ShowCurrentSlide();
  void ActivateCurrentSlide();
  void PrepareAllSignsScreen();

  Node *AppHelpContainer = nullptr, *PrevButton = nullptr;
  Label *StepTextEl = nullptr, *slide_text_ = nullptr;
  StatusBarUiMover* mover_ = nullptr;
  QString CurrentSceneName;
  int slide_ = 0;
  QRectF spot_;
};

}  // namespace valmora
