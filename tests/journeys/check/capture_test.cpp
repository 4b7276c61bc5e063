/*
 * Takes the check from the camera button to its verdict, with good notes, a copy, an older
 * modification, the help, debug mode and damaged network files. Most journeys plant a note, open
 * the check and take a straight and then a tilted photo, after which a worker analyses the pair
 * and the verdict screen opens. Two small holders block the check's worker or recognition's
 * thread, so that tests of what runs side by side do not depend on timing.
 */
#include <atomic>
#include <fstream>
#include <opencv2/imgcodecs.hpp>

#include "check_journey.h"
#include "platform/engine/widgets/controls.h"
#include "recognition/driver/background_thread.h"
#include "signcheck-screens/capture/sign_checker.h"
#include "simulator/camera.h"
#include "simulator/copies.h"
#include "specimens/render.h"
#include "support/note_frames.h"

namespace valmora {
namespace {

using SignCheckVq::SignCheckResult;
using specimens::View;

class Check : public CheckJourney {
 protected:
  // A photo of a flat picture, matched to the frame.
  QString WritePhoto(const cv::Mat& flat, int value, View view) {
    // The corners come from the same value and view that the check's frame is drawn for, so the
    // note lies where the check looks for it.
    simulator::Quad frame;
    std::ranges::copy(specimens::CheckPhotoCorners(value, view), frame.begin());
    const auto shot = simulator::CheckShot(frame, simulator::kIndoorCheckPhoto, 5, 0.25);
    // The name depends on the view alone: a straight and a tilted photo can exist together, but a
    // second one of the same view replaces the first.
    const auto file = writable_folder.Path() / (view == View::Straight ? "straight.jpg" : "tilted.jpg");
    cv::imwrite(file, simulator::Photograph(simulator::Print(flat), shot).image);
    return file.c_str();
  }

  void WaitForPreview() {
    // A fatal assertion needs a function that returns void, and it leaves only this helper; the
    // calling test goes on.
    ASSERT_TRUE(WaitUntil([&] { return IsShown("CameraPicture"); }));
  }

