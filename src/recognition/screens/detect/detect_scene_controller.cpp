/*
 * Leads from the camera to the result screen. Each frame Update drives LibARCamera, whose answers
 * arrive in LibAROnDetectResult; that picks the one hint to show and, for a note with a known
 * modification, goes on to OnBanknoteFound. From there the note is handed over and the result
 * scene opens, except for the back of the 10, which asks the user to turn the note over.
 */
#include "recognition/screens/detect/detect_scene_controller.h"

#include "foundation/layout/auto_rotate.h"
#include "foundation/layout/status_bar.h"
#include "foundation/navigation/data_transferer.h"
#include "foundation/navigation/navigation_scripts.h"
#include "platform/base/log.h"
#include "platform/base/text.h"
#include "platform/engine/scene/scene_manager.h"
#include "recognition/screens/result/detect_result_scene_controller.h"

namespace valmora {
namespace {

// The back of the 10 is the same in both its modifications.
constexpr Banknote kUndecidedBack{Nominal::Bnk10, Modification::Year2004, Side::Back};

std::string NamesOf(const Banknote& note) {
  return Format("{0}, {1}, {2}", note.Nominal, note.Modification, note.Side);
}

// The flag in the result means a bad position, so it is printed inverted.
std::string TargetLine(const BanknoteDetectResult& result) {
  if (!result.FindedTarget) return "Empty";
  return Format("{0}. GoodPosition = {1}", NamesOf(result.FindedTarget->Banknote()),
                result.BanknoteFoundInNotGoodPosition ? "False" : "True");
}

}  // namespace

void PreDetectScreenController::OpenDetectScene() { SceneManager::LoadScene("DetectScene"); }

void PreDetectScreenController::Start() {
  Device::Current().SetSleepTimeout(SleepTimeout::SystemSetting);
  AutoRotateInitier::BlockAutoRotate();
  OpenDetectScene();
}

void PreDetectScreenController::Update() {
  // Does nothing while open_at_ is empty.
  if (open_at_ && Clock::Now() >= *open_at_) OpenDetectScene();
}

void BnkBorderController::SetColorToCorners(const QColor& color) {
  for (RawImage* corner : {Corner1, Corner2, Corner3, Corner4}) {
    // Corners that are not set are skipped.
    if (corner) corner->SetColor(color);
  }
}

void BnkBorderController::SetMatImage(const cv::Mat& rgb) {
  // A QImage made from a raw pointer does not own its pixels, so copy() is needed for the texture
  // to outlive the Mat. The step is passed because rows may be padded.
  Mat->SetTexture(
      QImage(rgb.data, rgb.cols, rgb.rows, static_cast<int>(rgb.step), QImage::Format_RGB888).copy());
  Mat->SetActive(true);
}

void BnkBorderController::SetDebugText(const tracker::CameraImage& image) {
  // Indexed by the numeric value of the format, so the order must follow its enumerators. A value
  // past the end gives an empty text.
  static const QStringList kFormatNames{"Unknown", "NV21", "NV12", "RGB888", "BGR888", "BGRA8888"};
  SetDebugText(kFormatNames.value(static_cast<int>(image.format)));
}

void DetectSceneControllerLibAr::LibAROnDetectResult(const BanknoteDetectResult& result) {
  const std::optional<Banknote>& note = result.FindedBanknote;
  DetectedTargetText->SetText(QString::fromStdString("Target: " + TargetLine(result)));
  DetectedBanknoteText->SetText(QString::fromStdString("Banknote: " + (note ? NamesOf(*note) : "Empty")));
  DetectDebugText->SetText(QString::fromStdString(result.DebugText));

  // Without a target the found flag is cleared, so the next back of a 10 vibrates again.
  if (!result.FindedTarget) {
    ShowOnly(MoveCameraOnBnkImage);
    lastFrameBanknoteFound = false;
    return;
  }
  Log::Info("OnTargetFound: " + TargetLine(result));
  border_->SetColorToCorners(result.BanknoteFoundInNotGoodPosition ? Qt::white : BnkUIBorderColor);
  // An empty `note` also differs from kUndecidedBack, so a target without a note gets the border.
  // The back of the 10 is left to OnBanknoteFound, as showing the border first would switch its
  // hint off and on with every answer.
  if (note != kUndecidedBack) ShowOnly(BnkBorderEl);
  if (note && note->Modification != Modification::Unknown) {
    OnBanknoteFound(*note);
  } else {
    lastFrameBanknoteFound = false;
  }
}

void DetectSceneControllerLibAr::OnBackClick() {
  // No late answer may open the result screen in place of the way back.
  LibARCamera->ResultHandler = {};
  GoBackScript::StaticGoBack();
}

void DetectSceneControllerLibAr::OpenBanknoteInfo(const Banknote& note) {
  // The note and the audio flag are set before the scene is loaded, so that they are in place when
  // the result screen reads them.
  DataTransferer::TransferObject.SetNote(QString::number(note.GetNominalLong()),
                                         QString::number(note.GetModificationLong()),
                                         QString::number(note.GetSideLong()));
  DetectResultSceneController::IsShouldPlayAudioOnOpen = true;
  SceneManager::LoadScene("DetectResultScene");
}

void DetectSceneControllerLibAr::Awake() {
  LibARCamera.emplace(view_->Session());
  // Bound before the first Update, so no answer goes unheard.
  LibARCamera->ResultHandler = std::bind_front(&DetectSceneControllerLibAr::LibAROnDetectResult, this);
}

void DetectSceneControllerLibAr::Start() {
  StatusBarController::SetStatusBarTextColor(StatusBarTextColor::White);
  ShowOnly(MoveCameraOnBnkImage);
}

void DetectSceneControllerLibAr::Update() {
  // Update goes on to the camera even after a back key, which is why OnBackClick has to clear the
  // handler first.
  if (BackKeyDownOutsideTour()) OnBackClick();
  LibARCamera->Update(Clock::DeltaTime(), CurrentDisplayRotation());
}

// `shown` should be one of the three nodes; with any other all three are hidden.
void DetectSceneControllerLibAr::ShowOnly(const Node* shown) {
  for (Node* node : {TurnOver10RubBnk, BnkBorderEl, MoveCameraOnBnkImage}) node->SetActive(node == shown);
}

void DetectSceneControllerLibAr::OnBanknoteFound(const Banknote& note) {
  Log::Info("OnBanknoteFound: " + NamesOf(note));
  // Reads the old flag and sets it in one step. Over ten answers in a row with the back of a 10,
  // only the first finds it false and vibrates.
  const bool was_found = std::exchange(lastFrameBanknoteFound, true);
  if (note == kUndecidedBack) {
    if (!was_found) Device::Current().Vibrate();
    ShowOnly(TurnOver10RubBnk);
    return;
  }
  Device::Current().Vibrate();
  OpenBanknoteInfo(note);
}

}  // namespace valmora
