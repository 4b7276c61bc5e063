/*
 * Renders a seeded photo of a note in layers on one image: background, note, creases, fingers and
 * occluders, then light and sensor effects over them all. SceneOf turns a shot into the decisions
 * that the steps share, and Photograph runs the steps in that order. RandomFrame, HalfNoteFrame
 * and FrameWithoutNote choose a pose or subject and end in Photograph or PhotographBackground. The
 * code here keeps no state between calls; its random draws come from the seed and a stream number.
 */
#include "simulator/camera.h"

#include <algorithm>
#include <opencv2/imgproc.hpp>

#include "simulator/backgrounds.h"
#include "simulator/handling.h"
#include "simulator/lighting.h"
#include "simulator/occluders.h"
#include "simulator/sensor.h"
#include "simulator/textures.h"
#include "simulator/window.h"

namespace valmora::simulator {
namespace {

// Each step draws from its own stream, so that none of them changes the others.
enum Stream : Seed {
  // The numbers take part in the seeding, so a new stream belongs at the end: one inserted higher
  // up would renumber those below it and change the photos of existing seeds.
  kScene = 100,
  kBackground,
  kSampling,
  kCreases,
  kFingers,
  kLight,
  kSensor,
  kSubject,
  kOccluders
};

struct Scene {
  Conditions conditions;
  Window window;
  Mapping photo_from_note;
  double wear = 0;
  bool has_fingers = false;
  bool has_occluders = false;
};

// The draws from `random` share one stream, so their order is part of the result: a draw added in
// between changes what the same seed gives to those after it.
Scene SceneOf(const Shot& shot) {
  Random random(shot.seed, kScene);
  Scene scene;
  scene.conditions = random.Chance(shot.conditions.clean_chance) ? kClean : shot.conditions;
  const cv::Rect region = shot.region.value_or(cv::Rect({}, shot.size));
  // The origin stays in pixels of the full photo while the size is reduced: a 400x200 region at
  // scale 0.25 gives a 100x50 window.
  scene.window = {shot.size, region.tl(), shot.scale, cv::Size2d(region.size()) * shot.scale};
  scene.photo_from_note = Mapping(shot.corners, random.UpTo(scene.conditions.curl), shot.seed);
  scene.wear = random.Chance(0.6) ? random.UpTo(scene.conditions.wear) : 0;
  scene.has_fingers = random.Chance(scene.conditions.finger_chance);
  // Drawn from a stream of its own, so that the scenes of other conditions stay as they were.
  scene.has_occluders = Random(shot.seed, kOccluders).Chance(scene.conditions.occluder_chance);
  return scene;
}

cv::Mat BackgroundOf(const Shot& shot, const Window& window) {
  return shot.background.empty() ? RandomBackground(window, Random(shot.seed, kBackground))
                                 : StretchedBackground(shot.background, window);
}

// Tests only the window's four corners, which must lie inside the note by 2% of its width and 4%
// of its height.
bool FillsWindow(const Mapping& image_from_note, cv::Size size) {
  const Quad corners{{{0, 0}, cv::Point(size.width, 0), cv::Point(size), cv::Point(0, size.height)}};
  return std::ranges::all_of(corners, [&](cv::Point2f corner) {
    return image_from_note.Inverse(corner).inside(cv::Rect2f(0.02F, 0.04F, 0.96F, 0.92F));
  });
}

// Lays the picture over the image, its edge smoothed and its ink faded by `fading` (0 to 1).
void LayNote(cv::Mat& image, const cv::Mat& picture, const Window& window, const Mapping& image_from_note,
             double length, double fading) {
  const cv::Mat_<cv::Point2f> sources = SmoothField<cv::Point2f>(window, 8, [&](cv::Point2d in_image) {
    const cv::Point2f in_note = image_from_note.Inverse(in_image);
    // cv::remap puts pixel centres at whole numbers, so the note's left edge, fraction 0, is at
    // -0.5.
    return cv::Point2f(in_note.x * picture.cols - 0.5F, in_note.y * picture.rows - 0.5F);
  });
  cv::Mat note;
  cv::remap(picture, note, sources, cv::noArray(), cv::INTER_LINEAR, cv::BORDER_REPLICATE);
  const bool is_paper = note.channels() == 3;
  // Pulls the ink towards grey 205: at a fading of 0.2, black 0 becomes 41 and white 255 becomes
  // 245. With a fourth channel this would change the opacity too.
  if (is_paper && fading > 0) note.convertTo(note, -1, 1 - fading, 205 * fading);

  const cv::Point2f last(picture.cols - 0.5F, picture.rows - 0.5F);
  const float magnification = static_cast<float>(length / picture.cols);
  const int channels = note.channels();
  for (int y = 0; y < image.rows; ++y) {
    const cv::Point2f* source = sources[y];
    const uchar* ink = note.ptr(y);
    uchar* pixel = image.ptr(y);
    for (int x = 0; x < image.cols; ++x, ++source, ink += channels, pixel += 3) {
      const float inset =
          std::min(std::min(source->x, source->y) + 0.5F, std::min(last.x - source->x, last.y - source->y));
      // The inset is the distance to the nearest edge in print pixels, negative outside;
      // magnification turns it into image pixels. A pixel centred on the edge is half covered, one
      // half a pixel further out not at all.
      const float covered = inset * magnification + 0.5F;
      if (covered <= 0) continue;
      const int opacity = static_cast<int>(std::min(covered, 1.0F) * (is_paper ? 255 : ink[3]));
      if (opacity == 255) {
        std::copy_n(ink, 3, pixel);
        continue;
      }
      for (int channel = 0; channel < 3; ++channel)
        pixel[channel] += (ink[channel] - pixel[channel]) * opacity / 255;
    }
  }
}

void Develop(cv::Mat& image, const Shot& shot, const Scene& scene, const Mapping& image_from_note) {
  Light(image, scene.window, image_from_note, scene.conditions, scene.wear, Random(shot.seed, kLight));
  Expose(image, shot.scale, scene.conditions, Random(shot.seed, kSensor));
}

}  // namespace

Photo Photograph(const Print& print, const Shot& shot) {
  const Scene scene = SceneOf(shot);
  const Window& window = scene.window;
  const Mapping image_from_note = scene.photo_from_note.Cropped(window.origin, window.scale);
  const bool hides_background = print.Picture().channels() == 3 && FillsWindow(image_from_note, window.size);
  // The bare cv::Mat is uninitialised, so it will do only where LayNote overwrites every pixel,
  // which takes a print without an opacity channel.
  cv::Mat image = hides_background ? cv::Mat(window.size, CV_8UC3) : BackgroundOf(shot, window);

  Random sampling(shot.seed, kSampling);
  const Quad& corners = shot.corners;
  const double length =
      (cv::norm(corners[1] - corners[0]) + cv::norm(corners[2] - corners[3])) / 2 * shot.scale;
  // Reads the shot's conditions, not the scene's, because a clean photo may be aliased too. For a
  // note 800 pixels long it asks for a print of 760, or of 1040 to 2400 that bilinear sampling
  // then aliases.
  const double oversampling = sampling.Chance(shot.conditions.aliased_chance) ? sampling.In({1.3, 3}) : 0.95;
  LayNote(image, print.AtLeast(length * oversampling), window, image_from_note, length, 0.2 * scene.wear);

  DrawCreases(image, image_from_note, scene.wear, Random(shot.seed, kCreases));
  if (scene.has_fingers) {
    DrawFingers(image, image_from_note, scene.conditions.finger_reach, Random(shot.seed, kFingers));
  }
  cv::Mat covered;
  if (scene.has_occluders) {
    Random random(shot.seed, kOccluders);
    // SceneOf has already used the start of this stream to decide on has_occluders; without this
    // step the first draw would repeat the value behind that decision.
    random.NextSeed();
    DrawOccluders(image, covered, image_from_note, scene.conditions.most_occluders, shot.aims,
                  scene.conditions.aimed_occluders, random);
  }
  Develop(image, shot, scene, image_from_note);
  return {image, image_from_note, covered};
}

cv::Mat PhotographBackground(const Shot& shot) {
  Scene scene = SceneOf(shot);
  // Wear belongs to the note, but Light would still receive it.
  scene.wear = 0;
  cv::Mat image = BackgroundOf(shot, scene.window);
  Develop(image, shot, scene, Mapping());
  return image;
}

// Counts only the part of the box inside the photo: if 30x20 pixels of it are in view and 150 are
// hidden, the share is 0.25. Without occluders `covered` is empty, so the clipped box is too and
// the result is 0.
double CoveredShare(const Photo& photo, const cv::Rect2f& box_in_note) {
  const cv::Rect in_photo = cv::Rect(photo.photo_from_note(box_in_note)) & cv::Rect({}, photo.covered.size());
  return in_photo.empty() ? 0
                          : cv::countNonZero(photo.covered(in_photo)) / static_cast<double>(in_photo.area());
}

Mapping PhotoFromNote(const Shot& shot) { return SceneOf(shot).photo_from_note; }

Photo RandomFrame(const Print& print, const PoseRange& poses, const Conditions& conditions, Seed seed,
                  std::vector<cv::Rect2f> aims, cv::Size size) {
  const Quad corners = CornersOf(RandomPose(poses, print.Size(), seed, size), print.Size(), size);
  return Photograph(
      print,
      {.size = size, .corners = corners, .conditions = conditions, .seed = seed, .aims = std::move(aims)});
}

Photo HalfNoteFrame(const Print& print, const Conditions& conditions, Seed seed) {
  Random random(seed, kSubject);
  if (random.Chance(0.7)) {
    const Quad corners = CornersOf(HalfNotePose(print.Size(), seed), print.Size());
    return Photograph(print, {.corners = corners, .conditions = conditions, .seed = seed});
  }
  // Cloned because cv::Mat copies share pixels, and the cover must not reach the caller's print.
  // As part of the artwork, the cover bends with the note and does not count in Photo::covered.
  cv::Mat covered = print.Picture().clone();
  const int half = covered.cols / 2;
  const cv::Scalar cover = random.Colour({40, 230}, 30) + cv::Scalar(0, 0, 0, 255);
  covered(cv::Rect(half * random.Index(2), 0, half, covered.rows)) = cover;
  return RandomFrame(covered, {.span = {0.45, 0.6}, .max_roll = 180, .max_tilt = 20}, conditions, seed);
}

cv::Mat FrameWithoutNote(const Conditions& conditions, Seed seed) {
  Random random(seed, kSubject);
  // Gives 35% note-like prints, 20% pages of text, 15% patterns and 30% bare backgrounds.
  const double choice = random.UpTo(1);
  if (choice < 0.35)
    return RandomFrame(NoteLikePrint({1100, 480}, random), kRecognitionPoses, conditions, seed).image;
  if (choice < 0.7) {
    const auto draw = choice < 0.55 ? PageOfText : RepeatingPattern;
    return RandomFrame(draw({1100, 780}, random), {{0.7, 1.3}, 25, 20, 0.2}, conditions, seed).image;
  }
  return PhotographBackground({.conditions = conditions, .seed = seed});
}

Shot CheckShot(const Quad& frame, const Conditions& conditions, Seed seed, double sloppiness) {
  return {.size = kCheckPhotoSize,
          .corners = HeldTo(frame, seed, sloppiness),
          .conditions = conditions,
          .seed = seed};
}

}  // namespace valmora::simulator
