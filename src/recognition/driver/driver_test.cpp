// The driver with the real tracker and models, fed simulated frames.

#include <gmock/gmock.h>

#include <atomic>
#include <latch>
#include <opencv2/imgproc.hpp>
#include <thread>

#include "recognition/detection/dll_holder.h"
#include "recognition/driver/background_thread.h"
#include "recognition/driver/image_targets.h"
#include "recognition/driver/lib_ar_camera.h"
#include "simulator/camera.h"
#include "specimens/render.h"
#include "support/fixtures.h"

namespace valmora {
namespace {

using tracker::DisplayRotation;

// Jobs of one thread run in order, so once this one runs, the passes queued before it have ended.
// It must be called on the thread that calls Update, because each thread has its own worker.
void FinishPasses() {
  std::promise<void> done;
  RunInBackground([&] { done.set_value(); });
  done.get_future().wait();
}

class Driver : public testing::Test {
 protected:
  // This body runs before the members are destroyed, so no pass is left running when log_ goes or
  // the next test starts.
  ~Driver() override { FinishPasses(); }

  void Start(RecognitionPass::FrontEnd front_end = {}) {
    driver_.emplace(session_, std::move(front_end));
    // The handler is called from Update on the test's own thread, so last_ needs no lock.
    driver_->ResultHandler = [this](const BanknoteDetectResult& result) { last_ = result; };
  }

  void Show(const char* side, const simulator::Pose& pose = {}) {
    const cv::Mat picture = specimens::Render(specimens::ParseNoteSide(side).value(), 1200);
    // With a fresh matrix cvtColor allocates new pixels. It would otherwise reuse a buffer of the
    // same size, which an image wrapped earlier may still refer to.
    frame_ = cv::Mat();
    cv::cvtColor(simulator::Photograph(picture, {.corners = CornersOf(pose, picture.size())}).image, frame_,
                 cv::COLOR_BGR2RGB);
  }

  // Runs frames until the condition holds, for a minute at most.
  bool RunUntil(const std::function<bool()>& condition) {
    // The minute is 6000 frames of 10 ms. A condition that already holds feeds no frame.
    for (int frame = 0; frame < 6000 && !condition(); ++frame) {
      session_->Sink()->Handle({tracker::CameraImage::Wrap(frame_, tracker::PixelFormat::RGB888),
                                tracker::CameraParameters::WithDefaultIntrinsics(frame_.size())});
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
      driver_->Update(0.01, orientation_);
    }
    return condition();
  }

  // The old answer is cleared first, so that one from an earlier note cannot count.
  bool Answers(const char* side) {
    last_.reset();
    return RunUntil([&] { return last_ && last_->FindedBanknote == NoteOfTarget(side); });
  }

