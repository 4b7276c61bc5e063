/*
 * Runs the camera screen on pictures, films and faulty sources in place of a real camera. PointAt
 * draws a note into a picture and hands it to OpenCamera, which launches the app and expects it to
 * move on to detection by itself. The tests then wait on the log or the scene, since answers
 * arrive while frames pass.
 */
#include <QQuickWindow>
#include <opencv2/videoio.hpp>

#include "foundation/navigation/data_transferer.h"
#include "foundation/settings/app_settings.h"
#include "platform/base/preferences.h"
#include "recognition/screens/detect/camera_controls.h"
#include "support/journey.h"
#include "support/note_frames.h"

namespace valmora {
namespace {

class Recognition : public Journey {
 protected:
  // The same still picture serves as every camera frame, so the pose does not change during a
  // test.
  void PointAt(const char* note, const simulator::Pose& pose = {}, QSize window = {540, 960}) {
    OpenCamera(WriteNoteFrame(writable_folder.Path() / "frame.png", note, pose), window);
  }

  // The source may be a picture, a film or a device path. A failed ASSERT here returns from this
  // helper only, and the calling test goes on.
  void OpenCamera(const std::string& source, QSize window = {540, 960}) {
    Launch({.window_size = window, .first_scene = "PreDetectScreenScene", .camera = source.c_str()});
    ASSERT_EQ(SceneName(), "DetectScene");
  }

