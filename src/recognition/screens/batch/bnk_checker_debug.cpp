/*
 * Turns the screen's inputs into a BatchRun, starts it on its own thread and shows its progress by
 * polling. The worker never touches the widgets: Update asks the run for its counts on the
 * screen's side and notices there that it has finished. Starting again replaces the run, and the
 * old one is told to stop.
 */
#include "recognition/screens/batch/bnk_checker_debug.h"

#include "platform/base/numbers.h"
#include "platform/base/text.h"
#include "platform/base/threads.h"

namespace valmora {
namespace {

// An index outside the list gives an empty string.
QString ChosenText(const Dropdown& list) { return list.Options().value(list.Value()); }

double Seconds(Clock::duration time) { return std::chrono::duration<double>(time).count(); }

}  // namespace

void BnkCheckerDebug::OnStartClick() {
  const Banknote note = GetBanknote();
  if (note.Nominal == Nominal::Unknown || note.Side == Side::Unknown ||
      DirectoryInput->Text().trimmed().isEmpty()) {
    ResultText->SetText("Input error");
    return;
  }
  // Created before the old run is stopped. If the folder cannot be listed, the exception leaves
  // the old run going and the screen's state as it was.
  auto run = std::make_shared<BatchRun>(DirectoryInput->Text().toStdString(), note);
  if (run_) run_->Stop();
  run_ = run;
  // A new thread for each run: a stopped run finishes its photo on its own, and recognition never waits.
  StartThread([run] { run->JobTask(); });
  startTime = Clock::Now();
  endTime.reset();
  OnStopShow();
}

void BnkCheckerDebug::OnStopClick() {
  if (run_) run_->Stop();
  OnStartShow();
}

Banknote BnkCheckerDebug::GetBanknote() const {
  static const QStringList kKnown{"5000", "2000", "1000", "500_1997", "500_2010", "200",
                                  "100",  "50",   "10",   "5",        "5000_2023"};
  const QString note = kKnown.contains(ChosenText(*NominalDropdown)) ? ChosenText(*NominalDropdown) : "";
  const QString side = ChosenText(*SideDropdown);
  // The part before the underscore is the nominal and the rest the modification: "500_1997" gives
  // "500" and "1997", while "5000" gives an empty modification.
  return {Convertors::GetNominalByStr(note.section('_', 0, 0).toStdString()),
          Convertors::GetModificationByStr(note.section('_', 1).toStdString()),
          side == "Front"  ? Side::Front
          : side == "Back" ? Side::Back
                           : Side::Unknown};
}

void BnkCheckerDebug::Update() {
  // Counting locks the run and walks the whole list, so it is done about twice a second and not on
  // every frame.
  if (Since(lastUpdateTime) <= 500ms) return;
  lastUpdateTime = Clock::Now();
  UpdateResultTexts();
}

void BnkCheckerDebug::OnStartShow() {
  StartButton->SetActive(true);
  StopButton->SetActive(false);
}

void BnkCheckerDebug::OnStopShow() {
  StartButton->SetActive(false);
  StopButton->SetActive(true);
}

void BnkCheckerDebug::UpdateResultTexts() {
  if (!run_) return;
  const BatchStatistics counts = run_->Statistics();
  const float progress = counts.Progress();
  // Also for a run that was stopped during its last photo.
  if (counts.IsComplete() && !endTime) OnCompleteJob();

  std::string time;
  const double elapsed = Seconds(Since(startTime));
  if (endTime) {
    time = Format(" (Затрачено {0} сек.)", RoundToEven(Seconds(*endTime - startTime)));
  } else if (run_->IsWork() && elapsed > 1 && progress > 0.01) {
    // Assumes that the rest goes at the average speed so far: 10 seconds at a progress of 0.25
    // leave 10 / 0.25 * 0.75 = 30.
    time = Format(" (Осталось {0} сек.)", RoundToEven(elapsed / progress * (1 - progress)));
  }
  ResultText->SetText(QString::fromStdString(counts.Text(run_->Note())));
  ProgressSlider->SetValue(progress);
  ProgressText->SetText(QString::fromStdString(Format("{0}%{1}", RoundToEven(progress * 100), time)));
}

void BnkCheckerDebug::OnCompleteJob() {
  // Once set, endTime keeps this from running again and freezes the time shown.
  endTime = Clock::Now();
  OnStopClick();
}

}  // namespace valmora
