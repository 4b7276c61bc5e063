/*
 * Runs one analysis at a time on a worker thread and hands its result to the UI. The future made
 * in CheckSign is both the channel for the result and the mark of a running check; Update polls it
 * on the component's own side and empties it with get(). Start first matches the transferred note
 * to the selector, then shows either the straight frame or the notice that no check is possible.
 */
#include "signcheck-screens/capture/sign_checker.h"

#include "foundation/navigation/data_transferer.h"
#include "platform/base/log.h"
#include "platform/base/threads.h"
#include "platform/engine/clock.h"
#include "platform/engine/input/input.h"

namespace valmora {
namespace {

bool Refuse(const char* reason) {
  Log::Error(reason);
  return false;
}

}  // namespace

bool SignChecker::CheckSign(cv::Mat straight, cv::Mat tilted) {
  const CheckableNote* selected = ui_->SelectedNote();
  if (!selected) return Refuse("VALMORA Unknown banknote!");
  if (!modules_) return Refuse("VALMORA The check's networks are not loaded");
  if (_findResult.valid()) return Refuse("VALMORA A check is already running");
  // Only a debug scan of the tilted photo can come before the straight one.
  if (straight.empty()) return Refuse("VALMORA There is no straight photo to check");

  const auto answer = std::make_shared<std::promise<SignCheckVq::FindResult>>();
  // A future taken from a promise does not wait in its destructor, as one from std::async would,
  // so closing the screen is not held up by the worker.
  _findResult = answer->get_future();
  ui_->ShowWaitRing(true);
  // A thread of its own, so that the check and recognition never wait for each other.
  StartThread([answer, analysis = Analysis, note = *selected, modules = modules_,
               straight = std::move(straight), tilted = std::move(tilted)]() mutable {
    // The note was copied into the lambda, so turning the selector during the run does not change
    // what is checked.
    answer->set_value(analysis(note.value, note.year, std::move(straight), std::move(tilted), *modules));
  });
  return true;
}

void SignChecker::Start() {
  BanknoteData& chosen = DataTransferer::TransferObject;
  if (chosen.Nominal.isEmpty() || chosen.Modification.isEmpty() || chosen.Side.isEmpty()) {
    chosen = {"2000", "2017", "1"};
  }
  for (int index = 0; index < std::ssize(kCheckableNotes); ++index) {
    const CheckableNote& note = kCheckableNotes[index];
    if (chosen.Nominal == QString::number(note.value) && chosen.Modification == QString::number(note.year)) {
      // The signal is not connected yet, hence the direct call to FollowSelector below.
      ui_->BnkDropdown->SetValue(index);
      FollowSelector();
    }
  }
  connect(ui_->BnkDropdown, &Dropdown::valueChanged, this, &SignChecker::FollowSelector);
  ui_->ShowWaitRing(false);
  if (CanCheck()) {
    ui_->ShowFrame(SignCheckerUI::Frame::Straight);
  } else {
    ui_->ShowUnavailable();
  }
}

void SignChecker::Update() {
  // wait_for needs a valid future, so valid() is asked first; the zero wait keeps the frame from
  // blocking.
  if (_findResult.valid() && _findResult.wait_for(0s) == std::future_status::ready) {
    ui_->UpdateResultPanel(_findResult.get());
  }
  if (Input::BackKeyDown()) ui_->OnBackClick();
}

void SignChecker::FollowSelector() {
  if (const CheckableNote* note = ui_->SelectedNote()) CurrentBnkNominal = note->front.Nominal;
}

}  // namespace valmora
