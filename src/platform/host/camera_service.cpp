/*
 * Decides between a real and a simulated camera from the options and the device files, and gives
 * the application the sources to use when it acquires the camera. Acquiring and releasing also set
 * and clear the notice in the status bar.
 */
#include "platform/host/camera_service.h"

#include <QFileInfo>

#include "platform/base/folders.h"
#include "platform/host/desktop_host.h"

namespace valmora {
namespace {

constexpr char kFirstDevice[] = "/dev/video0";

QString PackagedFile(const char* path) { return QString::fromStdString(Folders::Packaged() / path); }

}  // namespace

bool IsCameraSimulated(const HostOptions& options) {
  // A camera named in the options counts as real without a look at the disk. The device is looked
  // for at each call, so the answer can change while the program runs.
  return options.camera.isEmpty() && !QFileInfo::exists(kFirstDevice);
}

QString CameraName(const HostOptions& options) {
  return options.camera.isEmpty() ? kFirstDevice : options.camera;
}

void ShowCameraBanner(DesktopHost& host, bool in_use) {
  // Acquiring a real camera also writes the empty text.
  const bool shown = in_use && IsCameraSimulated(host.Options());
  host.Ui().Set(&SystemUi::Banner,
                shown ? host.InLanguage("The camera is simulated", "Камера имитируется") : "");
}

void DefineCameraService(DesktopHost& host) {
  const auto acquire = [&host](const QVariantList&) {
    ShowCameraBanner(host, true);
    if (!IsCameraSimulated(host.Options())) return QStringList{CameraName(host.Options())};
    return QStringList{PackagedFile("Camera/sample_note.jpg"), PackagedFile("Camera/empty_table.jpg")};
  };
  const auto release = [&host](const QVariantList&) { ShowCameraBanner(host, false); };
  Bridge::DefineClass(
      {Bridge::kCameraService, {{"acquire", acquire}, {"release", Bridge::Procedure(release)}}});
}

}  // namespace valmora