  LogCapture log_;
  std::shared_ptr<tracker::ARSession> session_ = std::make_shared<tracker::ARSession>();
  std::optional<LibArCamera> driver_;
  DisplayRotation orientation_ = DisplayRotation::LandscapeLeft;
  cv::Mat frame_;
  std::optional<BanknoteDetectResult> last_;
};

TEST(ImageTargets, AreTheSidesOfTheSeries) {
  ASSERT_EQ(NotesWithTargets().size(), specimens::AllSides().size());
  for (const specimens::NoteSide& side : specimens::AllSides()) {
    EXPECT_EQ(TargetNameOf(NoteOfTarget(side.Text())), side.Text());
  }
}

TEST_F(Driver, StartsAfterATenthOfASecondAndAnswersInTheNextFrame) {
  Start();
  // The countdown goes from 0.1 to 0.01, stays there, then falls to about -0.01, which starts the
  // first pass. Although FinishPasses waits for that pass, its result is handed on only by the
  // next Update.
  for (const double seconds : {0.09, 0.0, 0.02}) {
    driver_->Update(seconds, orientation_);
    FinishPasses();
    EXPECT_FALSE(last_);
  }
  driver_->Update(0.02, orientation_);
  ASSERT_TRUE(last_);
  EXPECT_EQ(last_->DebugText, "Current Target is empty");
}

TEST_F(Driver, FollowsNotesThroughPosesAndOrientations) {
  Start();
  Show("1000-2004-2", {.roll = 45});
  EXPECT_TRUE(RunUntil([&] { return last_ && last_->BanknoteFoundInNotGoodPosition; }));
  Show("1000-2004-2", {.roll = 185});
  ASSERT_TRUE(Answers("1000-2004-2"));
  EXPECT_GT(last_->ExecutionTime, 0);
  EXPECT_GE(log_.Count("Target [Bnk1000;Year2004;Back] Found"), 1);

  orientation_ = DisplayRotation::LandscapeRight;
  Show("50-1997-1");
  EXPECT_TRUE(Answers("50-1997-1"));

  orientation_ = DisplayRotation::Portrait;
  // The driver copies the checker into each new pass, so the change takes effect from the next
  // one.
  driver_->TargetPositionChecker.CamRotZ = 90;
  Show("200-2017-2", {.roll = 175});
  EXPECT_TRUE(Answers("200-2017-2"));

  // A black frame shows no note, so the target is lost and later passes start without one.
  frame_ = cv::Mat::zeros(frame_.size(), CV_8UC3);
  EXPECT_TRUE(RunUntil([&] { return !last_->FindedTarget; }));
  EXPECT_THAT(log_.Problems(), testing::IsEmpty());
}

TEST_F(Driver, LogsARepeatedFailureOnceAndGoesOn) {
  auto passes = std::make_shared<std::atomic<int>>();
  Start([passes](const cv::Mat&, const LibARTarget& target) {
    // Passes 1 to 5 fail with the same text and the sixth answers. Just one logged problem is
    // expected, as the driver compares each error with the last.
    if (++*passes <= 5) DllHolder("libmissing");
    return BanknoteDetectResult::ByBanknote(target.Banknote());
  });
  Show("5-1997-1");
  EXPECT_TRUE(Answers("5-1997-1"));
  EXPECT_THAT(log_.Problems(), testing::ElementsAre(testing::HasSubstr("libmissing cannot be loaded")));
}

// The front end holds its pass at the latch, so the driver and the session can be dropped in the
// middle of it. The lambda refers to locals of this test, hence FinishPasses before they go.
TEST_F(Driver, CanBeLeftDuringAPass) {
  std::atomic<int> passes = 0;
  std::latch screen_left(1);
  Start([&](const cv::Mat&, const LibARTarget& target) {
    ++passes;
    screen_left.wait();
    return BanknoteDetectResult::ByBanknote(target.Banknote());
  });
  Show("5-1997-1");
  EXPECT_TRUE(RunUntil([&] { return passes > 0; }));
  // While the pass is held, each Update returns early and starts no second one, which the count of
  // 1 confirms below.
  for (int frame = 0; frame < 3; ++frame) driver_->Update(0.01, orientation_);

  const std::weak_ptr<tracker::ARSession> session = session_;
  driver_.reset();
  session_.reset();
  // The running job owns the pass, whose image source owns the session.
  EXPECT_FALSE(session.expired());
  screen_left.count_down();
  FinishPasses();
  EXPECT_EQ(passes, 1);
  // The worker destroys a job before it takes the next, so the last owner is gone by the time
  // FinishPasses returns.
  EXPECT_TRUE(session.expired());
  EXPECT_FALSE(last_ && last_->FindedBanknote);
}

// Constructs a holder of its own, because Instance would keep the failure for the rest of the
// process.
TEST(DllHolder, NamesAMissingModel) {
  const TemporaryPackagedFolder no_models;
  EXPECT_THAT([] { DllHolder(); },
              testing::ThrowsMessage<std::runtime_error>("The model Models/best.onnx cannot be read"));
}

}  // namespace
}  // namespace valmora
