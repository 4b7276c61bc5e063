// What the check screen shows around the capture: frames, waiting ring and debug panel. It also leaves the
// screen, by going back or with a verdict.
#pragma once

#include "foundation/settings/app_settings.h"
#include "platform/engine/widgets/controls.h"
#include "signcheck-screens/capture/capture_widgets.h"
#include "signcheck-screens/capture/checkable_notes.h"
#include "signcheck-screens/help/sign_check_help_controller.h"

namespace valmora {

class SignCheckerUI : public Component {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(valmora::Dropdown* bnkDropdown MEMBER BnkDropdown)
  Q_PROPERTY(valmora::Node* bnk5000Front10BorderZoom MEMBER Bnk5000Front10BorderZoom)
  Q_PROPERTY(valmora::Node* bnk5000Front10BorderAngle MEMBER Bnk5000Front10BorderAngle)
  Q_PROPERTY(valmora::Node* bnk2000FrontBorderZoom MEMBER Bnk2000FrontBorderZoom)
  Q_PROPERTY(valmora::Node* bnk2000FrontBorderAngle MEMBER Bnk2000FrontBorderAngle)
  Q_PROPERTY(valmora::Node* bnk1000FrontBorderZoom MEMBER Bnk1000FrontBorderZoom)
  Q_PROPERTY(valmora::Node* bnk1000FrontBorderAngle MEMBER Bnk1000FrontBorderAngle)
  Q_PROPERTY(valmora::Node* waitIndicator MEMBER WaitIndicator)
  Q_PROPERTY(valmora::SignCheckHelpController* signCheckHelpController MEMBER help_)
  // The toggle is offered only in the debug mode of the settings.
  Q_PROPERTY(bool offersDebug READ OffersDebug CONSTANT)
  Q_PROPERTY(valmora::Toggle* debugToggle MEMBER DebugToggle)
  Q_PROPERTY(valmora::Node* debugContent MEMBER DebugContent)
  Q_PROPERTY(valmora::Node* resultPanel MEMBER ResultPanel)
  Q_PROPERTY(valmora::Label* resultPanelText MEMBER ResultPanelText)
  Q_PROPERTY(valmora::Label* debugText MEMBER DebugText)
  Q_PROPERTY(valmora::Label* resultText MEMBER ResultText)
  Q_PROPERTY(valmora::Node* sparkPos1Image MEMBER SparkPos1Image)
  Q_PROPERTY(valmora::Node* sparkPos2Image MEMBER SparkPos2Image)
  Q_PROPERTY(valmora::RawImage* pos1Image MEMBER Pos1Image)
  Q_PROPERTY(valmora::RawImage* pos2Image MEMBER Pos2Image)
  Q_PROPERTY(valmora::SignCheckResultRowsController* signCheckResultRowsController MEMBER rows_)
  Q_PROPERTY(valmora::Node* unavailableDialog MEMBER UnavailableDialog)
  Q_PROPERTY(valmora::Label* unavailableText MEMBER UnavailableText)

 public:
  enum class Frame { None, Straight, Tilted };

  // Null when the selector stands for no note.
  const CheckableNote* SelectedNote() const;
  static bool OffersDebug() { return AppSettings::Debug(); }
  bool IsDebug() const { return DebugToggle->IsOn(); }

  // The selected note's frame, and no other. The tilted one brings back a help that waits for it.
  void ShowFrame(Frame frame);
  void ShowWaitRing(bool shown);
  // In place of the help and the frames: the check cannot be made here. Its one answer leaves the screen.
  void ShowUnavailable();
  // Opens the verdict screen; in debug, shows the analysis here.
  void UpdateResultPanel(const SignCheckVq::FindResult& result);

  void ResetDebugTexts();
  void ClearDebugPhotos();

  Q_INVOKABLE void BnkDropdownValueChanged() { ShowFrame(Frame::Straight); }
  Q_INVOKABLE void OnDebugToggleChanged() { DebugContent->SetActive(IsDebug()); }
  Q_INVOKABLE void OnBackClick();
  // Named for the bar's ground; the text takes the opposite shade.
  Q_INVOKABLE void SetGrayStatusBar();
  Q_INVOKABLE void SetWhiteStatusBar();

  Dropdown* BnkDropdown = nullptr;
  Node* ResultPanel = nullptr;

 protected:
  void Start() override;

 private:
  void ShowDebugResult(const SignCheckVq::FindResult& result);
  void HideSparkImages();

  Node *Bnk5000Front10BorderZoom = nullptr, *Bnk5000Front10BorderAngle = nullptr;
  Node *Bnk2000FrontBorderZoom = nullptr, *Bnk2000FrontBorderAngle = nullptr;
  Node *Bnk1000FrontBorderZoom = nullptr, *Bnk1000FrontBorderAngle = nullptr;
  Node* WaitIndicator = nullptr;
  SignCheckHelpController* help_ = nullptr;

  Toggle* DebugToggle = nullptr;
  Node *DebugContent = nullptr, *SparkPos1Image = nullptr, *SparkPos2Image = nullptr;
  Label *ResultPanelText = nullptr, *DebugText = nullptr, *ResultText = nullptr;
  RawImage *Pos1Image = nullptr, *Pos2Image = nullptr;
  SignCheckResultRowsController* rows_ = nullptr;
  Node* UnavailableDialog = nullptr;
  Label* UnavailableText = nullptr;
  bool unavailable_ = false;
};

}  // namespace valmora
