/*
 * Looks up the hint of a feature type in a fixed table and plays its numbered pictures in a loop.
 * InitHelpIcon loads the pictures and the caption, ShowAfterTime starts the delay, and Update
 * opens the hint, steps its pictures and closes it once IsActionHappen is set. InitHelpIcon has to
 * run before the hint opens, because the loop reads the frames and the type it stored. A second
 * component takes a colour from the selected note at its start and gives it to pictures and
 * labels.
 */
#include "catalogue/feature/helps_controller.h"

#include <algorithm>

#include "catalogue/demonstrations/demonstration_screen.h"
#include "foundation/files/texture_manager.h"
#include "foundation/navigation/app_helps_controller.h"
#include "foundation/navigation/data_transferer.h"
#include "foundation/texts/app_resources.h"
#include "foundation/texts/string_resources.h"

namespace valmora {
namespace {

constexpr auto kShowDelay = 500ms;
constexpr auto kFrameTime = 300ms;

struct Hint {
  SignType type;
  int frames;
  const char* name;
  const char* icon;
  StringResources caption;
};

constexpr Hint kHints[] = {
    {SignType::LumenSign, 9, "Lumen", "ActionLight", StringResources::LumenSignActionHelp},
    {SignType::LoupeSign, 9, "Loupe", "ActionLoupe", StringResources::LoupeSignActionHelp},
    {SignType::InclineSign, 10, "Incline", "ActionIncline", StringResources::InclineSignActionHelp},
    {SignType::TouchSign, 14, "Touch", "ActionTouch", StringResources::TouchSignActionHelp},
};

const Hint* HintFor(SignType type) {
  // A type without a row ends the search at the end of the table, which becomes a null pointer
  // that callers must test.
  const Hint* hint = std::ranges::find(kHints, type, &Hint::type);
  return hint == std::end(kHints) ? nullptr : hint;
}

}  // namespace

QImage HelpsController::GetDynamicModeSmallIcon(SignType type) {
  const Hint* hint = HintFor(type);
  return hint ? TextureManager::GetResourceTexture(QString("Image/Icons/Actions/") + hint->icon) : QImage();
}

int HelpsController::GetFramesCount(SignType type) {
  const Hint* hint = HintFor(type);
  return hint ? hint->frames : 0;
}

QList<QImage> HelpsController::GetDynamicModeFrames(SignType type) {
  QList<QImage> frames;
  // The pictures count from 1, so Lumen loads Lumen/Lumen1.png to Lumen/Lumen9.png. A type without
  // a hint has a count of 0, so the loop body, which uses the row unchecked, is not entered.
  for (int number = 1; number <= GetFramesCount(type); ++number) {
    frames.append(TextureManager::GetTexture(
        QString("Image/UI/SignInfoScreen/DynamicHelps/%1/%1%2.png").arg(HintFor(type)->name).arg(number)));
  }
  return frames;
}

void HelpsController::InitHelpIcon(SignType type) {
  _currentSignType = type;
  const Hint* hint = HintFor(type);
  if (!hint) return;
  _frames = GetDynamicModeFrames(type);
  ShowFrame(1);
  InfoText->SetText(StringResourcesHelper::GetResource(hint->caption));
}

void HelpsController::Show() {
  if (AppHelpsController::IsViewHelps) return;
  HelpsContainer->SetActive(true);
  _currentFrame = 1;
  IsShow = true;
}

void HelpsController::Hide() {
  // Without this, Update would find the opening delay still elapsed and show the hint again at
  // once.
  IsActionHappen = true;
  HelpsContainer->SetActive(false);
  _currentFrame = 1;
  IsShow = false;
}

void HelpsController::Update() {
  if (IsShow && IsActionHappen) Hide();
  if (!IsShow && !IsActionHappen && _dynamicModeOpenTime && Since(*_dynamicModeOpenTime) > kShowDelay) Show();

  if (IsShow && _framesChangedDateTime && Since(*_framesChangedDateTime) > kFrameTime) {
    // After the last picture the loop returns to the first: with 9 frames, 8 leads to 9 and 9 to
    // 1.
    ShowFrame(_currentFrame < GetFramesCount(_currentSignType) ? _currentFrame + 1 : 1);
  }
}

void HelpsController::ShowFrame(int number) {
  _currentFrame = number;
  // Frame numbers start at 1 and the list at 0. A number outside the list gives an empty image.
  HelpsIcon->SetTexture(_frames.value(number - 1));
  _framesChangedDateTime = Clock::Now();
}

void InitColorBySignType::Start() {
  const BanknoteData& note = DataTransferer::TransferObject;
  const QColor color = AppResources::GetColorBySignTypeForBanknote(note.Nominal, IsInitByNominal,
                                                                   note.SelectedSignType, IsInitBySignType);
  for (Node* node : Images) {
    if (auto* image = qobject_cast<RawImage*>(node)) image->SetColor(color);
    if (auto* label = qobject_cast<Label*>(node)) label->SetColor(color);
  }
}

}  // namespace valmora
