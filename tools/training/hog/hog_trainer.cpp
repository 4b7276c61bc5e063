/*
 * Trains a linear SVM on HOG features of windows from the scenes and returns it as detector
 * coefficients. Positives are jittered targets; the first negatives are random windows and near
 * misses, the later ones false hits of the latest detector on training scenes. At the end a
 * threshold is chosen from scans of held-out scenes, and the coefficients are scaled and shifted
 * to suit it. Random draws stay on the calling thread; only scanning and feature work runs in
 * parallel.
 */
#include "training/hog/hog_trainer.h"

#include <algorithm>
#include <fstream>
#include <opencv2/imgproc.hpp>
#include <stdexcept>
#include <tuple>

#include "imaging/hog.h"
#include "platform/base/text.h"
#include "training/hog/linear_svm.h"

namespace valmora::training {
namespace {

// Scenes 4, 9, 14 and so on, counted from 0, are held out. With fewer than five scenes none is,
// and Calibrated falls back on the training scenes.
constexpr int kHeldOutEvery = 5;
constexpr int kMinedPerRound = 1200;
constexpr double kMiningScaleStep = 1.11;
constexpr double kMargin = 1;  // The SVM's: positives should score above it, negatives below its negative.
constexpr double kThresholdStep = 0.05;
constexpr double kGroupingTolerance = 0.2;  // OpenCV's own, in its multi-scale search.

using Features = std::vector<float>;
using Scenes = std::vector<const HogScene*>;

struct Window {
  const HogScene* scene;
  cv::Rect2d box;
};

cv::Point2d Centre(const cv::Rect2d& box) { return (box.tl() + box.br()) / 2; }

bool Shows(const HogScene& scene, const cv::Rect2d& box) {
  return box.x >= 0 && box.y >= 0 && box.br().x <= scene.image.cols && box.br().y <= scene.image.rows;
}

// Each result lands at its item's index, whichever thread finishes first. `work` runs concurrently
// and must not return bool, since std::vector<bool> packs neighbours into shared words.
template <typename Item, typename Work>
auto InParallel(const std::vector<Item>& items, Work work) {
  std::vector<std::invoke_result_t<Work, Item>> results(items.size());
  cv::parallel_for_({0, static_cast<int>(items.size())}, [&](const cv::Range& range) {
    for (int i = range.start; i < range.end; ++i) results[i] = work(items[i]);
  });
  return results;
}

class Trainer {
 public:
  Trainer(const std::vector<HogScene>& scenes, const HogTraining& training)
      : training_(training), random_(training.seed), hog_(MakeHogDescriptor({training.window})) {
    for (std::size_t i = 0; i < scenes.size(); ++i) {
      const cv::Mat& image = scenes[i].image;
      if (image.cols < training.window.width || image.rows < training.window.height) continue;
      (i % kHeldOutEvery == kHeldOutEvery - 1 ? held_out_ : scenes_).push_back(&scenes[i]);
    }
    for (const HogScene* scene : scenes_) {
      for (const cv::Rect2d& target : scene->targets) {
        if (Shows(*scene, target)) targets_.push_back({scene, target});
      }
    }
    // Past this check neither the training scenes nor the targets are empty, so the modulo in
    // Positives and FirstNegatives never divides by zero.
    if (targets_.empty()) throw std::invalid_argument("No scene shows a whole target");
  }

  TrainedHog Run() {
    std::vector<Features> positives = Describe(Positives());
    LinearSvm svm(Mean(positives), training_.cost);
    for (Features& features : positives) svm.Add(std::move(features), true);
    // Round 0 uses random negatives, so 3 mining rounds mean 4 solutions. Samples pile up, and
    // HardNegatives and Calibrated search with the detector set last.
    for (int round = 0; round <= training_.mining_rounds; ++round) {
      for (Features& features : Describe(round == 0 ? FirstNegatives() : HardNegatives())) {
        svm.Add(std::move(features), false);
      }
      svm.Solve(random_);
      hog_.setSVMDetector(svm.Coefficients());
    }
    return Calibrated(svm.Coefficients());
  }

