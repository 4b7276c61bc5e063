/*
 * Trains a detector on drawn scenes and runs it, by way of the text that FormatVect makes, on new
 * scenes from the same random sequence. It checks that training repeats exactly, that scenes
 * without a target give no hit, and that the best hit elsewhere overlaps the target well.
 */
#include "training/hog/hog_trainer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <opencv2/imgproc.hpp>

#include "imaging/hog.h"

namespace valmora::training {
namespace {

// Random strokes, and among them a crossed ring when `with_target`.
HogScene Scene(cv::RNG& random, bool with_target) {
  HogScene scene{.image = cv::Mat(110, 150, CV_8U, 200)};
  const auto point = [&] { return cv::Point{random.uniform(0, 150), random.uniform(0, 110)}; };
  for (int i = 0; i < 12; ++i) cv::line(scene.image, point(), point(), random.uniform(0, 150), 2);
  if (with_target) {
    const int radius = random.uniform(20, 28);
    // The upper bounds are exclusive, so the box reaches at most 1.25 * 27 = 33.75 from a centre
    // at least 40 from the left and top: every target lies whole within the 150 by 110 image.
    const cv::Point centre{random.uniform(40, 110), random.uniform(40, 70)};
    cv::circle(scene.image, centre, radius, 220, cv::FILLED);
    cv::circle(scene.image, centre, radius, 30, 4);
    cv::drawMarker(scene.image, centre, 30, cv::MARKER_CROSS, radius, 4);
    scene.targets.emplace_back(centre.x - 1.25 * radius, centre.y - 1.25 * radius, 2.5 * radius,
                               2.5 * radius);
  }
  return scene;
}

TEST(HogTrainer, ItsFileFindsUnseenTargetsAtTheGivenThresholdAndNothingElse) {
  cv::RNG random(7);
  std::vector<HogScene> scenes;
  for (int i = 0; i < 150; ++i) scenes.push_back(Scene(random, i % 3 != 0));
  const HogTraining training{.window = {40, 40}, .hit_threshold = 5, .positives = 600, .negatives = 900};
  const TrainedHog trained = TrainHog(scenes, training);
  EXPECT_EQ(TrainHog(scenes, training).coefficients, trained.coefficients);

  const auto detector = MakeHogDetector({training.window}, FormatVect(trained.coefficients));
  for (int i = 0; i < 20; ++i) {
    EXPECT_TRUE(SearchHog(detector, Scene(random, false).image, {.hit_threshold = 5}).empty());

    const HogScene scene = Scene(random, true);
    const auto hits = SearchHog(detector, scene.image, {.hit_threshold = 5});
    // The search for the maximum below needs at least one hit, so an empty result must end the
    // test here.
    ASSERT_FALSE(hits.empty());
    const cv::Rect2d found = std::ranges::max(hits, {}, &HogHit::Weight).Rect;
    EXPECT_GT((found & scene.targets[0]).area() / (found | scene.targets[0]).area(), 0.75);
  }
  EXPECT_THROW(TrainHog({Scene(random, false)}, training), std::invalid_argument);
}

}  // namespace
}  // namespace valmora::training
