/*
 * Runs the camera screens against pictures that stand in for the device's camera, and reads most
 * results from the app's log. Photos given at launch are handed out one per shot, so the order of
 * the list is the order of the expectations. The last journey replaces the host's camera class
 * with its own object and calls the photo callback by hand.
 */
#include <QBuffer>

#include "check_journey.h"

namespace valmora {
namespace {

class ExternalCamera : public CheckJourney {
 protected:
  // Red at (100, 100) and black elsewhere.
  QString WritePicture(int side) {
    QImage picture(side, side, QImage::Format_RGB32);
    picture.fill(Qt::black);
    // Valid coordinates end at side - 1, so a picture of side 100 has no pixel (100, 100) and
    // stays black all over.
    if (picture.valid(100, 100)) picture.setPixelColor(100, 100, Qt::red);
    // The side is the whole file name, so a second call with the same side writes over the first
    // picture. PNG is lossless, which lets a test compare exact colours.
    const QString file = QString("%1/%2.png").arg(writable_folder.Path().c_str()).arg(side);
    picture.save(file);
    return file;
  }

  void Shoot() {
    Tap("TakePhoto");
    Step();
  }
};

TEST_F(ExternalCamera, PhotosAreRgbAndTurnedInRightLandscape) {
  const QString marked = WritePicture(300);
  Launch({.first_scene = "Camera_CustomCamera", .photos = {marked, marked, WritePicture(100)}});
  Shoot();
  EXPECT_EQ(log.Count("OnPhoto... 300:300:3"), 1);
  EXPECT_EQ(log.Count("pixel100 rgb: 255:0:0"), 1);
  Turn(DeviceOrientation::LandscapeRight);
  Shoot();
  // In a picture of side 300 a quarter or half turn moves the red pixel away, as 299 - 100 = 199,
  // and leaves black at (100, 100).
  EXPECT_EQ(log.Count("pixel100 rgb: 0:0:0"), 1);
  Shoot();
  EXPECT_EQ(log.Count("OnPhoto... 100:100:3"), 1);
  // The third photo is too small to have that pixel, so the count stays at the two lines of the
  // larger photos.
  EXPECT_EQ(log.Count("pixel100"), 2);
  PressBack();
  EXPECT_EQ(SceneName(), "AppInfoScene");
}

TEST_F(ExternalCamera, TheNamedCameraGivesFullPhotosAndOpensAgainAfterAPause) {
  Launch({.first_scene = "Camera_CustomCamera", .camera = TestPhoto("2000", 2)});
  ASSERT_TRUE(WaitUntil([&] { return IsShown("CameraPicture"); }));
  Shoot();
  EXPECT_EQ(log.Count("OnPhoto... 4000:3000:3"), 1);
  Screenshot("custom-camera");

  PressKey(Qt::Key_F3);
  EXPECT_EQ(log.Count("CustomCameraSource StopCamera"), 1);
  PressKey(Qt::Key_F3);
  Step();
  // The first start came with the launch and the second with the return from the pause.
  EXPECT_EQ(log.Count("CustomCameraSource StartCamera"), 2);
}

TEST_F(ExternalCamera, AFailedPhotoGivesTheButtonBack) {
  HideHelp();
  WriteFile(writable_folder.Path() / "broken.jpg", "no picture");
  Launch({.first_scene = "SettingsScene",
          .camera = WritePicture(300),
          .photos = {(writable_folder.Path() / "broken.jpg").c_str(), TestPhoto("5000", 1)}});
  // Denied before the screen opens, so the first press meets a closed camera. After the grant the
  // check is opened anew; the next press gets the broken file and the last one the good photo.
  // Each failure must leave the button usable for the press after it.
  Host().CameraPermission = Bridge::Permission::Denied;
  for (const char* problem : {"no camera permission", "camera is not open", "does not decode"})
    ExpectProblem(problem);
  OpenCheck();
  TakePhoto(1);
  EXPECT_TRUE(Get("Capture1").isEnabled());

  Host().CameraPermission = Bridge::Permission::Granted;
  OpenCheck();
  TakePhoto(1);
  TakePhoto(1);
  EXPECT_EQ(log.Count("CapturePhoto 1 on photo"), 1);
  EXPECT_TRUE(IsShown("Capture2"));
}

TEST_F(ExternalCamera, ALengthBeyondTheBufferIsNotBelieved) {
  LaunchAt("SettingsScene");
  const QString name = "com.example.externalcamera.ExternalCameraSample";
  // Shared because the start procedure fills it later, when the screen starts the camera, and the
  // test then calls it as the camera would.
  const auto on_photo = std::make_shared<HostObject>();
  const auto ignore = Bridge::Procedure([](const QVariantList&) {});
  const auto start =
      Bridge::Procedure([=](const QVariantList& given) { *on_photo = given[1].value<HostObject>(); });
  const HostObject camera({name, {{"open", ignore}, {"start", start}, {"stop", ignore}}});
  // The constructor hands out the one prepared object. It is defined before the screen opens, so
  // that the screen's start call reaches the procedure above.
  Bridge::DefineClass(
      {name, {{Bridge::kConstructor, [=](const QVariantList&) { return QVariant::fromValue(camera); }}}});
  Open("Camera_CustomCamera");
  Step();

  QBuffer jpeg;
  QImage(WritePicture(200)).save(&jpeg, "jpg");
  ExpectProblem("does not decode");
  // One length is far beyond the buffer and the other is negative. Of the two calls exactly one
  // may give a photo, and neither may bring the app down.
  for (const int length : {1 << 30, -1}) {
    on_photo->Call("onPreviewFrame",
                   HostObject({"DataWrapper", {}, {{"Buffer", jpeg.data()}, {"BufferLength", length}}}));
  }
  EXPECT_EQ(log.Count("OnPhoto... 200:200:3"), 1);
}

}  // namespace
}  // namespace valmora