 private:
  // What the search gives on the held-out scenes at one threshold.
  struct Trial {
    double threshold = 0;
    int missed = 0;
    int wrong = 0;
    double shift_sum = 0;
    std::vector<double> right_weights;

    int Faults() const { return missed + wrong; }
  };

  // The larger of the two centre offsets, in window pixels: 10 image pixels off a target 80 wide
  // is 5 with a window 40 wide.
  double Shift(const cv::Rect2d& box, const cv::Rect2d& target) const {
    const cv::Point2d shift = (Centre(box) - Centre(target)) * (training_.window.width / target.width);
    return std::max(std::abs(shift.x), std::abs(shift.y));
  }

  // Gives the first entry within both limits, in list order, not the closest one, or null. With a
  // negative_scale of 0.28 the box may be about 0.76 to 1.32 times as wide as the target.
  const cv::Rect2d* NearestOf(const std::vector<cv::Rect2d>& targets, const cv::Rect2d& box) const {
    const auto near = std::ranges::find_if(targets, [&](const cv::Rect2d& target) {
      return Shift(box, target) < training_.negative_shift &&
             std::abs(std::log(box.width / target.width)) < training_.negative_scale;
    });
    return near == targets.end() ? nullptr : &*near;
  }

  bool IsNegative(const Window& window) const {
    return !NearestOf(window.scene->targets, window.box) && !NearestOf(window.scene->ignored, window.box);
  }

  cv::Rect2d BoxAround(cv::Point2d centre, double width) const {
    const cv::Size2d size = cv::Size2d(training_.window) * (width / training_.window.width);
    return {centre - cv::Point2d(size) / 2, size};
  }

  // `shift` is in window pixels: 4 with a window 40 wide and a target 80 wide reaches 8 image
  // pixels. The box may leave the image; Describe then repeats the edge pixels.
  Window Jittered(const Window& target, double shift, double scale) {
    const double reach = shift * target.box.width / training_.window.width;
    const cv::Point2d offset{random_.uniform(-reach, reach), random_.uniform(-reach, reach)};
    const double width = target.box.width * std::exp(random_.uniform(-scale, scale));
    return {target.scene, BoxAround(Centre(target.box) + offset, width)};
  }

  Window Anywhere(const HogScene& scene) {
    const cv::Size2d image = scene.image.size();
    const double largest =
        std::min(image.width / training_.window.width, image.height / training_.window.height);
    // Sizes are spread evenly in logarithm between one window and the largest that fits: where
    // that is 4 windows, a draw of 0.5 gives 2.
    const cv::Size2d size = cv::Size2d(training_.window) * std::pow(largest, random_.uniform(0.0, 1.0));
    const cv::Point2d corner{random_.uniform(0.0, image.width - size.width),
                             random_.uniform(0.0, image.height - size.height)};
    return {&scene, {corner, size}};
  }

  std::vector<Window> Positives() {
    std::vector<Window> windows;
    for (int i = 0; i < training_.positives; ++i) {
      windows.push_back(
          Jittered(targets_[i % targets_.size()], training_.positive_shift, training_.positive_scale));
    }
    return windows;
  }

  // Half of them just miss a target, which teaches the detector to be exact.
  std::vector<Window> FirstNegatives() {
    std::vector<Window> windows;
    for (int i = 0; i < training_.negatives / 2; ++i) {
      windows.push_back(Anywhere(*scenes_[i % scenes_.size()]));
      windows.push_back(Jittered(targets_[i % targets_.size()], 1.5 * training_.negative_shift,
                                 1.5 * training_.negative_scale));
    }
    std::erase_if(windows, [this](const Window& window) { return !IsNegative(window); });
    return windows;
  }

