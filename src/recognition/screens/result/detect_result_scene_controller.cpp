/*
 * Shows the recognised note with its name and narration, and leads on to the next scenes. Start
 * reads the note as texts from DataTransferer::TransferObject, brings the two look-alike 100 ruble
 * issues to one reduced form, subscribes the handlers and then calls InitBanknote, which sets the
 * check button, the card, the name and the sound in turn. The side now showing lives in
 * TransferObject: NoteCard::TurnOver flips it, and the swipe handlers read it to choose the
 * direction of the turn.
 */
#include "recognition/screens/result/detect_result_scene_controller.h"

#include "foundation/components/ui_utils.h"
#include "foundation/layout/auto_rotate.h"
#include "foundation/navigation/app_helps_controller.h"
#include "foundation/navigation/navigation_scripts.h"
#include "foundation/texts/app_resources.h"
#include "platform/engine/scene/scene_manager.h"

namespace valmora {
namespace {

// These two issues look alike, so the screen cannot say which it is.
bool Is100Of2022Or2026(const Banknote& note) {
  return note.Nominal == Nominal::Bnk100 &&
         (note.Modification == Modification::Year2022 || note.Modification == Modification::Year2026);
}

Banknote NoteOf(const QString& nominal, const QString& modification, const QString& side) {
  return {Convertors::GetNominalByStr(nominal.toStdString()),
          Convertors::GetModificationByStr(modification.toStdString()),
          Convertors::GetSideByStr(side.toStdString())};
}

QString NameOf(const Banknote& note, const StringResource& full_name) {
  // The reduced form replaces the database name, which would state a single year. Any language but
  // English gets the Russian text.
  if (!Is100Of2022Or2026(note)) return full_name.Value;
  return AppResources::GetCurrentLanguage() == Language::Eng
             ? "The 100 ruble banknote of 2022 or 2026"
             : "Банкнота номиналом 100 рублей выпуска 2022 или 2026 годов";
}

}  // namespace

bool SignCheckEnabled::IsSignCheckEnabled(const Banknote& note, const QString& /*side*/) {
  // The year decides as much as the value: 2000 of 2017 and 5000 of 2010 pass, while 5000 of any
  // other year does not.
  if (note.Nominal == Nominal::Bnk2000) return note.Modification == Modification::Year2017;
  return (note.Nominal == Nominal::Bnk5000 || note.Nominal == Nominal::Bnk1000) &&
         note.Modification == Modification::Year2010;
}

bool DetectResultSceneController::InitBanknote(const QString& nominal, const QString& modification,
                                               const QString& side) {
  const Banknote note = NoteOf(nominal, modification, side);
  // Tested before anything is changed, so a text that cannot be read leaves the current note, card
  // and name as they were.
  if (note.Nominal == Nominal::Unknown || note.Modification == Modification::Unknown ||
      note.Side == Side::Unknown) {
    return false;
  }
  InitBanknote(note);
  return true;
}

void DetectResultSceneController::InitBanknote(const Banknote& note) {
  currentBanknote = note;
  imposer_->SetIsCheckSignEnabled(SignCheckEnabled::IsSignCheckEnabled(note, "Front"));
  const DbBanknoteData record = BanknoteDbHelper::GetBanknoteData(note);
  card_->Show(record, note.Side);

  const StringResource name = record.modification_fullname.value_or(StringResource());
  BnkNameText->SetText(NameOf(note, name));
  // A record without a name, or a name without a clip, starts no narration and leaves
  // IsShouldPlayAudioOnOpen as it was.
  if (!name.AudioPaths.isEmpty()) InitNarration(name.AudioPaths.front());
}

void DetectResultSceneController::OnPlayAudioClick() {
  player_.PlayAudio();
  // IsPlay is read back after the call, so the stop button appears only when playback has really
  // begun.
  if (player_.IsPlay) ShowAudioButton(true);
}

void DetectResultSceneController::OnStopAudioClick() {
  player_.StopAudio();
  ShowAudioButton(false);
}

void DetectResultSceneController::OnRotateButtonClick(Node* objectToAnim, bool reverse) {
  NoteCard::TurnOver(objectToAnim, reverse);
}

void DetectResultSceneController::OnBanknoteImagePointerDown() {
  if (const auto touch = TouchManager::GetOneTouch()) _startTouchOnBanknoteImage = touch->position;
}

void DetectResultSceneController::OnSwipeRight(const SwipeInfo& swipe) {
  // The turn follows the finger. With side "1" showing, a right swipe plays the reversed turn to
  // the back; with side "2" showing, it plays the plain turn to the front. OnSwipeLeft has the two
  // the other way round.
  if (BeganOnTheNote(swipe))
    OnRotateButtonClick(card_->BanknoteCanvas, DataTransferer::TransferObject.Side == "1");
}

void DetectResultSceneController::OnSwipeLeft(const SwipeInfo& swipe) {
  if (BeganOnTheNote(swipe))
    OnRotateButtonClick(card_->BanknoteCanvas, DataTransferer::TransferObject.Side != "1");
}

void DetectResultSceneController::OnBanknoteSignsClick() { SceneManager::LoadScene("AllSignsScreen"); }

void DetectResultSceneController::OnCheckSignClick() { SceneManager::LoadScene("PreSignCheckScene"); }

void DetectResultSceneController::OnAnotherBanknoteClick() { AutoDetectSceneOpen::OpenAutoDetectScene(); }

void DetectResultSceneController::Start() {
  if (!AppHelpsController::IsViewHelps) AutoRotateInitier::InitAutoRotate();
  // A reference, so SetNote below changes the shared note that TurnOver and the later scenes read.
  BanknoteData& chosen = DataTransferer::TransferObject;
  if (Is100Of2022Or2026(NoteOf(chosen.Nominal, chosen.Modification, chosen.Side))) {
    chosen.SetNote("100", "2022", "1");
    // Has to come before InitBanknote, which may start the narration: clearing the flag here keeps
    // the reduced form silent on opening.
    TakeReducedForm();
  }
  // Subscribed before InitBanknote, because that may start playing at once and the end of the
  // sound must bring the play button back.
  player_.OnAudioEnds.Subscribe(this, &DetectResultSceneController::OnSoundEnds);
  Gestures::OnSwipeRight.Subscribe(this, &DetectResultSceneController::OnSwipeRight);
  Gestures::OnSwipeLeft.Subscribe(this, &DetectResultSceneController::OnSwipeLeft);
  InitBanknote(chosen.Nominal, chosen.Modification, chosen.Side);
}

void DetectResultSceneController::Update() {
  if (BackKeyDownOutsideTour()) OnAnotherBanknoteClick();
}

void DetectResultSceneController::TakeReducedForm() {
  IsShouldPlayAudioOnOpen = false;
  imposer_->SetIs100Rub2226(true);
  for (Node* node : {RotateButton, NominalAndModificationFoundText, Audio, GoToSignsButtonContainer}) {
    node->SetActive(false);
  }
}

void DetectResultSceneController::InitNarration(const QString& name_clip) {
  const bool russian = AppResources::GetCurrentLanguage() == Language::Rus;
  player_.Init(AudioClip::Load(russian ? NominalFoundAudioRus : NominalFoundAudioEng),
               AudioClip::Load(name_clip));
  // The exchange stands first so that the flag is cleared even when audio mode is off. Otherwise a
  // later visit could start speaking on its own.
  if (std::exchange(IsShouldPlayAudioOnOpen, false) && AppSettings::AudioMode()) OnPlayAudioClick();
}

void DetectResultSceneController::ShowAudioButton(bool playing) {
  PlayAudioButton->SetActive(!playing);
  StopAudioButton->SetActive(playing);
}

// Compares the swipe's first point with the last press on the note's picture, so swipes begun
// elsewhere on the screen do not turn the note.
bool DetectResultSceneController::BeganOnTheNote(const SwipeInfo& swipe) const {
  return IsSamePress(_startTouchOnBanknoteImage, swipe.first_position);
}

}  // namespace valmora
