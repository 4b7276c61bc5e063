/*
 * Loads a note's features, pictures and marks and moves the picture from one feature to another.
 * SignInfoObject carries the chosen id: Start and UpdateScreen copy it to _signId, and InitSign
 * looks the feature up, sets the targets of the movement and starts it. A change of the note's
 * side runs in two steps, with the pictures exchanged between them and the preview started after
 * the second. InitSignResources fills in the titles, texts and demonstration and leaves side and
 * type in TransferObject, where ActivateAction reads the type.
 */
#include "catalogue/feature/sign_info_screen.h"

#include <algorithm>

#include "catalogue/demonstrations/demonstration_builder.h"
#include "catalogue/feature/sign_controls.h"
#include "catalogue/feature/sign_rules.h"
#include "foundation/android/android_api.h"
#include "foundation/database/sign_db_helper.h"
#include "foundation/navigation/app_helps_controller.h"
#include "foundation/navigation/data_transferer.h"
#include "foundation/settings/app_settings.h"
#include "foundation/texts/string_resources.h"
#include "platform/base/log.h"
#include "platform/base/preferences.h"
#include "platform/base/text.h"
#include "platform/engine/device/screen.h"
#include "platform/engine/scene/scene_manager.h"
#include "shell/review/send_review_controller.h"

