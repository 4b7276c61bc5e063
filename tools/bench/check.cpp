// The security-feature check on the packaged 12-megapixel test photos.

#include <benchmark/benchmark.h>

#include <opencv2/imgcodecs.hpp>

#include "bench/memory.h"
#include "evaluate/muted_output.h"
#include "platform/base/folders.h"
#include "platform/base/text.h"
#include "signcheck/modification/bnk_modification_checker.h"
#include "signcheck/sign_checkers.h"
#include "signcheck/texture/atom_code.h"

namespace valmora {
namespace {

using namespace SignCheckVq;

// Runs the check, its precheck and the transform on known input and times them or measures their
// memory. TestPhoto turns the BGR that OpenCV decodes into RGB before anything reads it. TestCheck
// keeps two photos and the modules for one note value, so repeated runs share them. Both
// benchmarks that use it make a first run before their loop, and the timed one thereby leaves out
// the building of the modules.
cv::Mat TestPhoto(int value, int position) {
  cv::Mat photo =
      cv::imread(Folders::Packaged() / Format("Image/TestBnkPhotos/{0}/pos{1}.jpg", value, position));
  cv::cvtColor(photo, photo, cv::COLOR_BGR2RGB);
  return photo;
}

class TestCheck {
 public:
  // The benchmark's argument is the note's value, which also names the folder of its photos.
  explicit TestCheck(const benchmark::State& state) : value_(static_cast<int>(state.range())) {}

  // False unless the note scores 5.
  bool Run() {
    // Built on the first run rather than in the constructor, so that a caller can measure memory
    // with the photos loaded and the modules not yet there.
    if (!modules_) modules_.emplace();
    return RunSignCheck(value_, value_ == 2000 ? 2017 : 2010, straight_, tilted_, *modules_)
               .SignCheckResultPatialValue() == 5;
  }

 private:
  // Must stay above the photos: members are initialised in the order of declaration, and both
  // photos read it.
  int value_;
  cv::Mat straight_ = TestPhoto(value_, 1);
  cv::Mat tilted_ = TestPhoto(value_, 2);
  std::optional<SignCheckModules> modules_;
  MutedOutput muted_;
};

void CheckOfTwoPhotos(benchmark::State& state) {
  TestCheck check(state);
  check.Run();
  for (auto _ : state) {
    if (!check.Run()) state.SkipWithError("The test photos do not score 5");
  }
  state.SetLabel("target: 400 ms");
}

void MemoryOfChecks(benchmark::State& state) {
  TestCheck check(state);
  // The baseline holds the photos but not the modules, so the modules count towards the peak.
  const double with_photos = ResidentAfterResettingPeak();
  check.Run();
  // Read before the next line, which resets the peak.
  const double first_peak = MemoryStatus("VmHWM:");
  const double after_first = ResidentAfterResettingPeak();
  for (auto _ : state) check.Run();
  // The reset split the peak in two, so the larger half counts: with 300 MB of photos and peaks of
  // 520 and 500, the result is 220.
  state.counters["peak_MB"] = std::max(first_peak, MemoryStatus("VmHWM:")) - with_photos;
  state.counters["growth_MB"] = ResidentAfterResettingPeak() - after_first;
  state.SetLabel("target: 250 MB beyond the photos, no growth");
}

void Precheck(benchmark::State& state) {
  const cv::Mat photo = TestPhoto(static_cast<int>(state.range()), 1);
  const Nominal nominal = Convertors::GetNominalByStr(ToText(state.range()));
  BnkModificationChecker checker;
  for (auto _ : state) {
    if (!checker.CheckBnkModification(photo, nominal)) state.SkipWithError("The test photo is refused");
  }
  state.SetLabel("target: 100 ms");
}

void WaveAtomTransform(benchmark::State& state) {
  cv::Mat1b square(AtomCode::kSide, AtomCode::kSide);
  // The upper bound is exclusive, so the bytes run from 0 to 255.
  cv::randu(square, 0, 256);
  for (auto _ : state) benchmark::DoNotOptimize(AtomCode::Calc(square));
  state.SetLabel("target: 2 ms");
}

void ForEachNote(benchmark::internal::Benchmark* benchmark) {
  benchmark->Arg(1000)->Arg(2000)->Arg(5000)->Unit(benchmark::kMillisecond)->UseRealTime();
}

BENCHMARK(CheckOfTwoPhotos)->Apply(ForEachNote)->Iterations(1)->Repetitions(11)->ReportAggregatesOnly();
BENCHMARK(Precheck)->Apply(ForEachNote)->Iterations(3)->Repetitions(11)->ReportAggregatesOnly();
BENCHMARK(MemoryOfChecks)->Apply(ForEachNote)->Iterations(100);
BENCHMARK(WaveAtomTransform)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace valmora