  std::vector<Window> HardNegatives() {
    const Scenes scenes = Affordable(scenes_);
    const auto hits =
        InParallel(scenes, [this](const HogScene* scene) { return Scan(*scene, kMiningScaleStep); });
    // 50 scenes give 1200 / 50 + 1 = 25 windows each, so that one cluttered scene cannot fill the
    // round.
    const int per_scene = kMinedPerRound / static_cast<int>(scenes.size()) + 1;
    std::vector<Window> windows;
    for (std::size_t i = 0; i < scenes.size(); ++i) {
      int taken = 0;
      for (const HogHit& hit : hits[i]) {
        const Window window{scenes[i], hit.Rect};
        // `taken` counts only negatives, as && skips the rest for hits near a target; the hits
        // come best first, so the worst mistakes are taken.
        if (IsNegative(window) && taken++ < per_scene) windows.push_back(window);
      }
    }
    return windows;
  }

  // A random choice of scenes within the pixel budget.
  Scenes Affordable(Scenes scenes) {
    Scenes chosen;
    // The budget is checked before each pick, so the last scene may overshoot it: 6e6 pixels and
    // scenes of 150 by 110 give 364.
    for (double pixels = 0; !scenes.empty() && pixels < training_.pixels_per_round; scenes.pop_back()) {
      std::swap(scenes[random_.uniform(0, static_cast<int>(scenes.size()))], scenes.back());
      chosen.push_back(scenes.back());
      pixels += static_cast<double>(scenes.back()->image.total());
    }
    return chosen;
  }

  // Every window that scores inside the margin or above, ungrouped, the best first.
  std::vector<HogHit> Scan(const HogScene& scene, double scale_step) const {
    auto hits = SearchHog(hog_, scene.image,
                          {.hit_threshold = -kMargin, .scale_step = scale_step, .group_threshold = 0});
    // Judge relies on the falling weights; position and width settle ties, so that the order does
    // not hang on the search's.
    std::ranges::sort(hits, {}, [](const HogHit& hit) {
      return std::tuple(-hit.Weight, hit.Rect.x, hit.Rect.y, hit.Rect.width);
    });
    return hits;
  }

  // Samples bilinearly, as the search's pyramid does, with a pixel around the window for its gradients.
  std::vector<Features> Describe(const std::vector<Window>& windows) const {
    return InParallel(windows, [this](const Window& window) {
      const double step = window.box.width / training_.window.width;
      // Pixel centres lie half a pixel in, and the patch starts one pixel early. For a step of 2
      // and a left edge at 10, patch pixel 1 reads at 10.5, between image pixels 10 and 11.
      const cv::Point2d first = window.box.tl() - cv::Point2d(1, 1) * (0.5 * step + 0.5);
      cv::Mat patch;
      cv::warpAffine(window.scene->image, patch, cv::Matx23d(step, 0, first.x, 0, step, first.y),
                     training_.window + cv::Size(2, 2), cv::INTER_LINEAR | cv::WARP_INVERSE_MAP,
                     cv::BORDER_REPLICATE);
      Features features;
      hog_.compute(patch(cv::Rect({1, 1}, training_.window)), features);
      return features;
    });
  }

  static Features Mean(const std::vector<Features>& samples) {
    Features mean(samples.front().size());
    for (const Features& sample : samples) cv::scaleAdd(sample, 1.0 / std::ssize(samples), mean, mean);
    return mean;
  }

  // Adds at most one fault per scene, since only the heaviest group counts; one near an ignored
  // window is neither right nor wrong. `scan` must be sorted best first, as the loop stops at the
  // first hit below the threshold.
  void Judge(const HogScene& scene, const std::vector<HogHit>& scan, Trial& trial) const {
    std::vector<cv::Rect> rects;
    std::vector<double> weights;
    for (const HogHit& hit : scan) {
      if (hit.Weight < trial.threshold) break;
      rects.push_back(hit.Rect);
      weights.push_back(hit.Weight);
    }
    hog_.groupRectangles(rects, weights, static_cast<int>(HogSearch().group_threshold), kGroupingTolerance);
    if (rects.empty()) {
      trial.missed += !scene.targets.empty();
      return;
    }
    const auto best = std::ranges::max_element(weights);
    const cv::Rect2d box = rects[best - weights.begin()];
    if (const cv::Rect2d* target = NearestOf(scene.targets, box)) {
      trial.shift_sum += Shift(box, *target);
      trial.right_weights.push_back(*best);
    } else {
      trial.wrong += !NearestOf(scene.ignored, box);
    }
  }