  // Gets the note from the camera picture through recognition, where OpenCheck would plant it in
  // the transfer object.
  void RecogniseAndOpenCheck() {
    Open("PreDetectScreenScene");
    ASSERT_TRUE(WaitForScene("DetectResultScene"));
    Step(3 * kFrame);
    Tap("Check");
    Settle();
  }
};

TEST_F(Check, ANewcomerIsGuidedFromTheCameraButtonToTheVerdict) {
  ExpectProblem("push client's dependencies");
  Preferences::SetInt(SettingKeys::kLicenseAccepted, 1);
  Launch();
  ASSERT_TRUE(WaitForScene("FirstScene"));
  Step(1s);
  Tap("Camera");
  ASSERT_TRUE(WaitForScene("DetectResultScene"));
  Step(3 * kFrame);
  Tap("Check");
  Settle();
  WaitForPreview();

  for (const int photo : {1, 2}) {
    // Each photo has two help steps before it: photo 1 gives steps 1 and 2, photo 2 gives steps 3
    // and 4.
    for (const int step : {2 * photo - 1, 2 * photo}) {
      EXPECT_TRUE(ShowsText(QString("Step %1 of 4").arg(step)));
      EXPECT_TRUE(IsShown(photo == 1 ? "Frame 5000 straight/SampleNote" : "Frame 5000 tilted/SampleNote"));
      Screenshot(QString("check-help-%1").arg(step));
      Tap("Help/Next");
    }
    EXPECT_FALSE(IsShown("Help") || IsShown("SampleNote"));
    Settle();
    Screenshot(QString("check-frame-%1").arg(photo));
    TakePhoto(photo);
  }
  // The second photo starts the analysis by itself, and no further photo can be taken while it
  // runs.
  EXPECT_FALSE(IsShown("Capture1") || IsShown("Capture2"));
  ASSERT_TRUE(WaitForScene("SignCheckResultScene"));
  Settle();
  EXPECT_TRUE(ShowsText("Security features are defined"));

  Tap("Repeat");
  Settle();
  EXPECT_TRUE(IsShown("Capture1"));
  EXPECT_FALSE(IsShown("Help")) << "a repeat skips the help";
  // Repeating skips the help for that one round. Leaving the check and entering it again shows the
  // help, since nobody has switched it off.
  Tap("CloseCheck");
  Settle();
  Tap("Check");
  Settle();
  EXPECT_TRUE(IsShown("Help")) << "but only once";
}

TEST_F(Check, TheOtherTwoNotesAreRecognisedCheckedAndReadOriginal) {
  HideHelp();
  for (const QString note : {"1000-2010-1", "2000-2017-1"}) {
    const QString value = note.left(4);
    // The same file is rewritten for each note, and the launch that follows starts the app with
    // the new picture.
    const std::string frame = WriteNoteFrame(writable_folder.Path() / "frame.png", note.toStdString());
    Launch({.first_scene = "SettingsScene",
            .camera = frame.c_str(),
            .photos = {TestPhoto(value, 1), TestPhoto(value, 2)}});
    RecogniseAndOpenCheck();
    EXPECT_TRUE(IsShown("Frame " + value + " straight"));
    TakeBothPhotos();
    EXPECT_EQ(SignCheckResultTransferObject::SignCheckResult, SignCheckResult::Original)
        << value.toStdString();
  }
}

TEST_F(Check, ACopyDoesNotReadOriginal) {
  HideHelp();
  const cv::Mat copy = simulator::CopyOf(specimens::Render(specimens::NoteSide{2000, 2017}, 4710), 30,
                                         simulator::CopyKind::ColourLaser, 1);
  Launch({.first_scene = "SettingsScene",
          .photos = {WritePhoto(copy, 2000, View::Straight), WritePhoto(copy, 2000, View::Tilted)}});
  // The note goes in with side 2, yet the transfer object holds side 1 by the time the verdict is
  // shown.
  OpenCheck({"2000", "2017", "2"});
  TakeBothPhotos();
  // Either other verdict is accepted here. Both offer the Info button, which Original does not
  // have.
  EXPECT_FALSE(ShowsText("Security features are defined"));
  EXPECT_TRUE(IsShown("Info"));
  EXPECT_EQ(DataTransferer::TransferObject.Side, "1");
}

TEST_F(Check, AnOlderModificationGetsTheWarningAndAnotherTry) {
  HideHelp();
  Launch(
      {.first_scene = "SettingsScene",
       .photos = {WritePhoto(specimens::Render(specimens::NoteSide{1000, 2004}, 4000), 1000, View::Straight),
                  TestPhoto("1000", 1)}});
  OpenCheck({"1000", "2010", "1"});
  TakePhoto(1);
  EXPECT_TRUE(ShowsText("1000 ruble banknote, modification of 2010"));
  EXPECT_FALSE(IsShown("Capture1") || IsShown("Capture2") || IsShown("Frame 1000 straight"));
  Screenshot("check-warning");
  Tap("Warning/Close");
  // The refused photo did not count, so this is position 1 again, and only now does the frame for
  // the tilted photo appear.
  TakePhoto(1);
  EXPECT_TRUE(IsShown("Frame 1000 tilted"));
}

TEST_F(Check, TheBackKeyStepsThroughTheHelpWhichCanBeSwitchedOff) {
  SetRussian(true);
  SetNight(true);
  Launch({.window_size = {540, 1170},
          .first_scene = "SettingsScene",
          .photos = {TestPhoto("2000", 1), TestPhoto("2000", 2)}});
  PressKey(Qt::Key_F4);
  // Empty braces build a BanknoteData without values; they do not select the default argument. The
  // check fills in 2000, 2017 and side 1 by itself.
  OpenCheck({});
  Step(1s);
  EXPECT_EQ(DataTransferer::TransferObject, (BanknoteData{"2000", "2017", "1"}));
  EXPECT_EQ(Get("Step1Frame").AnchoredPosition().x(), -200);
  Screenshot("check-help-1-wide");
  Tap("Help/Next");
  Tap("Help/Next");
  TakePhoto(1);
  Tap("Help/Next");
  Screenshot("check-help-4-wide");
  // Within the help the back key goes one step back, from 4 to 3, and does not leave the check.
  PressBack();
  EXPECT_TRUE(ShowsText("Шаг 3 из 4"));
  Tap("Help/Next");
  // Closes the help as well as switching it off, so the next back key leaves the check instead of
  // going to step 3.
  Tap("NotShowAgain");
  PressBack();
  EXPECT_EQ(SceneName(), "DetectResultScene");
  OpenCheck();
  EXPECT_FALSE(IsShown("Help"));
}

TEST_F(Check, TheSimulatedCameraWorksInRightLandscape) {
  HideHelp();
  // Neither a camera picture nor photos are given, so the preview and both photos come from the
  // simulator.
  Launch({.window_size = {600, 800}, .first_scene = "SettingsScene"});
  Turn(DeviceOrientation::LandscapeRight);
  OpenCheck();
  WaitForPreview();
  Screenshot("check-frame-right");
  TakeBothPhotos();
  EXPECT_EQ(SignCheckResultTransferObject::SignCheckResult, SignCheckResult::Original);
}

TEST_F(Check, InDebugTheAnalysisStaysOnTheScreen) {
  HideHelp();
  Preferences::SetInt(SettingKeys::kDebug, 1);
  OpenCheck();
  Tap("DebugToggle");
  // Announced before the tap, because the tilted photo is scanned while there is no straight one
  // yet.
  ExpectProblem("no straight photo");
  Tap("Scan2");
  EXPECT_TRUE(IsShown("Capture1")) << "no check starts without the straight photo";
  EXPECT_FALSE(IsShown("WaitRing"));
  Tap("Selector");
  // The check was opened for a 5000 note; the value chosen here has to take its place for the
  // scans that follow.
  Tap("Option 1000");
  Tap("Scan1");
  Tap("Scan2");
  ASSERT_TRUE(WaitUntil([&] { return IsShown("DebugVerdict"); }));
  EXPECT_TRUE(ShowsText("/5. Оригинал"));
  EXPECT_EQ(Get<RawImage>("Row Spark").Color(), Qt::green);
  Step();
  Screenshot("check-debug");
  Tap("Right");
  Tap("Reset");
  EXPECT_TRUE(IsShown("Capture1"));
  EXPECT_FALSE(IsShown("DebugVerdict") || ShowsText("result = "));
}

// Holds the check's worker back, so that a check cannot end before the test is ready.
class HeldWorker {
 public:
  explicit HeldWorker(SignChecker& checker) {
    // Wraps the analysis the checker already has. The old one is captured before the assignment
    // replaces it, and the new one waits at the gate before calling it. A shared future is used
    // because, unlike a plain one, it can be copied along with the lambda.
    checker.Analysis = [gate = gate_.get_future().share(), ended = ended_, analysis = checker.Analysis](
                           int value, int year, cv::Mat straight, cv::Mat tilted,
                           SignCheckVq::SignCheckModules& modules) {
      gate.wait();
      SignCheckVq::FindResult result = analysis(value, year, std::move(straight), std::move(tilted), modules);
      *ended = true;
      return result;
    };
  }
  // Opens the gate on every way out of a test, an early ASSERT included.
  ~HeldWorker() { Release(); }