namespace valmora {
namespace {

using DataTransferer::SignInfoObject;
using DataTransferer::TransferObject;

// A way across the note that is longer than this share of it takes more time.
constexpr double kQuickestWay = 0.25;

}  // namespace

void SignInfoScreen::Start() {
  SetWhiteStatusBar();
  // Without a chosen feature there is nothing to load, and the screen keeps just its status bar
  // colour.
  if (!SignInfoObject) return;

  // Has to be known before the features are loaded, because the marks leave out those that need a
  // compass the device lacks.
  IsCompassEnabled = AndroidSensorsHelper::GetSensorAvailableState(AndroidSensor::MAGNETIC_FIELD);
  _banknoteElements = SignPictureCanvas->Find("BanknoteElements");
  _banknoteSignChanger = ContentCanvas->GetComponent<BanknoteSignChanger>();
  InitParameters();
  // Set before loading, since the new marks are compared with it to find the selected one.
  _signId = *SignInfoObject;
  LoadSignsFromDb(_signId);
  LoadTextures();
  InitSign(_signId);

  if (AppHelpsController::IsViewHelps) return;
  Gestures::OnSwipeLeft.Subscribe(this, &SignInfoScreen::OnLeftSwipe);
  Gestures::OnSwipeRight.Subscribe(this, &SignInfoScreen::OnRightSwipe);
}

void SignInfoScreen::InitParameters() {
  IsSelectionMode = Preferences::GetInt(SettingKeys::kRamkaToggle) == 1;
  ShowPlayButton(false);
  _bnkAnimationEndsTime.reset();
}

void SignInfoScreen::LoadSignsFromDb(std::int64_t sign_id) {
  const std::int64_t modification = SignDbHelper::GetSignModificationId(sign_id);
  BanknoteData = BanknoteDbHelper::GetBanknoteData(TransferObject.Nominal, TransferObject.Modification,
                                                   TransferObject.Side);
  _allBanknoteSigns = SignDbHelper::GetSignInfoItemsForBnkByType(modification, sign_id);
  // Brings the features of one side together, so that one separator between the marks is enough.
  // The stable sort keeps the database's order within a side.
  std::ranges::stable_sort(_allBanknoteSigns, {}, &SignInfoResult::sign_side);
  // Side 1 comes first and side 2 second; InitSignResources picks the pictures by this order.
  _bnkImages = {BanknoteDbHelper::GetBanknoteImage(modification, "1"),
                BanknoteDbHelper::GetBanknoteImage(modification, "2")};

  const QVector2D size = _bnkImages.front().BnkSize;
  BanknoteTransformer->SignPicture->SetSizeDelta(size.toPointF());
  const bool lying = size.x() > size.y();
  Node& shadow = *BanknoteTransformer->BnkImageShadow;
  // The shadow is drawn for a note that is wider than high. For an upright one it is turned by 90
  // degrees and scaled to the other proportions.
  shadow.SetEulerAngles({0, 0, lying ? 0.0F : 90.0F});
  shadow.SetLocalScale(lying ? QVector3D(1.074074F, 2.416F, 1) : QVector3D(2.46F, 1.045F, 1));
  CreateSignMarks();
}

void SignInfoScreen::LoadTextures() {
  std::vector<QString> paths;
  const auto add = [&paths](const QString& path) {
    // Features may share a picture, so a path already in the list is not loaded twice.
    if (!path.isEmpty() && std::ranges::count(paths, path) == 0) paths.push_back(path);
  };
  for (const BanknoteImage& pictures : _bnkImages) {
    add(pictures.BackImagePath);
    add(pictures.BackTransparentMask);
  }
  for (const SignInfoResult& sign : _allBanknoteSigns) {
    for (const SignResource& resource : sign.NotNullSignResources()) add(resource.res_path);
  }
  // The textures come back in the order of the paths, and the loop below pairs them by index.
  const std::vector<QImage> textures = TextureManager::GetTextures(paths);
  for (std::size_t index = 0; index < paths.size(); ++index) {
    // A picture that failed to load is left out, so GetLoadedTexture tries it once more when it is
    // needed.
    if (!textures[index].isNull()) _loadedTextures.push_back({paths[index], textures[index]});
  }
}

void SignInfoScreen::AddLoadedTexture(const QString& path) {
  if (!path.isEmpty()) GetLoadedTexture(path);
}

QImage SignInfoScreen::GetLoadedTexture(const QString& path) {
  const auto known = std::ranges::find(_loadedTextures, path, &LoadedTexture::TexturePath);
  if (known != _loadedTextures.end()) return known->Texture;
  // The result is kept whatever it is, so later requests for this path do not load it again.
  _loadedTextures.push_back({path, TextureManager::GetTexture(path)});
  return _loadedTextures.back().Texture;
}

void SignInfoScreen::CreateSignMarks() {
  SceneManager::DestroyChildren(CanvasForSignMarks);
  std::optional<std::int64_t> last_side;
  for (const SignInfoResult& sign : _allBanknoteSigns) {
    if (sign.is_hide || !IsAvailableDynamicModeForSign(sign)) continue;
    // Sides 1, 1, 2 give one separator, before the third mark. The empty start value prevents one
    // before the first.
    if (last_side && last_side != sign.sign_side) {
      SceneManager::Instantiate("Prefabs/SignsSeparator", CanvasForSignMarks);
    }
    last_side = sign.sign_side;
    const Node* button = SceneManager::Instantiate("Prefabs/Button [Sign mark]", CanvasForSignMarks);
    auto& mark = *button->GetComponent<SignMarkController>();
    mark.SignId = sign.sign_id;
    mark.SignInfoScreen = this;
  }
  UpdateSignMarks(_signId);
}

void SignInfoScreen::UpdateSignMarks(std::int64_t sign_id) {
  for (const Node* child : CanvasForSignMarks->Children()) {
    // The row also holds separators, which have no mark and are passed over.
    if (auto* mark = child->GetComponent<SignMarkController>()) mark->SetIsSelected(mark->SignId == sign_id);
  }
}

bool SignInfoScreen::IsSwipeEnabled() const {
  // An open menu, panel or hint takes the gestures for itself.
  if (_isMenuOpened || DescriptionPanelController->IsShow || !HelpsController || HelpsController->IsShow) {
    return false;
  }
  const bool finger_is_tool =
      CurrentSignShowType == SignShowType::LoupeMode || CurrentSignShowType == SignShowType::TouchSign;
  // In dynamic mode the finger moves the loupe or feels the note, so its strokes must not change
  // the feature.
  return !(_isActionActivated && finger_is_tool);
}

void SignInfoScreen::OnLeftSwipe(const SwipeInfo& swipe) {
  if (IsSwipeEnabled() && !BeginsOnModeSwitch(swipe)) OnNextBntClick();
}

void SignInfoScreen::OnRightSwipe(const SwipeInfo& swipe) {
  if (IsSwipeEnabled() && !BeginsOnModeSwitch(swipe)) OnPrevBntClick();
}

bool SignInfoScreen::BeginsOnModeSwitch(const SwipeInfo& swipe) const {
  // Swipes count their height from the bottom and the window from the top: on a screen 2560 high,
  // 200 becomes 2360.
  const QPointF in_window(swipe.first_position.x(), Screen::Height() - swipe.first_position.y());
  return DynamicModeButton->isVisible() &&
         DynamicModeButton->contains(DynamicModeButton->mapFromScene(in_window));
}

void SignInfoScreen::GoToNeighbour(int step) {
  if (!_signInfo) return;
  std::vector<std::int64_t> ids;
  for (const SignInfoResult& sign : _allBanknoteSigns) {
    // In dynamic mode the step passes over features that cannot be shown in it; in the preview
    // they are kept.
    const bool usable = !_isActionActivated || IsAvailableDynamicModeForSign(sign);
    if (!sign.is_hide && usable) ids.push_back(sign.sign_id);
  }
  OnSignButtonClick(Neighbour(ids, _signId, step));
}

void SignInfoScreen::OnSignButtonClick(std::int64_t signId) {
  // Must be stored first, because UpdateScreen reads the id back from here.
  SignInfoObject = signId;
  SendReviewUtils::IncBanknoteSignViewCount();
  // The pause button is about to be shown, so a paused preview must run again.
  PlaySignButtonOnClick();
  UpdateScreen();
  // Follows the change of feature, so that the sensors' start values belong to the new one.
  UpdateSensors();
}

void SignInfoScreen::UpdateScreen() {
  PlayOnPicture("SignInfo Stopped");
  InitParameters();
  _signId = *SignInfoObject;
  InitSign(_signId);
}

void SignInfoScreen::InitSign(std::int64_t sign_id) {
  const auto found = std::ranges::find(_allBanknoteSigns, sign_id, &SignInfoResult::sign_id);
  // An unknown id leaves the shown feature, its texts and its pictures in place.
  if (found == _allBanknoteSigns.end()) {
    Log::Warning(Format("There is no feature {0}", sign_id));
    return;
  }
  // The former feature decides how the change is shown: none means no movement, one on the same
  // side a move, one on the other side a fade in two steps.
  const std::optional<SignInfoResult> last = std::exchange(_signInfo, *found);
  // The former type is kept for InitSignResources, which decides by it whether the demonstration
  // can be reused.
  _lastSignType = std::exchange(_currentSignType, found->SignType());
  UpdateSignMarks(sign_id);
  SetPictureTargets();
  ApplyDynamicModeAvailability();

  Animator& content = ContentAnimator();
  if (!last) {
    content.Play("StopState");
    // There is no earlier place to come from, so the picture jumps to its target and the preview
    // starts directly.
    _banknoteSignChanger->MoveAtOnce();
    InitSignResources();
    ChangeSignPictureCanvasAnimation();
  } else if (last->sign_side == found->sign_side) {
    // Longer ways take more time: a pivot distance of 0.5 gives a speed of 0.5, so twice the time.
    // Up to 0.25 the speed is 1, and the lower limit also prevents a division by zero.
    content.Speed = kQuickestWay / std::max<double>(_banknoteSignChanger->GetPivotDelta(), kQuickestWay);
    content.Play("ChangeSign");
  } else {
    if (_currentSignType == SignType::LumenSign || _currentSignType == SignType::LoupeSign) {
      // Hidden while the sides change, because these elements still belong to the old side; the
      // end of the second step shows them again.
      _banknoteElements->SetActive(false);
    }
    content.Speed = 1;
    content.Play("ChangeSignSideByTransparentStep1");
  }
}

void SignInfoScreen::OnChangeSignWithSideStep1Finished() {
  // The first step has made the note transparent, so the exchange of its pictures goes unseen.
  InitSignResources();
  // This type shows its elements already while the new side appears; the others wait for the end
  // of the second step.
  if (_currentSignType == SignType::InclineSign) _banknoteElements->SetActive(true);
  PlayOnPicture("SignInfo Stopped");
  ContentAnimator().Play("ChangeSignSideByTransparentStep2");
}

void SignInfoScreen::OnChangeSignWithSideStep2Finished() {
  if (!_signInfo) return;
  _banknoteElements->SetActive(true);
  ChangeSignPictureCanvasAnimation();
}

void SignInfoScreen::InitSignResources() {
  const SignInfoResult& sign = _signInfo.value();
  const QString side = QString::number(sign.sign_side);
  // Stores the new side and compares it with the former one in a single step; once it is stored
  // the difference could no longer be told.
  const bool side_changed = std::exchange(TransferObject.Side, side) != side;
  TransferObject.SelectedSignType = _currentSignType;

  const StringResource name = sign.sign_name.value_or(StringResource());
  const StringResource description = sign.sign_description.value_or(StringResource());
  DescriptionPanelController->InitDescription(name, description);
  sign_name_ = name.Value;
  sign_description_ = description.Value;
  emit signApplied();
  TextTitle->SetText(SignTypeConverters::GetSignTypeDescription(_currentSignType));
  DynamicTextTitle->SetText(SignTypeConverters::GetSignTypeDynamicDescription(_currentSignType));

  const BanknoteImage& pictures = side == "1" ? _bnkImages.front() : _bnkImages.back();
  const QString& mask = pictures.FrontTransparentMask;
  auto& note = *qobject_cast<RawImage*>(SignPictureCanvas->Find("RawImage [Banknote]"));
  note.SetTexture(GetLoadedTexture(pictures.ImagePath));
  // An empty mask is set as well, or the material would keep that of the side shown before.
  note.GetMaterial()->SetTexture("_MaskTex", mask.isEmpty() ? QImage() : GetLoadedTexture(mask));
  ChangeBanknoteRamkaConfig(true);
  SetBanknoteWindow();
  CurrentSignShowType = sign.ShowType();

  DemonstrationBuilder builder({*BanknoteTransformer, *_banknoteElements, *SignSelectionImage,
                                _allBanknoteSigns, sign, pictures, GetSignPictureCanvasPivot(),
                                _isActionActivated});
  // A demonstration fits one type on one side. If both stay the same it is only pointed at the new
  // feature, otherwise it is built again.
  if (side_changed || _currentSignType != _lastSignType) {
    builder.Rebuild();
    DynamicModeIcon->SetTexture(HelpsController::GetDynamicModeSmallIcon(_currentSignType));
  } else {
    builder.Retarget();
  }
  // From now on movements start from where the picture really is.
  isFirstInit = false;
  BanknoteTransformer->StartRotZAngle = sign.sign_view_rotate_angle.value_or(0);
}

QPointF SignInfoScreen::GetSignPictureCanvasPivot() const { return PivotOf(_signInfo.value()); }

void SignInfoScreen::SetPictureTargets() {
  BanknoteSignChanger& changer = *_banknoteSignChanger;
  const Node& picture = *SignPictureCanvas;
  changer.NewPivot = GetSignPictureCanvasPivot();
  // The way through QPointF drops the depth, so the picture ends at a depth of 0.
  changer.NewPosition = QVector3D(picture.LocalPosition().toPointF());
  changer.NewScale = QVector3D(1, 1, 1) * _signInfo->GetScaleValue() * BanknotesScale;
  // On the first feature start and target are equal, so nothing moves. Later the start is the
  // picture's present state, even in the middle of a movement.
  changer.LastPivot = isFirstInit ? changer.NewPivot : picture.Pivot();
  changer.LastPosition = isFirstInit ? changer.NewPosition : picture.LocalPosition();
  changer.LastScale = isFirstInit ? changer.NewScale : picture.LocalScale();
  SetRotationTargets();
}

void SignInfoScreen::SetRotationTargets() {
  const SignShowType type = _signInfo->ShowType();
  // The feature's own angle applies in the preview. In dynamic mode it stays for HMCMode and for
  // KippMode without a compass; otherwise the picture turns upright.
  const bool turned = !_isActionActivated || type == SignShowType::HMCMode ||
                      (type == SignShowType::KippMode && !IsCompassEnabled);
  const float angle = turned ? _signInfo->sign_view_rotate_angle.value_or(0) : 0;
  BanknoteSignChanger& changer = *_banknoteSignChanger;
  changer.NewRotation = QQuaternion::fromAxisAndAngle(0, 0, 1, angle);
  changer.LastRotation = isFirstInit ? changer.NewRotation : SignPictureCanvas->LocalRotation();
}

void SignInfoScreen::ChangeBanknoteRamkaConfig(bool active) {
  SignSelectionImage->SetActive(active && IsSelectionMode);
  SignSelectionBackground->SetActive(active && IsSelectionMode);
}

void SignInfoScreen::SetBanknoteWindow() {
  const SignInfoResult& sign = *_signInfo;
  const double width = SignPictureCanvas->width();
  const double height = SignPictureCanvas->height();
  // The limits are shares of the note, with y running along its width and x along its height. On a
  // width of 1000, limits of 0.2 and 0.5 give a left offset of 200 and a right one of -500, a
  // window 300 wide.
  SignSelectionImage->SetOffsets({width * sign.sign_min_y, height * sign.sign_min_x},
                                 {width * (sign.sign_max_y - 1), height * (sign.sign_max_x - 1)});
  // The same limits along the width bound the horizontal movement, so they must change together
  // with the window.
  BanknoteTransformer->MoveXMinValue = sign.sign_min_y;
  BanknoteTransformer->MoveXMaxValue = sign.sign_max_y;
}

}  // namespace valmora
