/*
 * Plays the recording that fits the verdict and the app's language, and shows either the play or
 * the stop button. The path is worked out anew at each click; when there is none, or the clip does
 * not load, the click changes nothing.
 */
#include "signcheck-screens/result/bnk_sign_check_audio_result_controller.h"

#include "foundation/texts/app_resources.h"

namespace valmora {

void BnkSignCheckAudioResultController::OnPlayAudioClick() {
  const QString path = ClipPath();
  const auto clip = path.isEmpty() ? nullptr : AudioClip::Load(path);
  if (!clip) return;
  currentSoundTrack = SoundTrack::Play(clip);
  // A track that plays to its end brings the play button back without a stop click.
  currentSoundTrack.lock()->OnEnd.Subscribe(this, [this] { ShowButtonFor(false); });
  ShowButtonFor(true);
}

void BnkSignCheckAudioResultController::OnStopAudioClick() {
  if (const auto track = currentSoundTrack.lock()) track->Source.Stop();
  ShowButtonFor(false);
}

QString BnkSignCheckAudioResultController::ClipPath() const {
  const Language language = AppResources::GetCurrentLanguage();
  const bool russian = language == Language::Rus;
  // Recordings exist in Russian and English only.
  if (!russian && language != Language::Eng) return {};
  switch (SignCheckResult) {
    case SignCheckVq::SignCheckResult::Original:
      return russian ? PositiveRus : PositiveEng;
    case SignCheckVq::SignCheckResult::Imitation:
      return russian ? NegativeRus : NegativeEng;
    case SignCheckVq::SignCheckResult::TryAgain:
      return russian ? TryAgainRus : TryAgainEng;
    default:
      return {};
  }
}

void BnkSignCheckAudioResultController::ShowButtonFor(bool playing) {
  PlayAudioButton->SetActive(!playing);
  StopAudioButton->SetActive(playing);
}

}  // namespace valmora
