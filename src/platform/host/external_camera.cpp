/*
 * Plays the external camera class of the bridge. The application constructs a camera, opens it and
 * starts it with two callbacks: preview frames go to the first for as long as a feed exists, and
 * each photo goes to the second. Pictures come from the queued files, the real device or the
 * packaged samples. All camera objects share one queue, so a new camera goes on where the last one
 * stopped.
 */
#include "platform/host/external_camera.h"

#include <QFile>
#include <opencv2/core.hpp>
#include <opencv2/imgcodecs.hpp>

#include "platform/base/folders.h"
#include "platform/base/text.h"
#include "platform/engine/device/screen.h"
#include "platform/engine/scene/scene_manager.h"
#include "platform/host/camera_service.h"
#include "platform/host/desktop_host.h"
#include "platform/tracker/camera/camera_feed.h"

namespace valmora {
namespace {

constexpr char kClassName[] = "com.example.externalcamera.ExternalCameraSample";
const cv::Size kBeyondAnySensor(16384, 12288);

// What the next photos show. It outlives each camera object.
struct PhotoQueue {
  // Given in the options and used up one by one, a file for each photo.
  QStringList files;
  // The simulated camera's straight and tilted samples alternate, beginning anew on each screen.
  int samples_taken = 0;

  // Names the sample without using it up: a count of 0 gives pos1.jpg, 1 gives pos2.jpg and 2
  // gives pos1.jpg again.
  std::string NextSample() const {
    return Folders::Packaged() / Format("Image/TestBnkPhotos/5000/pos{0}.jpg", 1 + samples_taken % 2);
  }
};

// A file that cannot be opened gives no bytes, and the application then receives a photo of length
// 0.
QByteArray BytesOf(const QString& path) {
  QFile file(path);
  return file.open(QFile::ReadOnly) ? file.readAll() : QByteArray();
}

QByteArray JpegOf(const cv::Mat& picture) {
  std::vector<uchar> bytes;
  // The encoder throws on an empty picture, so one is turned into no bytes here.
  if (!picture.empty()) cv::imencode(".jpg", picture, bytes, {cv::IMWRITE_JPEG_QUALITY, 97});
  return {reinterpret_cast<const char*>(bytes.data()), std::ssize(bytes)};
}

cv::Mat UpsideDown(const cv::Mat& picture) {
  cv::Mat turned;
  if (!picture.empty()) cv::rotate(picture, turned, cv::ROTATE_180);
  return turned;
}

HostMembers::Method Answer(QVariant value) {
  return [value = std::move(value)](const QVariantList&) { return value; };
}

HostObject PreviewWrapper(const tracker::InputFrame& frame) {
  // The array borrows the pixels of the image that the closure holds and does not copy them, so
  // the closure must live for as long as the array is read.
  const auto bytes = [image = frame.image](const QVariantList&) {
    return QByteArray::fromRawData(reinterpret_cast<const char*>(image.bytes.data()),
                                   std::ssize(image.bytes));
  };
  const HostObject buffer({"ByteBuffer", {{"array", bytes}}});
  // The timestamp is multiplied by 1e9, so 1.5 becomes 1,500,000,000. From about 2.15 on it would
  // overflow 32 bits, hence the qint64.
  const HostObject parameters({"CameraParameters",
                               {{"getOrientation", Answer(frame.camera.orientation)},
                                {"getCameraType", Answer(static_cast<int>(frame.camera.type))},
                                {"getTimestamp", Answer(static_cast<qint64>(frame.timestamp * 1e9))},
                                {"getWidth", Answer(frame.image.width)},
                                {"getHeight", Answer(frame.image.height)}}});
  return HostObject(
      {"DataWrapper",
       {},
       {{"Buffer", QVariant::fromValue(buffer)}, {"camParams", QVariant::fromValue(parameters)}}});
}

class ExternalCamera {
 public:
  ExternalCamera(DesktopHost& host, std::shared_ptr<PhotoQueue> queue)
      : host_(host), queue_(std::move(queue)) {}

  // Touches no device; the feed is first made in Start().
  bool Open() { return is_open_ = true; }

  // Refused before Open(). A second call replaces both callbacks and begins a new feed.
  bool Start(HostObject on_preview, HostObject on_photo) {
    if (!is_open_) return false;
    on_preview_ = std::move(on_preview);
    on_photo_ = std::move(on_photo);
    ShowCameraBanner(host_, true);
    StartFeed();
    return true;
  }

  bool Stop() {
    // Only a running feed clears the banner, so a repeated stop leaves it alone. The camera stays
    // open and can be started again.
    if (feed_) ShowCameraBanner(host_, false);
    feed_.reset();
    return true;
  }

