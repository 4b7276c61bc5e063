// One recognition pass, and the whole way from the first frame that shows a note to its answer.

#include <benchmark/benchmark.h>

#include <chrono>
#include <opencv2/imgproc.hpp>
#include <thread>

#include "platform/base/log.h"
#include "recognition/driver/image_targets.h"
#include "recognition/driver/lib_ar_camera.h"
#include "simulator/camera.h"
#include "specimens/render.h"

namespace valmora {
namespace {

using Clock = std::chrono::steady_clock;

// Feeds simulated photos of six notes to a single recognition pass and to the whole camera driver,
// and compares each answer with the note that was rendered. The samples are made once and shared;
// the setup in Medians asks for them first, so their rendering is not timed. Six iterations take
// each sample once per repetition, which keeps the repetitions comparable.
constexpr std::chrono::duration<double> kScreenFrame(1.0 / 60);

// An image together with the answer expected for it.
struct Sample {
  Banknote note;
  tracker::CameraImage image;
};

// Between them they take every step of a pass but the cascades.
const std::vector<Sample>& Samples() {
  // Filled on the first call and not changed afterwards, so pointers and references to its
  // elements stay valid.
  static const std::vector<Sample> samples = [] {
    std::vector<Sample> made;
    for (const char* name :
         {"5000-2010-1", "5000-1997-2", "2000-2017-2", "1000-2004-1", "100-1997-2", "50-2004-1"}) {
      const cv::Mat picture = specimens::Render(specimens::ParseNoteSide(name).value(), 1400);
      const simulator::Shot shot{.corners = simulator::CornersOf({.roll = 4, .tilt = 8}, picture.size()),
                                 .conditions = simulator::kIndoorFrame,
                                 .seed = made.size()};
      // A new matrix for each sample, since cvtColor writes into an existing one of the same size
      // and type, which an earlier image might still refer to.
      cv::Mat frame;
      cv::cvtColor(Photograph(picture, shot).image, frame, cv::COLOR_BGR2RGB);
      made.push_back({NoteOfTarget(name), tracker::CameraImage::Wrap(frame, tracker::PixelFormat::RGB888)});
    }
    return made;
  }();
  return samples;
}

void RecognitionOnePass(benchmark::State& state) {
  const Sample* sample = &Samples().front();
  // The callback follows the pointer at the time of the call, so one pass serves all samples. The
  // loop must move the pointer before it starts the task.
  RecognitionPass pass([&] { return sample->image; });
  PassSnapshot snapshot;
  snapshot.gate.CameraPosition = {0, 0, snapshot.gate.CamPosZ};
  for (size_t i = 0; [[maybe_unused]] auto _ : state) {
    sample = &Samples()[i++ % Samples().size()];
    // Names the true note as the target, so the pass is timed without the tracker's search.
    snapshot.target = LibARTarget{sample->note.Nominal, sample->note.Modification, sample->note.Side};
    if (pass.DetectBanknoteTask(snapshot).FindedBanknote != sample->note)
      state.SkipWithError("No right answer");
  }
  state.SetLabel("target: 20 ms");
}

// A camera at 30 frames a second and a screen at 60, which has been open for a while.
void RecognitionFirstFrameToAnswer(benchmark::State& state) {
  for (size_t i = 0; [[maybe_unused]] auto _ : state) {
    const Sample& sample = Samples()[i++ % Samples().size()];
    const auto camera = tracker::CameraParameters::WithDefaultIntrinsics(simulator::kFrameSize);
    // A new session and driver for each iteration, so no state of theirs carries over from the
    // last note. Waiting until the session is ready comes before the clock starts.
    const auto session = std::make_shared<tracker::ARSession>();
    while (!session->IsReady()) std::this_thread::sleep_for(kScreenFrame);
    LibArCamera driver(session);
    driver.StartAR();
    std::optional<Banknote> answer;
    driver.ResultHandler = [&](const BanknoteDetectResult& result) { answer = result.FindedBanknote; };

    const Clock::time_point start = Clock::now();
    // Gives up after 120 screen frames, which is two seconds.
    for (int frame = 0; !answer && frame < 120; ++frame) {
      // Every second screen frame brings a camera image, stamped in seconds: frame 6 is the fourth
      // image, at 0.1.
      if (frame % 2 == 0) session->Sink()->Handle({sample.image, camera, frame * kScreenFrame.count()});
      // Waits for a point counted from the start, so the time spent in Update does not add up to a
      // drift. An answer in the update of frame 5 therefore takes at least 6/60 s, or 100 ms.
      std::this_thread::sleep_until(start + (frame + 1) * kScreenFrame);
      driver.Update(kScreenFrame.count(), tracker::DisplayRotation::LandscapeLeft);
    }
    state.SetIterationTime(std::chrono::duration<double>(Clock::now() - start).count());
    // Giving up leaves the answer empty, which also differs from the note and so is an error.
    if (answer != sample.note) state.SkipWithError("No right answer");
  }
  state.SetLabel("target: 150 ms");
}

void Medians(benchmark::internal::Benchmark* benchmark) {
  benchmark->Unit(benchmark::kMillisecond)->Iterations(6)->Repetitions(7)->ReportAggregatesOnly();
  benchmark->Setup([](const benchmark::State&) {
    Log::SetThreshold(Log::Level::Warning);
    Samples();
  });
}

BENCHMARK(RecognitionOnePass)->Apply(Medians)->UseRealTime();
BENCHMARK(RecognitionFirstFrameToAnswer)->Apply(Medians)->UseManualTime();

}  // namespace
}  // namespace valmora