  void Release() {
    // Setting a promise twice throws, and a test may release the worker before the destructor does
    // so again. The exchange lets only the first call through.
    if (!std::exchange(released_, true)) gate_.set_value();
  }
  bool Ended() const { return *ended_; }

 private:
  std::promise<void> gate_;
  // Shared with the lambda, which stays in the checker and may finish after this object is gone.
  // Atomic because the worker writes it while the test reads it.
  std::shared_ptr<std::atomic<bool>> ended_ = std::make_shared<std::atomic<bool>>();
  bool released_ = false;
};

// Holds recognition's background thread.
class HeldRecognition {
 public:
  HeldRecognition() {
    // Gives the thread a job that does nothing but wait, so it stays busy until this object goes
    // out of scope.
    RunInBackground([gate = gate_.get_future().share()] { gate.wait(); });
  }
  ~HeldRecognition() { gate_.set_value(); }

 private:
  std::promise<void> gate_;
};

TEST_F(Check, ARunningCheckRefusesAnotherAndCanBeLeft) {
  HideHelp();
  OpenCheck();
  // Installed before the photos, as the second one starts the analysis.
  HeldWorker worker(The<SignChecker>());
  TakePhoto(1);
  TakePhoto(2);
  const float angle = Get("WaitRing/Ring").EulerAngles().z();
  Step(200ms);
  // The ring must go on turning while the worker is blocked, which shows that the screen does not
  // wait for the analysis.
  EXPECT_NE(Get("WaitRing/Ring").EulerAngles().z(), angle);
  Screenshot("check-waiting");
  ExpectProblem("already running");
  EXPECT_FALSE(The<SignChecker>().CheckSign({}, {}));

  PressBack();
  // Released only after the check has been left, so the result arrives late. The frames stepped
  // below give it time to do harm, and the scene must still be the one the user went back to.
  worker.Release();
  ASSERT_TRUE(WaitUntil([&] { return worker.Ended(); }));
  Step(3 * kFrame);
  EXPECT_EQ(SceneName(), "DetectResultScene");
}

TEST_F(Check, TheCheckRecognitionAndTheBatchToolNeverWaitForEachOther) {
  HideHelp();
  const TemporaryFolder photos;
  WriteNoteFrame(photos.Path() / "a.png", "5000-2010-1");
  Launch({.first_scene = "SettingsScene"});
  {
    // Recognition stays blocked for the whole block, and the check must still reach its verdict.
    // The end of the block sets the thread free for the second half.
    const HeldRecognition recognition;
    OpenCheck();
    TakeBothPhotos();
    EXPECT_TRUE(ShowsText("Security features are defined"));
  }
  OpenCheck();
  HeldWorker check(The<SignChecker>());
  TakePhoto(1);
  TakePhoto(2);
  PressBack();
  Open("PreDetectScreenScene");
  EXPECT_TRUE(WaitForScene("DetectResultScene"));
  Open("BnkCheckerDebugScene");
  Get<InputField>("Folder").SetText(photos.Path().c_str());
  Tap("Start");
  EXPECT_TRUE(WaitUntil([&] { return ShowsText("FindCount: 1"); }));
  // Proves that recognition and the batch tool both finished while the check was still held; had
  // it ended, the results above would show nothing.
  EXPECT_FALSE(check.Ended());
}

TEST_F(Check, AMissingOrDamagedNetworkIsLoggedOnceAndSaidAndTheScreenCanBeLeft) {
  namespace fs = std::filesystem;
  HideHelp();
  std::string whole;
  {
    std::ifstream file(Folders::Packaged() / SignCheckVq::kTexture2000.pattern_file);
    whole.assign(std::istreambuf_iterator<char>(file), {});
  }
  std::string short_of_weights = whole;
  // Cuts out the last Val element whole. If it starts at 100 and its "/>" stands at 120, then 120
  // + 2 - 100 = 22 characters go. Both strings are still equal at this point, so positions found
  // in one hold for the other.
  short_of_weights.erase(short_of_weights.rfind("<Val"),
                         whole.find("/>", whole.rfind("<Val")) + 2 - whole.rfind("<Val"));
  // No content means the file is absent, while an empty string means a file of zero bytes; the app
  // has to cope with each.
  const std::pair<const char*, std::optional<std::string>> damages[] = {
      {"missing", std::nullopt},
      {"empty", ""},
      {"cut short", whole.substr(0, whole.size() / 2)},
      {"short of one weight", short_of_weights}};
  for (const auto& [damage, content] : damages) {
    SCOPED_TRACE(damage);
    const TemporaryPackagedFolder packaged;
    for (const char* kept : {"Image", "Audio", "mscdbv170.bytes"}) {
      fs::create_symlink(packaged.Real() / kept, packaged.Path() / kept);
    }
    // Copied, not linked like the rest, because a file in it is removed and rewritten below.
    // Through a link that would change the real folder.
    fs::copy(packaged.Real() / "SignCheck", packaged.Path() / "SignCheck", fs::copy_options::recursive);
    const fs::path network = packaged.Path() / SignCheckVq::kTexture2000.pattern_file;
    fs::remove(network);
    if (content) WriteFile(network, *content);
    ExpectProblem("2000_front_pattern_zoom.nn");
    // The log grows over the rounds, so only the difference tells what this round added.
    const int logged = log.Count("2000_front_pattern_zoom.nn");
    // True in the last round only, which is also held in right landscape. The other rounds leave
    // the launch to OpenCheck, which starts the app when it is off.
    const bool right = content == short_of_weights;
    if (right) {
      Launch({.first_scene = "SettingsScene"});
      Turn(DeviceOrientation::LandscapeRight);
    }
    OpenCheck();
    Settle();
    EXPECT_EQ(log.Count("2000_front_pattern_zoom.nn") - logged, 1);
    // The damaged network belongs to the 2000 note while the check is opened for a 5000: one bad
    // file makes the check unavailable for other notes too.
    EXPECT_TRUE(ShowsText("Feature is not available."));
    EXPECT_FALSE(IsShown("Capture1") || IsShown("Capture2") || IsShown("Help") ||
                 IsShown("Frame 5000 straight"));
    if (!content || right) Screenshot(right ? "check-unavailable-right" : "check-unavailable");
    Tap("Unavailable/Accept");
    EXPECT_EQ(SceneName(), "DetectResultScene");
    EXPECT_EQ(SignCheckResultTransferObject::SignCheckResult, SignCheckResult::Null);
    // Leaves a second time with the back key, as the notice must not trap the user whichever way
    // they go.
    OpenCheck();
    PressBack();
    EXPECT_EQ(SceneName(), "DetectResultScene");
    // Switches the app off while its packaged folder still exists; that object is destroyed right
    // after, at the end of the round.
    PowerOff();
  }
}

}  // namespace
}  // namespace valmora