  // The problem is logged once however long the screen runs, and the screen can be left.
  void ExpectOneLineAndAWayOut(const char* problem) {
    ExpectProblem(problem);
    ASSERT_TRUE(WaitUntil([&] { return log.Count(problem) > 0; }));
    // The condition is never true, so this simply lets 600 ms pass, in which a repeated message
    // would show up.
    WaitUntil([] { return false; }, 600ms);
    EXPECT_EQ(log.Count(problem), 1);
    // The app was launched straight into recognition, so the test names the scene that Back leads
    // to.
    DataTransferer::BackScene = Scenes::SettingsScene;
    PressBack();
    EXPECT_EQ(SceneName(), "SettingsScene");
  }
};

TEST_F(Recognition, ANoteBeforeTheCameraIsShownAndSpoken) {
  Preferences::SetInt(SettingKeys::kAudioMode, 1);
  PointAt("500-1997-2", {.roll = 184, .tilt = 10});
  ASSERT_TRUE(WaitForScene("DetectResultScene"));
  EXPECT_EQ(DataTransferer::TransferObject, (BanknoteData{"500", "1997", "2"}));
  EXPECT_EQ(Host().vibrations, 1);
  // The note was found by side 2, so its front must be fully transparent.
  EXPECT_EQ(Get("Front").opacity(), 0);
  EXPECT_TRUE(IsShown("StopAudio"));

  Step(20s);
  EXPECT_EQ(log.Count("Audio: Audio/Eng/NominalFound"), 1);
  // The value and one further clip are played, and nothing is repeated in 20 s.
  EXPECT_EQ(log.Count("Audio: "), 2);
  EXPECT_TRUE(IsShown("PlayAudio"));
}

TEST_F(Recognition, TheSimulatedCameraShowsATableAndThenItsSampleInEveryOrientation) {
  using enum DeviceOrientation;
  for (const auto& [held, name] :
       {std::pair(Portrait, "portrait"), {LandscapeLeft, "left"}, {LandscapeRight, "right"}}) {
    // Each round leaves the camera screen first, so that it opens anew in the turned position.
    LaunchAt("SettingsScene");
    Turn(held);
    Open("PreDetectScreenScene");
    ASSERT_TRUE(WaitUntil([&] { return IsShown("CameraPicture"); }));
    EXPECT_TRUE(ShowsText("The camera is simulated"));
    Screenshot(QString("recognition-hint-") + name);
    ASSERT_TRUE(WaitForScene("DetectResultScene")) << name;
    EXPECT_EQ(DataTransferer::TransferObject, (BanknoteData{"5000", "2010", "1"}));
    EXPECT_FALSE(ShowsText("The camera is simulated"));
  }
}

TEST_F(Recognition, AWindowMadeWideWhileRotationIsBlockedStillRecognises) {
  LaunchAt("PreDetectScreenScene");
  // Only the window changes shape here. The device is not turned.
  Engine::Current().Window().resize(960, 540);
  EXPECT_TRUE(WaitForScene("DetectResultScene"));
}

TEST_F(Recognition, TheBackOfTheTenAsksOnceToBeTurnedOver) {
  PointAt("10-1997-2");
  // Waiting for more than three finds shows that the single vibration below is not repeated with
  // each of them.
  ASSERT_TRUE(WaitUntil([&] { return log.Count("OnBanknoteFound") > 3; }));
  EXPECT_TRUE(IsShown("TurnOver"));
  EXPECT_FALSE(IsShown("NoteFrame"));
  EXPECT_EQ(Host().vibrations, 1);
  Screenshot("recognition-turn-over");
}

TEST_F(Recognition, ABadPoseTurnsTheFrameWhiteAndGivesNoAnswer) {
  PointAt("200-2017-1", {.span = 0.6, .roll = 35}, {960, 540});
  // Several bad answers must go by without a result, since one alone would not show that the
  // screen stays.
  ASSERT_TRUE(WaitUntil([&] { return log.Count("GoodPosition = False") > 3; }));
  EXPECT_EQ(Get<RawImage>("NoteFrame/Corner").Color(), Qt::white);
  EXPECT_EQ(SceneName(), "DetectScene");
  Screenshot("recognition-bad-pose");
}

TEST_F(Recognition, AMissingCameraIsLoggedOnce) {
  OpenCamera("/dev/no-such-camera");
  ExpectOneLineAndAWayOut("cannot be opened");
}

TEST_F(Recognition, ACameraThatStopsIsLoggedOnce) {
  const std::string film = writable_folder.Path() / "short.avi";
  // Writes a film of one black frame. The writer is a temporary, so the file is finished at the
  // end of this statement, before the camera opens it. The size is given as width and height but
  // the picture as rows and columns; the two must agree for the frame to be written.
  cv::VideoWriter(film, cv::VideoWriter::fourcc('M', 'J', 'P', 'G'), 30, {320, 240})
      << cv::Mat::zeros(240, 320, CV_8UC3);
  OpenCamera(film);
  ExpectOneLineAndAWayOut("has stopped");
}

TEST_F(Recognition, ADamagedModelIsLoggedOnce) {
  const TemporaryPackagedFolder data;
  // The real targets are linked in, so the model is the only thing damaged. The folder must be
  // ready before the app is launched on it.
  std::filesystem::create_directory_symlink(data.Real() / "Targets", data.Path() / "Targets");
  WriteFile(data.Path() / "Models/best.onnx", "not a model");
  PointAt("200-2017-1");
  ExpectOneLineAndAWayOut("Recognition failed");
}

TEST_F(Recognition, AnAlwaysOnTorchReturnsAfterAPause) {
  // This side only asks to be turned over, so the camera screen stays open for the whole test.
  PointAt("10-1997-2");
  ASSERT_TRUE(WaitUntil([&] { return log.Count("CameraDeviceOpened") > 0; }));
  Tap("Torch");
  PressKey(Qt::Key_F3);
  EXPECT_FALSE(The<CameraDeviceSource>().IsTorchOn());
  PressKey(Qt::Key_F3);
  EXPECT_TRUE(The<CameraDeviceSource>().IsTorchOn());

  The<CameraController>().PauseCamera();
  // Asked for during a pause, the torch must stay dark until the camera resumes.
  The<CameraController>().SetTorchModeAlwaysOn();
  EXPECT_FALSE(The<CameraDeviceSource>().IsTorchOn());
  The<CameraController>().ResumeCamera();
  EXPECT_TRUE(The<CameraDeviceSource>().IsTorchOn());
}

TEST_F(Recognition, OnlyTwoPositiveNumbersSetTheCameraAspect) {
  LaunchAt("SettingsScene");
  // The first text is valid. The others have a zero, a third or missing number, a sign, a space,
  // the wrong separator or 2147483648, one more than a 32-bit int holds, and must leave the aspect
  // at 16:9.
  for (const char* text : {"16:9", "0:9", "16:0", "16:9:1", ":9", "+4:3", " 4:3", "4x3", "2147483648:1"}) {
    SceneManager::SendMessage("CameraAspectRatio", "SetCameraAspectRatio", text);
    EXPECT_EQ(SceneManager::ActiveScene()->CameraAspect(), 16.0F / 9) << text;
  }
}

}  // namespace
}  // namespace valmora