  // Every request is answered, from the event loop: with no bytes when there is nothing to see.
  bool TakePicture() {
    const QByteArray jpeg = feed_ ? Expose() : QByteArray();
    // Taking the photo moved the queue on, so the simulated preview starts again with the picture
    // that comes next.
    if (feed_ && IsSimulated()) StartFeed();
    const HostObject photo(
        {"DataWrapper", {}, {{"Buffer", jpeg}, {"BufferLength", static_cast<int>(jpeg.size())}}});
    // The callback and the photo are copied, so a later Start() or Stop() does not change what is
    // delivered.
    const auto deliver = [callback = on_photo_, photo] { callback.Call("onPreviewFrame", photo); };
    // Queued, so the callback does not run inside the application's own call, and dropped if the
    // host is destroyed first. False before any Start(), when there is no callback.
    return on_photo_ && QMetaObject::invokeMethod(&host_, deliver, Qt::QueuedConnection);
  }

 private:
  bool IsSimulated() const { return IsCameraSimulated(host_.Options()); }

  // The samples face the user, so the sensor of a phone in right landscape sees them upside down.
  bool SeesSampleUpsideDown() const {
    // Queued files are shown as they are, and so is a real camera's picture.
    return IsSimulated() && queue_->files.isEmpty() &&
           Screen::Orientation() == ScreenOrientation::LandscapeRight;
  }

  // Looks at the first queued file without taking it, so a simulated preview shows what the next
  // photo will hold.
  std::string PreviewSource() const {
    if (!IsSimulated()) return CameraName(host_.Options()).toStdString();
    return queue_->files.isEmpty() ? queue_->NextSample() : queue_->files.front().toStdString();
  }

  void StartFeed() {
    // Whether to turn is decided as the feed starts and holds until the next one. The simulated
    // source is a still picture, so its first frame is turned once and then reused for the others.
    auto preview = [callback = on_preview_, turn = SeesSampleUpsideDown(),
                    turned = tracker::CameraImage()](tracker::InputFrame frame) mutable {
      if (turn && !turned.IsValid()) {
        turned = tracker::CameraImage::Wrap(UpsideDown(frame.image.ToRgb()), frame.image.format);
      }
      if (turn) frame.image = turned;
      callback.Call("onPreviewFrame", PreviewWrapper(frame));
    };
    // emplace() destroys a running feed before it makes the new one, so the two never use the
    // source together.
    feed_.emplace(tracker::FeedSource{.name = PreviewSource(), .device_size = kBeyondAnySensor},
                  tracker::CameraFeed::Listener{.frame = std::move(preview)});
  }

  QByteArray Expose() {
    // A queued file comes before everything else, even when a real camera supplies the preview.
    if (!queue_->files.isEmpty()) return BytesOf(queue_->files.takeFirst());
    if (!IsSimulated()) return JpegOf(feed_->Photo());
    // The name is taken before the count goes up, so the photo is the sample that the preview was
    // showing. After pos1.jpg the preview goes on to pos2.jpg.
    const std::string sample = queue_->NextSample();
    ++queue_->samples_taken;
    // An upright sample is passed on byte for byte. Only a turned one is decoded and encoded
    // again.
    return SeesSampleUpsideDown() ? JpegOf(UpsideDown(cv::imread(sample))) : BytesOf(sample.c_str());
  }

  DesktopHost& host_;
  std::shared_ptr<PhotoQueue> queue_;
  bool is_open_ = false;
  HostObject on_preview_, on_photo_;
  std::optional<tracker::CameraFeed> feed_;
};

// Each closure shares ownership of the camera, which therefore lives, with its feed, until the
// last copy of the handle is gone.
HostObject HandleOf(const std::shared_ptr<ExternalCamera>& camera) {
  const auto start = [camera](const QVariantList& callbacks) {
    return camera->Start(callbacks.value(0).value<HostObject>(), callbacks.value(1).value<HostObject>());
  };
  return HostObject({kClassName,
                     {{"open", [camera](const QVariantList&) { return camera->Open(); }},
                      {"start", start},
                      {"stop", [camera](const QVariantList&) { return camera->Stop(); }},
                      {"takepicture", [camera](const QVariantList&) { return camera->TakePicture(); }},
                      {"getPixelFormat", Answer(static_cast<int>(tracker::PixelFormat::RGB888))}}});
}

}  // namespace

void DefineExternalCamera(DesktopHost& host) {
  const auto queue = std::make_shared<PhotoQueue>(PhotoQueue{host.Options().photos});
  // A new scene starts again with the first sample but does not bring back the files already used.
  SceneManager::OnSceneLoading.Subscribe(&host, [queue] { queue->samples_taken = 0; });
  const auto construct = [&host, queue](const QVariantList&) {
    return QVariant::fromValue(HandleOf(std::make_shared<ExternalCamera>(host, queue)));
  };
  Bridge::DefineClass({kClassName, {{Bridge::kConstructor, construct}}});
}

}  // namespace valmora
