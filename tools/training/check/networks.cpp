/*
 * Produces the two texture networks of a note from simulated close-ups of its three fields.
 * CroppedFields runs the cropper on whole photos to learn where the fields are really cut, and
 * SampleOf takes close-ups of genuine or other print at those places and computes both feature
 * vectors. Train then sorts one kind of vector into genuine and others, trains on them and writes
 * the file. Both networks share the same samples.
 */
#include "training/check/networks.h"

#include <algorithm>
#include <fstream>

#include "platform/base/log.h"
#include "platform/base/text.h"
#include "signcheck/sign_checkers.h"
#include "signcheck/texture/pattern_calculator.h"
#include "signcheck/texture/wave_atom.h"
#include "specimens/check/windows.h"
#include "training/check/close_ups.h"
#include "training/check/perceptron.h"
#include "training/check/photos.h"

namespace valmora::training {
namespace {

using namespace SignCheckVq;
using simulator::Seed;

constexpr int kPhotos = 600;
constexpr int kSamples = 10000;
constexpr double kFieldError = 1.5;  // Photo pixels, on top of the cropper's own.

using Fields = std::vector<Placement>;

// The offset of 50,000 keeps these seeds clear of those in the detector training, whose sets end
// below 40,000.
Seed SeedOf(int value, int index) { return 100'000ULL * value + 50'000 + index; }

FindResult Crop(int value, const cv::Mat& photo) {
  // Each call builds its own croppers, because Gather calls this from several threads at once.
  BnkCropper croppers;
  BnkRunTimeProfiler profiler;
  if (value == 1000) return croppers.Bnk1000Front.FindFieldsForFile(photo, profiler);
  if (value == 2000) return croppers.Bnk2000Front.FindFieldsForFile(photo);
  return croppers.Bnk5000_2010_Front.FindFieldsForFile(photo);
}

// Where the real cropper cuts the three fields, photo by photo.
std::vector<Fields> CroppedFields(int value) {
  const simulator::Print print(Render(specimens::CheckedFront(value), 4710));
  std::vector<Fields> all = Gather(kPhotos, [&](int i) {
    const simulator::Photo photo = RgbPhoto(
        print, ShotOf(value, specimens::View::Straight, simulator::kHarshCheckPhoto, SeedOf(value, i), 1.15));
    const FindResult result = Crop(value, photo.image);
    Fields fields;
    // A failed crop leaves an empty entry, since Gather needs a result for each index; these are
    // erased below.
    if (result.IsError()) return fields;
    for (const cv::Rect& rect : result.FieldRects) fields.push_back({rect, photo.photo_from_note});
    return fields;
  });
  std::erase_if(all, [](const Fields& fields) { return fields.empty(); });
  // The caller picks fields modulo their number, so an empty list can't be returned.
  if (all.empty()) throw std::runtime_error("The cropper found no fields");
  return all;
}

struct Sample {
  Subject subject;
  std::vector<double> atoms;
  std::vector<double> pattern;
};

// Draws the subject first: 45 % genuine, 45 % subtle copies and 10 % other print. All fields of a
// sample share that subject and the seed.
Sample SampleOf(const CloseUps& close_ups, const Fields& fields, const TextureKeys& keys, Seed seed) {
  simulator::Random random(seed, 1);
  const double choice = random.UpTo(1);
  const Subject subject = choice < 0.45  ? Subject::Genuine
                          : choice < 0.9 ? Subject::SubtleCopy
                                         : Subject::OtherPrint;
  const auto error = [&] {
    // Rounds to whole pixels, so a drawn error of 1.2 moves by 1 and one of 0.4 not at all.
    return cv::Point(cv::Point2d{random.Within(kFieldError), random.Within(kFieldError)});
  };

  std::vector<cv::Mat> images;
  // A copy on purpose: the placements are shared by many samples and threads, and the errors below
  // must not add up in them.
  for (Placement field : fields) {
    field.in_photo += error();
    // Resizes the field by a second, independent error; the line above only moved it.
    field.in_photo += cv::Size(error());
    images.push_back(close_ups.Take(field, subject, seed));
  }
  const FindResult result(images);
  return {subject, WaveAtom::GetWaveAtomVector(keys.wave_atom_key, result),
          PatternCalculator::CalculatePatternVector(keys.pattern_key, result)};
}

// An ellipse fitted to a straight line has almost any size.
std::vector<bool> EllipseInputs() {
  constexpr int kPerField = std::tuple_size_v<PatternCalculator::FieldVector>;
  std::vector<bool> inputs(3 * kPerField);
  // Marks positions 9 to 12 within each field's block, so the same four statistics are left out in
  // all three fields.
  for (std::size_t i = 0; i < inputs.size(); ++i) inputs[i] = i % kPerField >= 9 && i % kPerField <= 12;
  return inputs;
}

// The pointer to member selects which vector of the samples to learn from. The settings come by
// value, so filling in the examples leaves the caller's untouched.
void Train(const std::vector<Sample>& samples, std::vector<double> Sample::*statistics,
           PerceptronTraining training, const std::filesystem::path& file) {
  for (const Sample& sample : samples) {
    // A blank field has no skewness.
    if (!std::ranges::all_of(sample.*statistics, [](double value) { return std::isfinite(value); })) continue;
    (sample.subject == Subject::Genuine ? training.genuine : training.others).push_back(sample.*statistics);
  }
  const TrainedPerceptron trained = TrainPerceptron(training);

  std::filesystem::create_directories(file.parent_path());
  std::ofstream stream(file, std::ios::binary);
  // Flushed before the check, so that an error in writing out the buffer is noticed as well.
  stream << NetworkUtils::FormatNeuroText(trained.network) << std::flush;
  if (!stream) throw std::runtime_error(Format("Cannot write {0}", file.string()));
  Log::Info(Format("{0}: passes {1} % of held-out genuine print and {2} % of the rest",
                   file.filename().string(), ToFixedText(100 * training.pass_share, 1),
                   ToFixedText(100 * trained.others_passed, 1)));
}

}  // namespace

void TrainCheckNetworks(int value, const std::filesystem::path& folder) {
  const TextureKeys& keys = value == 1000 ? kTexture1000 : value == 2000 ? kTexture2000 : kTexture5000;
  const std::vector<Fields> fields = CroppedFields(value);
  Log::Info(Format("{0}: the cropper found the fields in {1} of {2} photos", value, fields.size(), kPhotos));

  const CloseUps close_ups(specimens::CheckedFront(value));
  // If the cropper succeeded in all 600 photos, each set of fields would serve 16 or 17 samples.
  const std::vector<Sample> samples = Gather(kSamples, [&](int i) {
    return SampleOf(close_ups, fields[i % fields.size()], keys, SeedOf(value, i));
  });
  // The number of flags also sets the number of inputs, so it has to match the length of the
  // vectors.
  Train(samples, &Sample::atoms, {.ignored = std::vector(15, false), .pass_share = 0.98},
        folder / keys.wave_atom_file);
  Train(samples, &Sample::pattern, {.ignored = EllipseInputs(), .pass_share = 0.93},
        folder / keys.pattern_file);
}

}  // namespace valmora::training