  // Moves the best threshold onto the search's, and stretches the weights to the typical margin.
  TrainedHog Calibrated(std::vector<float> coefficients) {
    const Scenes scenes = Affordable(held_out_.empty() ? scenes_ : held_out_);
    const auto scans =
        InParallel(scenes, [this](const HogScene* scene) { return Scan(*scene, HogSearch().scale_step); });
    std::vector<Trial> trials;
    // Tries 41 thresholds from -1 to 1. Scan kept everything from -1 up, so each is judged on the
    // same scans.
    for (int step = 0; step * kThresholdStep <= 2 * kMargin; ++step) {
      Trial& trial = trials.emplace_back(Trial{.threshold = step * kThresholdStep - kMargin});
      for (std::size_t i = 0; i < scenes.size(); ++i) Judge(*scenes[i], scans[i], trial);
    }
    // One odd scene must not decide the threshold.
    const int tolerated = std::ranges::min(trials, {}, &Trial::Faults).Faults() + 1;
    std::erase_if(trials, [&](const Trial& trial) { return trial.Faults() > tolerated; });
    // The trials are still in rising order of threshold: 11 left and a strictness of 0.4 pick
    // index 4. Strictness must lie within 0 and 1.
    Trial& chosen = trials[std::lround(training_.strictness * static_cast<double>(trials.size() - 1))];

    std::vector<double>& weights = chosen.right_weights;
    std::ranges::sort(weights);
    const double median = weights.empty() ? kMargin : weights[weights.size() / 2];
    const double gain = training_.typical_margin / std::max(median - chosen.threshold, kThresholdStep);
    for (float& coefficient : coefficients) coefficient *= static_cast<float>(gain);
    // The loop has scaled the bias too, so only the offset is left. Threshold 0.2, median 1.2,
    // typical_margin 2 and hit_threshold 5 give a gain of 2 and an offset of 4.6: 0.2 becomes 5
    // and 1.2 becomes 7.
    coefficients.back() += static_cast<float>(training_.hit_threshold - gain * chosen.threshold);

    return {.coefficients = std::move(coefficients),
            .scenes = static_cast<int>(scenes.size()),
            .missed = chosen.missed,
            .wrong = chosen.wrong,
            .mean_shift = weights.empty() ? 0 : chosen.shift_sum / static_cast<double>(weights.size()),
            .working_range = trials.back().threshold - trials.front().threshold};
  }

  const HogTraining training_;
  cv::RNG random_;
  cv::HOGDescriptor hog_;
  // These point into the caller's scenes, which must outlive the trainer.
  Scenes scenes_;
  Scenes held_out_;
  std::vector<Window> targets_;
};

}  // namespace

std::string TrainedHog::Summary() const {
  return Format("{0} held out: {1} missed, {2} wrong, {3} px off, range {4}", scenes, missed, wrong,
                ToFixedText(mean_shift, 1), ToFixedText(working_range, 2));
}

TrainedHog TrainHog(const std::vector<HogScene>& scenes, const HogTraining& training) {
  return Trainer(scenes, training).Run();
}

void WriteVect(const std::filesystem::path& path, const std::vector<float>& coefficients) {
  std::filesystem::create_directories(path.parent_path());
  std::ofstream file(path, std::ios::binary);
  // Flushing before the check brings out errors that buffering would hide until the file closes.
  file << FormatVect(coefficients) << std::flush;
  if (!file) throw std::runtime_error(Format("Cannot write {0}", path.string()));
}

}  // namespace valmora::training
