/*
 * Drives a real session, with its worker thread, from picture files, videos and hand-fed frames.
 * The fixture writes an index, starts a session with two controllers and records their events in
 * one list, which the tests compare in order. Since tracking runs on another thread, the tests
 * poll Update until a condition holds instead of expecting a result at once. Pictures go in either
 * through a camera that is connected to the sink or straight into the sink by Feed.
 */
#include "platform/tracker/ar_session.h"

#include <gmock/gmock.h>

#include <list>
#include <opencv2/imgcodecs.hpp>
#include <opencv2/videoio.hpp>

#include "platform/tracker/camera/camera_device.h"
#include "platform/tracker/test_pictures.h"
#include "support/fixtures.h"

namespace valmora::tracker {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::HasSubstr;

class ARSessionTest : public testing::Test {
 protected:
  ARSessionTest() {
    // ThreadSanitizer cannot see into OpenCV's own thread pool.
    cv::setNumThreads(0);
    WriteFile(Path("index"), PosterIndex().Serialise());
    Start("index");
  }

  std::string Path(const std::string& name) const { return folder_.Path() / name; }

  std::string Picture(const std::string& name, const cv::Mat& pixels) const {
    cv::imwrite(Path(name), pixels);
    return Path(name);
  }

  void Start(const std::string& index) {
    // Controllers share ownership of their session, so the old one could not end while they exist.
    targets_.clear();
    session_ = std::make_shared<ARSession>(Path(index));
    session_->DeviceOpened = [this] { Record("opened"); };
    for (const std::string name : {"first", "second"}) {
      ImageTargetController& target = targets_.emplace_back(session_, name);
      target.TargetFound = [this, name] { Record("found " + name); };
      target.TargetLost = [this, name] { Record("lost " + name); };
    }
  }

  void Record(std::string event) {
    // Events have to arrive on the thread that calls Update, which is the test's own, and never on
    // the worker or the camera's thread.
    EXPECT_EQ(std::this_thread::get_id(), own_thread_);
    events_.push_back(std::move(event));
  }

  void Open(FeedSource source) {
    camera_.emplace(std::move(source));
    camera_->Connect(session_->Sink());
    camera_->Open();
  }

  void Feed(CameraImage image) const {
    session_->Sink()->Handle({std::move(image), CameraParameters::WithDefaultIntrinsics({1280, 720})});
  }

  // The condition is checked before each Update. A timeout fails the test but only leaves this
  // helper, so the caller's next lines still run.
  void UpdateUntil(const std::function<bool()>& done) {
    for (const auto limit = std::chrono::steady_clock::now() + 60s; !done(); session_->Update()) {
      ASSERT_LT(std::chrono::steady_clock::now(), limit) << testing::PrintToString(events_);
      std::this_thread::sleep_for(2ms);
    }
  }

  // `count` is a total since the test began, not a number of further events: nothing clears the
  // list, not even Start.
  void AwaitEvents(size_t count) {
    UpdateUntil([&] { return events_.size() >= count; });
  }

