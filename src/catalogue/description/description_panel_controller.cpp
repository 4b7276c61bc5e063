/*
 * Fills a sliding panel with texts and narration and keeps its layout in step with an animated
 * position. InitDescription stores the description and blanks the label, and Update writes the
 * text once the delay has passed. Update also refits the note's area and the header when their
 * values have changed.
 */
#include "catalogue/description/description_panel_controller.h"

#include <cmath>

namespace valmora {
namespace {

constexpr auto kTextDelay = 200ms;
constexpr double kPortraitBarHeight = 270;
constexpr double kTitleMargin = 40;
constexpr double kHeaderGap = 5;

// The tolerance keeps rounding noise from causing a new layout every frame.
bool Differ(double a, double b) { return std::abs(a - b) >= 0.0001; }

}  // namespace

void DescriptionPanelController::InitDescription(const StringResource& title,
                                                 const StringResource& description) {
  _description = description;
  BnkName->SetText(title.Value);

  _audioFiles = title.AudioPaths + description.AudioPaths;
  // Texts without a recording may leave empty paths, which must not reach the player.
  _audioFiles.removeAll(QString());
  // Read before Initialize, which is given the new list.
  const bool was_playing = AudioControlScript->IsPlaying;
  AudioControlScript->Initialize(_audioFiles);
  if (was_playing) AudioControlScript->RePlay();

  // The blank also takes the scroll view back to its top.
  if (BnkDescription->Text() != description.Value) {
    BnkDescription->SetText({});
    initTextDt = Clock::Now();
  }
}

void DescriptionPanelController::Show() {
  if (AnimatorLayer > 0) Animator->SetLayerWeight(AnimatorLayer, 10);
  Animator->Play("ShowDescriptionPanel");
  IsShow = true;
}

void DescriptionPanelController::Hide() {
  StopAudio();
  Animator->Play("HideDescriptionPanel");
  IsShow = false;
}

void DescriptionPanelController::PlayAudio() {
  ShowPlayer(true);
  // With no recordings the player is shown but nothing is started.
  if (!_audioFiles.isEmpty()) AudioControlScript->PlayPause();
}

void DescriptionPanelController::StopAudio() {
  ShowPlayer(false);
  AudioControlScript->Dispose();
}

void DescriptionPanelController::ShowPlayer(bool shown) {
  ButtonAudioPlay->SetActive(!shown);
  ButtonAudioStop->SetActive(shown);
  AudioPlayer->SetActive(shown);
}

void DescriptionPanelController::UpdatePanelOffsets() {
  // Returning here leaves lastPos unchanged, so Update tries again in the next frame.
  if (!ScrollableTransform || !SignInfoScreenImposer) return;
  if (SignInfoScreenImposer->IsHorisontal()) {
    ScrollableTransform->SetOffsets({0, 0}, {-PanelWidth * CurrentPosition, 0});
  } else {
    // The closed panel still leaves room for the bar: with a height of 870, position 0 gives 270,
    // 0.5 gives 570 and 1 gives 870.
    const double bottom = (PanelHeight - kPortraitBarHeight) * CurrentPosition + kPortraitBarHeight;
    ScrollableTransform->SetOffsets({0, bottom}, {0, -kPortraitBarHeight});
  }
  lastPos = CurrentPosition;
}

void DescriptionPanelController::Update() {
  // lastPos starts at -1, so the first frame lays out even a closed panel.
  if (std::abs(lastPos - CurrentPosition) > 0.001) UpdatePanelOffsets();
  if (initTextDt && Since(*initTextDt) > kTextDelay) {
    BnkDescription->SetText(_description.Value);
    initTextDt.reset();
  }
  FitHeader();
}

void DescriptionPanelController::FitHeader() {
  // A name 60 high gives 60 + 80 + 5 = 145, and a visible player 50 high raises that to 200.
  double header = BnkName->height() + 2 * kTitleMargin + kHeaderGap;
  if (AudioPlayer->IsActive()) header += AudioPlayer->height() + kHeaderGap;
  if (!Differ(-CanvasContent->OffsetMax().y(), header)) return;
  CanvasContent->SetOffsetMax({0, -header});
  if (AppHelpPanelBg) AppHelpPanelBg->SetHeightDelta(header);
}

void DescriptionContentScaler::Update() {
  const double height = Name->height() + 30 + 30 + Description->height();
  if (Differ(DescriptionContent->height(), height)) DescriptionContent->SetSizeDelta({0, height});
}

}  // namespace valmora
