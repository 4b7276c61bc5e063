// The feature screen's preview and dynamic mode, and the bars and panels that go with them.
#include <algorithm>

#include "catalogue/demonstrations/demonstration_builder.h"
#include "catalogue/feature/sign_info_screen.h"
#include "catalogue/feature/sign_rules.h"
#include "foundation/layout/auto_rotate.h"
#include "foundation/layout/status_bar.h"
#include "foundation/navigation/data_transferer.h"
#include "foundation/navigation/navigation_scripts.h"
#include "foundation/settings/app_settings.h"
#include "platform/engine/scene/scene_manager.h"

namespace valmora {
namespace {

// Counted from the end of the preview, so that the invitation does not cut into its last picture.
constexpr auto kInvitationDelay = 500ms;
// From this share of the clip on, the play button starts the preview again and no longer resumes
// it.
constexpr double kEndOfClip = 0.999;
// The face-up value from which all the light comes through the note.
constexpr float kFullLight = 0.7F;

}  // namespace

void SignInfoScreen::Update() {
  if (BackKeyDownOutsideTour()) OnBackKey();
  if (!_isShowTryDynamicHelpAlready && _bnkAnimationEndsTime &&
      Since(*_bnkAnimationEndsTime) > kInvitationDelay) {
    ShowTryDynamicModeHelp();
  }
  if (_isActionActivated) {
    FollowSensors();
  } else {
    // Drops the last heading that dynamic mode left, which would otherwise still turn the note in
    // the preview.
    BanknoteTransformer->CompassValue = 0;
  }
}

void SignInfoScreen::OnBackKey() {
  // The key goes back one step at a time: from an open hint to dynamic mode, from there to the
  // preview, and from the preview to the list of features.
  if (!_isActionActivated) {
    OnBackCall();
  } else if (HelpsController->IsShow) {
    HelpsController->Hide();
  } else {
    DeActivateAction();
  }
}

void SignInfoScreen::OnBackCall() {
  StopCompass();
  SceneManager::LoadScene("AllSignsScreen");
}

void SignInfoScreen::ChangeSignPictureCanvasAnimation() {
  if (!_signInfo) return;
  // An empty name means that the feature has no preview, and the picture is then left as it is.
  if (const QString state = PreviewStateOf(*_signInfo); !state.isEmpty()) PlayOnPicture(state);
}

void SignInfoScreen::PlayOnPicture(const QString& state) {
  // The target angle depends on the mode and the feature, so it is renewed before the state plays.
  SetRotationTargets();
  PictureAnimator().Play(state);
}

void SignInfoScreen::PlaySignButtonOnClick() {
  ShowPlayButton(false);
  // With the end time cleared, the invitation cannot come up while the preview runs.
  _bnkAnimationEndsTime.reset();
  PictureAnimator().Speed = 1;
  if (LoupeScript* loupe = Loupe()) loupe->SetIsPause(false);
  // One button both resumes and repeats: a preview paused at 0.4 goes on from there, one at 0.999
  // or later starts anew.
  if (PictureAnimator().NormalizedTime() >= kEndOfClip) ChangeSignPictureCanvasAnimation();
}

void SignInfoScreen::PauseSignButtonOnClick() {
  ShowPlayButton(true);
  if (LoupeScript* loupe = Loupe()) loupe->SetIsPause(true);
  // A speed of 0 holds the clip at its place, which lets the play button continue from it.
  PictureAnimator().Speed = 0;
}

void SignInfoScreen::OnAnimationEnds() {
  _bnkAnimationEndsTime = Clock::Now();
  ShowPlayButton(true);
}

void SignInfoScreen::ShowPlayButton(bool shown) {
  PlaySignButton->SetActive(shown);
  PauseSignButton->SetActive(!shown);
}

LoupeScript* SignInfoScreen::Loupe() const {
  return _banknoteElements ? FindLoupe(*_banknoteElements) : nullptr;
}

void SignInfoScreen::ShowTryDynamicModeHelp() {
  // The flag is set only when the invitation is really played. A feature without dynamic mode
  // therefore does not use it up for the next one.
  _isShowTryDynamicHelpAlready = AppSettings::Helps() && _isDynamicModeEnabled;
  TryDynamicModeAnimator->Play(_isShowTryDynamicHelpAlready ? "TryDynamicModeAnimation"
                                                            : "TryDynamicModeStopState");
}

bool SignInfoScreen::IsAvailableDynamicModeForSign(const SignInfoResult& sign) const {
  // KippMode is the one kind of demonstration that needs the compass.
  return IsCompassEnabled || sign.ShowType() != SignShowType::KippMode;
}

void SignInfoScreen::ApplyDynamicModeAvailability() {
  _isDynamicModeEnabled = IsAvailableDynamicModeForSign(*_signInfo);
  DynamicModeButton->setOpacity(_isDynamicModeEnabled ? 1 : 0.2);
  DynamicModeButton->setEnabled(_isDynamicModeEnabled);
  if (!_isDynamicModeEnabled) TryDynamicModeAnimator->Play("TryDynamicModeStopState");
}

void SignInfoScreen::OnActionClicked() { _isActionActivated ? DeActivateAction() : ActivateAction(); }

void SignInfoScreen::ActivateAction() {
  // A refused start leaves the mode flag false, from which the mode switch sees that its slider
  // has to go back.
  if (!_isDynamicModeEnabled) return;
  // Whoever has found dynamic mode needs no invitation to it any more.
  _isShowTryDynamicHelpAlready = true;
  TryDynamicModeAnimator->Play("TryDynamicModeStopState");
  // A resting animator could not take back what a half-played preview has set.
  PictureAnimator().Play("SignInfo Stopped");
  SwitchMode(true);
  SetGrayStatusBar();

  const SignType type = DataTransferer::TransferObject.SelectedSignType;
  // This feature is examined by tilting the device, and a screen that turned along would rearrange
  // the layout in the middle of it.
  if (type == SignType::InclineSign) BlockAutoRotation();
  if (AppSettings::Helps()) {
    HelpsController->InitHelpIcon(type);
    HelpsController->ShowAfterTime();
  }
  UpdateSensors();
  // The last Hide left this true, and the hint opens only while it is false.
  IsActionHappen = false;
}

void SignInfoScreen::DeActivateAction() {
  // The mode flag must be down before the preview starts, because the target angle of the picture
  // is chosen by it.
  SwitchMode(false);
  SetWhiteStatusBar();
  UnBlockAutoRotation();
  // Brings back the speed and the loupe's movement in case the preview was paused when dynamic
  // mode began.
  PlaySignButtonOnClick();
  ChangeSignPictureCanvasAnimation();
  HelpsController->Hide();
}

void SignInfoScreen::SwitchMode(bool dynamic) {
  _isActionActivated = dynamic;
  CanvasTop->SetActive(!dynamic);
  CanvasBottom->SetActive(!dynamic);
  DynamicCanvasTop->SetActive(dynamic);
  DynamicCanvasBottom->SetActive(dynamic);
  // The preview's animations and the sensors take turns in moving the note: whichever mode is on,
  // the other source is halted.
  ChangeAllAnimationsState(!dynamic);
  AccelerometerInput->SetIsPlay(dynamic);
  CompassInput->SetIsPlay(dynamic);
  BanknoteTransformer->IsImageStatic = dynamic && KeepsStill(CurrentSignShowType);
  if (LoupeScript* loupe = Loupe()) loupe->SetIsAutoMove(!dynamic);
}

void SignInfoScreen::UpdateSensors() {
  AccelerometerInput->InitStartValue();
  CompassInput->InitStartValue();
}

void SignInfoScreen::FollowSensors() {
  auto& pose = *BanknoteTransformer;
  pose.RotationX = AccelerometerInput->AveregeRotX;
  pose.RotationY = AccelerometerInput->AveregeRotY;
  pose.RotationZ = 0;
  pose.CompassValue = CompassInput->GetCurrentDiffrence();
  // Half of full light, 0.35, gives 0.5; values from 0.7 up give 1, and a note turned face down
  // gives 0.
  pose.LumenValue = std::clamp(FaceUpValue() / kFullLight, 0.0F, 1.0F);
  // Set again on each update, since another feature can be chosen while dynamic mode stays on.
  pose.IsImageStatic = KeepsStill(CurrentSignShowType);
}

void SignInfoScreen::StopCompass() {
  if (CompassInput) CompassInput->StopCompassInput();
}

void SignInfoScreen::BlockAutoRotation() { AutoRotateInitier::BlockAutoRotate(); }

void SignInfoScreen::UnBlockAutoRotation() { AutoRotateInitier::InitAutoRotate(); }

void SignInfoScreen::OnSignDescriptionClicked(Node* text_block) {
  _isTextShowed = !_isTextShowed;
  PlayState(text_block, _isTextShowed ? "SignInfo Text Show" : "SignInfo Text Hide");
  const QColor color = _isTextShowed ? QColor(0, 255, 234) : QColor(Qt::white);
  const Node& button = *CanvasBottom->Find("Button [Description]");
  qobject_cast<RawImage*>(button.Find("RawImage"))->SetColor(color);
  qobject_cast<Label*>(button.Find("Text [lbl]"))->SetColor(color);
}

void SignInfoScreen::OnDescriptionPanelHided() {
  const int layer = DescriptionPanelController->AnimatorLayer;
  // Layer 0 is left alone, so the scene's base layer keeps its weight.
  if (layer > 0) SignInfoSceneAnimator->SetLayerWeight(layer, 0);
}

void SignInfoScreen::OnMenuShowClick() {
  SignInfoSceneAnimator->Play("SignInfoSceneShowMenu");
  // While this is set, swipes do not change the feature.
  _isMenuOpened = true;
}

void SignInfoScreen::OnMenuHideClick() {
  SignInfoSceneAnimator->Play("SignInfoSceneHideMenu");
  _isMenuOpened = false;
}

void SignInfoScreen::SetWhiteStatusBar() {
  StatusBarController::SetStatusBarTextColor(StatusBarTextColor::Black);
  StatusBarBg->SetColor(AppSettings::NightMode() ? QColor(23, 53, 66) : QColor(Qt::white));
}

void SignInfoScreen::SetGrayStatusBar() {
  StatusBarController::SetStatusBarTextColor(StatusBarTextColor::White);
  // The alpha of 0.8 lets a fifth of what lies beneath shine through.
  StatusBarBg->SetColor(QColor::fromRgbF(0, 0, 0, 0.8F));
}

void SignInfoScreen::SetBlackStatusBar() {
  StatusBarController::SetStatusBarTextColor(StatusBarTextColor::White);
  StatusBarBg->SetColor(Qt::black);
}

}  // namespace valmora
