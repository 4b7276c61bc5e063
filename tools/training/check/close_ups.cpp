#include "training/check/close_ups.h"

#include <opencv2/imgproc.hpp>

#include "simulator/copies.h"
#include "simulator/sensor.h"
#include "training/check/photos.h"

namespace valmora::training {
namespace {

using simulator::Random;

// Even the coarsest keeps the finest lines of the fields three pixels apart: coarser is a copy.
constexpr std::array kPictureWidths{4400, 4710, 5000, 5400, 6280, 7000, 8000};
constexpr int kFinePictures = 5;  // The last ones, which can show a copier's raster.
constexpr int kBorder = 16;       // Photo pixels around a region, which its blur draws on.
constexpr double kMmPerInch = 25.4;

// Harsher than indoors in light and noise, but hardly in blur: that is what tells a copy.
constexpr simulator::Conditions kConditions{.clean_chance = 0.04,
                                            .aliased_chance = 0.4,
                                            .exposure = {0.6, 1.15},
                                            .colour_cast = 0.12,
                                            .uneven_light = 0.2,
                                            .shadow = 0.2,
                                            .glare = 0.1,
                                            .tone = 0.18,
                                            .blur = {0.2, 1.4},
                                            .motion_blur = 2.5,
                                            .noise = {0, 7},
                                            .sharpening = 0.9,
                                            .jpeg_chance = 0.85,
                                            .jpeg_quality = {72, 98}};

cv::Mat Resampled(const cv::Mat& picture, double factor, Random& random) {
  constexpr std::array kEnlargements{cv::INTER_NEAREST, cv::INTER_LINEAR, cv::INTER_CUBIC};
  cv::Mat coarse;
  cv::resize(picture, coarse, {}, factor, factor, cv::INTER_AREA);
  cv::resize(coarse, coarse, picture.size(), 0, 0, kEnlargements[random.Index(std::ssize(kEnlargements))]);
  return coarse;
}

// Adds a lattice of dots or of stripes, as any raster leaves.
void AddRaster(cv::Mat& picture, double period, double depth, Random& random) {
  const cv::Point2d along = random.Direction() * (CV_2PI / period);
  const bool dots = random.Chance(0.7);
  for (int y = 0; y < picture.rows; ++y) {
    for (int x = 0; x < picture.cols; ++x) {
      const double first = std::cos(along.x * x + along.y * y);
      const double wave = dots ? (first + std::cos(along.x * y - along.y * x)) / 2 : first;
      for (uchar& channel : picture.at<cv::Vec3b>(y, x).val)
        channel = cv::saturate_cast<uchar>(channel + depth * wave);
    }
  }
}

void AddGrain(cv::Mat& picture, double size, double sigma, Random& random) {
  cv::Mat grain(cv::Size2d(picture.size()) / size, CV_16SC3);
  random.Generator().fill(grain, cv::RNG::NORMAL, 0, sigma);
  cv::resize(grain, grain, picture.size());
  cv::add(picture, grain, picture, cv::noArray(), CV_8U);
}

void Posterise(cv::Mat& picture, int levels) {
  picture.convertTo(picture, -1, (levels - 1) / 255.0);
  picture.convertTo(picture, -1, 255.0 / (levels - 1));
}

// How far the faults of no device in particular go. A copy that has no grain or raster is at least clearly
// soft, or printed in continuous tones coarser than the note's own print.
struct Faults {
  double textured_share;
  double most_dots_per_inch;  // Of a textured copy that is resampled.
  double finest_raster;       // In millimetres.
  double finest_grain;        // In millimetres.
  double faintest_texture;    // Depth of a raster or spread of a grain, in grey levels.
  double device_colours_chance;
  double continuous_tone_share;
  simulator::Range continuous_tone_dots_per_inch;
};

// Clearly spoilt: what a detector of a few small windows can learn to refuse.
constexpr Faults kClearFaults{.textured_share = 0.55,
                              .most_dots_per_inch = 400,
                              .finest_raster = 0.13,
                              .finest_grain = 0.04,
                              .faintest_texture = 20,
                              .device_colours_chance = 0,
                              .continuous_tone_share = 0.45,
                              .continuous_tone_dots_per_inch = {120, 400}};
// Also as sharp as a good scan, with a texture as fine or as faint as a good device leaves it, and in the
// colours of some device.
constexpr Faults kSubtleFaults{.textured_share = 0.6,
                               .most_dots_per_inch = 600,
                               .finest_raster = 0.04,
                               .finest_grain = 0.03,
                               .faintest_texture = 10,
                               .device_colours_chance = 0.7,
                               .continuous_tone_share = 0.5,
                               .continuous_tone_dots_per_inch = {150, 440}};

cv::Mat Degraded(const cv::Mat& picture, double pixels_per_mm, const Faults& faults, Random& random) {
  constexpr double kCoarsestRaster = 0.4;  // In millimetres.
  const bool textured = random.Chance(faults.textured_share);
  cv::Mat copy = picture.clone();
  if (random.Chance(0.5)) {
    const double dots_per_inch = textured ? random.In({75, faults.most_dots_per_inch}) : random.In({60, 200});
    copy = Resampled(copy, dots_per_inch / kMmPerInch / pixels_per_mm, random);
  } else {
    const double sigma = textured ? random.In({0.02, 0.14}) : 0.08 * std::exp(random.UpTo(1.2));
    simulator::Blur(copy, sigma * pixels_per_mm);
  }
  if (textured && random.Chance(0.5)) {
    const double period =
        faults.finest_raster * std::exp(random.UpTo(std::log(kCoarsestRaster / faults.finest_raster)));
    AddRaster(copy, period * pixels_per_mm, random.In({faults.faintest_texture, 70}), random);
  } else if (textured) {
    const double size = random.In({faults.finest_grain, 0.12}) * pixels_per_mm;
    AddGrain(copy, size, random.In({faults.faintest_texture, 60}), random);
  }
  if (random.Chance(0.15)) Posterise(copy, 2 + random.Index(7));
  const double contrast = random.In({0.75, 1.1});
  copy.convertTo(copy, -1, contrast, 140 * (1 - contrast));
  if (random.Chance(faults.device_colours_chance)) {
    simulator::TakeDeviceColours(copy, random);
    simulator::TakeDeviceLevels(copy, random);
  }
  return copy;
}

// Devices differ in how they weigh the colours.
cv::Mat InGrey(const cv::Mat& picture, Random& random) {
  const double red = random.In({0.2, 0.34});
  const double blue = red * random.In({0.25, 0.8});
  cv::Mat grey;
  cv::transform(picture, grey, cv::Matx31d::ones() * cv::Matx13d(blue, 1 - red - blue, red));
  return grey;
}

cv::Mat AnyCopy(const cv::Mat& picture, double pixels_per_mm, const Faults& faults, Random& random) {
  using enum simulator::CopyKind;
  constexpr std::array kKinds{Grey, ColourLaser, Screen};
  if (random.Chance(faults.continuous_tone_share)) {
    const double dots_per_inch = random.In(faults.continuous_tone_dots_per_inch);
    return simulator::ContinuousToneCopyOf(picture, pixels_per_mm, dots_per_inch, random.NextSeed());
  }
  if (random.Chance(0.55)) return Degraded(picture, pixels_per_mm, faults, random);
  const simulator::CopyKind kind = kKinds[random.Index(std::ssize(kKinds))];
  return CopyOf(picture, pixels_per_mm, kind, random.NextSeed());
}

}  // namespace

CloseUps::CloseUps(const specimens::NoteSide& note)
    : note_size_(specimens::LayoutOf(note).size),
      pictures_(Gather(std::ssize(kPictureWidths), [&](int i) { return Render(note, kPictureWidths[i]); })) {}

cv::Mat CloseUps::Take(const Placement& placement, Subject subject, simulator::Seed seed) const {
  Random random(seed);
  const bool is_copy = subject == Subject::Copy || subject == Subject::SubtleCopy;
  const int choices = is_copy ? kFinePictures : static_cast<int>(pictures_.size());
  const cv::Mat& picture = pictures_[pictures_.size() - 1 - random.Index(choices)];
  const cv::Size2f size = picture.size();

  const auto grown = [](const cv::Rect& rect, int by) {
    return rect - cv::Point(by, by) + cv::Size(2 * by, 2 * by);
  };
  const cv::Rect region = grown(placement.in_photo, kBorder);
  const cv::Rect reach = grown(region, kBorder + region.width / 8);
  const auto in_picture = [&](cv::Point in_photo) {
    const cv::Point2f in_note = placement.photo_from_note.Inverse(in_photo);
    return cv::Point(cvRound(in_note.x * size.width), cvRound(in_note.y * size.height));
  };
  const cv::Rect patch =
      cv::Rect(in_picture(reach.tl()), in_picture(reach.br())) & cv::Rect({}, picture.size());

  const auto corner = [&](int x, int y) {
    return placement.photo_from_note(cv::Point2f(x / size.width, y / size.height));
  };
  const simulator::Shot shot{.size = simulator::kCheckPhotoSize,
                             .corners = {corner(patch.x, patch.y), corner(patch.br().x, patch.y),
                                         corner(patch.br().x, patch.br().y), corner(patch.x, patch.br().y)},
                             .conditions = kConditions,
                             .seed = seed,
                             .region = region};

  cv::Mat print = picture(patch);
  if (is_copy) {
    const Faults& faults = subject == Subject::Copy ? kClearFaults : kSubtleFaults;
    print = AnyCopy(print, size.width / note_size_.width, faults, random);
  }
  if (subject == Subject::FlawlessGrey) print = InGrey(print, random);
  if (subject == Subject::OtherPrint) {
    print =
        picture({cv::Point(random.PointIn(picture.size() - patch.size() - cv::Size(1, 1))), patch.size()});
  }
  return RgbPhoto(print, shot).image({{kBorder, kBorder}, placement.in_photo.size()});
}

}  // namespace valmora::training