  const std::thread::id own_thread_ = std::this_thread::get_id();
  TemporaryFolder folder_;
  LogCapture log_;
  std::vector<std::string> events_;
  std::shared_ptr<ARSession> session_;
  // A list, because controllers can be neither copied nor moved and the session keeps their
  // addresses.
  std::list<ImageTargetController> targets_;
  std::optional<CameraDevice> camera_;
};

TEST_F(ARSessionTest, APictureAsTheCameraIsFoundPausedAndResumed) {
  session_->SetDisplayRotation(DisplayRotation::Portrait);
  cv::Mat frame = FrameOf(Poster(1));
  // A marker in OpenCV's blue, green, red order. It has to come out as 3, 2, 1 below, in RGB
  // order.
  frame.at<cv::Vec3b>(0, 0) = {1, 2, 3};
  Open({Picture("note.png", frame), Picture("table.png", EmptyFrame()), 100ms});
  AwaitEvents(2);
  EXPECT_TRUE(targets_.front().IsTracked());
  EXPECT_FALSE(targets_.back().IsTracked());
  EXPECT_NEAR(session_->CameraPose().euler_angles[2], 90, 1);
  EXPECT_NEAR(session_->CameraPose().position[2], -0.87 / 0.75, 0.02);
  const CameraImage latest = session_->LatestImage().value();
  EXPECT_EQ(latest.format, PixelFormat::RGB888);
  EXPECT_THAT(latest.bytes.first(3), ElementsAre(3, 2, 1));

  session_->Pause();
  // One call is enough: Pause withdraws the sighting at once, and a frame still in work can no
  // longer bring it back.
  session_->Update();
  EXPECT_FALSE(targets_.front().IsTracked());
  session_->Resume();
  AwaitEvents(4);
  EXPECT_THAT(events_, ElementsAre("opened", "found first", "lost first", "found first"));
  EXPECT_THAT(log_.Problems(), ElementsAre());
}

TEST_F(ARSessionTest, ASwapIsALossAndThenAFindInEveryPixelFormat) {
  const auto encoded = [](const cv::Mat& frame, PixelFormat format) {
    cv::Mat pixels = frame;
    if (format == PixelFormat::BGRA8888) cv::cvtColor(frame, pixels, cv::COLOR_BGR2BGRA);
    // The posters are grey, so the order of their colour samples does not matter.
    if (format == PixelFormat::NV21) cv::cvtColor(frame, pixels, cv::COLOR_BGR2YUV_I420);
    CameraImage image = CameraImage::Wrap(pixels, format);
    // An I420 matrix holds the colour planes below the grey one, so 720 rows become 1080. The
    // picture's own height has to be put back.
    image.height = frame.rows;
    return image;
  };
  Feed(encoded(FrameOf(Poster(1)), PixelFormat::NV21));
  // The first poster has to be found before the second is fed, or the second could replace it
  // while it waits. No camera is involved, so no "opened" comes first.
  AwaitEvents(1);
  Feed(encoded(FrameOf(Poster(2)), PixelFormat::BGRA8888));
  AwaitEvents(3);
  EXPECT_THAT(events_, ElementsAre("found first", "lost first", "found second"));
}

TEST_F(ARSessionTest, AVideoThatEndsIsLoggedOnceAndItsTargetIsLost) {
  cv::VideoWriter video(Path("clip.avi"), cv::CAP_OPENCV_MJPEG, cv::VideoWriter::fourcc('M', 'J', 'P', 'G'),
                        25, {1280, 720});
  for (int i = 0; i < 5; ++i) video << FrameOf(Poster(2));
  video.release();
  Open({Path("clip.avi")});
  // Five frames at 25 a second last 0.2 seconds. The loss follows when the worker has seen no new
  // frame for two seconds.
  AwaitEvents(3);
  EXPECT_THAT(events_, ElementsAre("opened", "found second", "lost second"));
  EXPECT_THAT(log_.Problems(), ElementsAre(HasSubstr("has stopped")));
}

TEST_F(ARSessionTest, ACameraThatCannotBeOpenedIsLoggedOnce) {
  // Only the PNG signature, with no picture after it.
  WriteFile(Path("cut.png"), "\x89PNG\r\n\x1a\n");
  size_t expected = 0;
  for (const std::string& source :
       {std::string("97"), std::string("/dev/null"), Path("cut.png"), Path("index"),
        std::string("rtsp://camera.example/stream"), std::string()}) {
    Open({source});
    ++expected;
    UpdateUntil([&] { return log_.Problems().size() >= expected; });
    EXPECT_FALSE(camera_->SetTorch(true));
    camera_->Close();
    // Neither the refused torch nor the closing may add a message to the one for this source.
    EXPECT_EQ(log_.Problems().size(), expected) << source;
  }
  EXPECT_THAT(events_, ElementsAre());
}

TEST_F(ARSessionTest, ThePreviewSurvivesAMissingIndexAndBadFrames) {
  Start("missing");
  // The pixels have three bytes each but are declared as four, so the byte count does not fit the
  // format and Handle drops the frame. It is fed twice to show that only one message is logged.
  CameraImage image = CameraImage::Wrap(FrameOf(Poster(1)), PixelFormat::BGRA8888);
  Feed(image);
  Feed(image);
  EXPECT_FALSE(session_->LatestInput());
  image.format = PixelFormat::BGR888;
  Feed(image);
  // Handle stores the frame before it returns, so this needs no waiting, while the finished
  // picture below depends on the worker.
  EXPECT_TRUE(session_->LatestInput());
  UpdateUntil([&] { return session_->LatestImage().has_value(); });
  // The worker logs the missing index and this thread the bad frame, so their order is open.
  EXPECT_THAT(log_.Problems(),
              testing::UnorderedElementsAre(HasSubstr("is missing"), HasSubstr("are dropped")));
}

TEST_F(ARSessionTest, AnythingMayGoWhileFramesFlow) {
  const std::string note = Picture("note.png", FrameOf(Poster(1)));
  Open({note});
  // Destroys both controllers, including the one whose handler is running, in the middle of Raise.
  targets_.front().TargetFound = [this] { targets_.clear(); };
  UpdateUntil([&] { return targets_.empty(); });

  // The last owner of a session may be a task that is still reading it, and the camera may outlive both.
  for (int round = 0; round < 6; ++round) {
    Start("index");
    camera_->Connect(session_->Sink());
    // The task holds the session for about 0 to 50 milliseconds, depending on the round, so the
    // last reference is dropped now by this thread and now by the task's.
    const std::jthread task([session = session_, round] {
      for (int i = 0; i < 10 * round; ++i, std::this_thread::sleep_for(1ms)) session->LatestImage();
    });
    // Controllers own the session too, so resetting the pointer alone would not release it.
    targets_.clear();
    session_.reset();
  }
}

}  // namespace
}  // namespace valmora::tracker
