/*
 * Turns a rendered scene into a camera's photo, in place. Expose runs blur, shake, tone, noise,
 * sharpening and JPEG in that order, so the last two also act on the noise. Its own draws depend
 * on the seed and the conditions but not on the image's size, so a part of a photo gets the same
 * blur and tone as the whole. The noise is cut from sheets that are made once and shared between
 * calls.
 */
#include "simulator/sensor.h"

#include <array>
#include <opencv2/imgcodecs.hpp>
#include <opencv2/imgproc.hpp>
#include <vector>

namespace valmora::simulator {
namespace {

constexpr int kNoiseTile = 256;
constexpr double kStoredNoiseSigma = 28;

// Drawing Gaussian numbers for each photo would double its cost, so tiles are cut from two stored sheets:
// one with independent channels, and one that is mostly grey and a little coarser, as a phone leaves it.
const cv::Mat& NoiseSheet(bool coarse) {
  static const std::array<cv::Mat, 2> sheets = [] {
    Random random(0);
    cv::Mat white(3 * kNoiseTile, 3 * kNoiseTile, CV_32FC3);
    random.Generator().fill(white, cv::RNG::NORMAL, 0, 1);
    cv::Mat grainy;
    // Each channel becomes twice itself plus the other two, so two channels correlate by 5/6.
    cv::transform(white, grainy, cv::Matx33f::ones() + cv::Matx33f::eye());
    cv::GaussianBlur(grainy, grainy, {}, 0.55);
    std::array<cv::Mat, 2> stored{white, grainy};
    for (cv::Mat& sheet : stored) {
      // With a mean of about 0, this is the standard deviation over the three channels. Stored as
      // 28 around 128, the noise clips only beyond 4.5 sigma.
      const double sigma = cv::norm(sheet) / std::sqrt(3.0 * sheet.total());
      sheet.convertTo(sheet, CV_8U, kStoredNoiseSigma / sigma, 128);
    }
    return stored;
  }();
  return sheets[coarse];
}

void Shake(cv::Mat& image, cv::Point2d motion) {
  const int steps = cvRound(cv::norm(motion));
  if (steps < 2) return;
  const int reach = steps / 2 + 1;
  cv::Mat_<float> kernel(2 * reach + 1, 2 * reach + 1, 0.0F);
  for (int step = 0; step < steps; ++step) {
    const cv::Point offset = motion * ((step + 0.5) / steps - 0.5);
    // Steps can round to the same pixel, so they add up: a motion of (3.5, 3.5) has 5 steps but
    // covers 3 pixels. The weights still sum to 1, which keeps the brightness.
    kernel(offset + cv::Point(reach, reach)) += 1.0F / static_cast<float>(steps);
  }
  cv::filter2D(image, image, -1, kernel);
}

void ChangeTone(cv::Mat& image, double limit, Random& random) {
  const double gamma = std::exp(random.Within(limit));
  const double contrast = 1 + random.Within(limit * 0.6);
  cv::Mat_<uchar> curve(1, 256);
  for (int level = 0; level < 256; ++level) {
    curve(level) = cv::saturate_cast<uchar>(150 + contrast * (255 * std::pow(level / 255.0, gamma) - 150));
  }
  cv::LUT(image, curve, image);
  const double saturation = 1 + random.Within(limit);
  // Each row sums to 1, so greys keep their level. A saturation of 0.5 takes (30, 60, 90) halfway
  // to its mean: (45, 60, 75).
  cv::transform(image, image, cv::Matx33d::eye() * saturation + cv::Matx33d::all((1 - saturation) / 3));
}

void Sharpen(cv::Mat& image, double gain, double sigma) {
  cv::Mat soft = image.clone();
  Blur(soft, sigma);
  // Adds the difference from the blurred copy: with a gain of 0.5, 120 over a blurred 100 becomes
  // 130.
  cv::addWeighted(image, 1 + gain, soft, -gain, 0, image);
}

void Compress(cv::Mat& image, int quality) {
  std::vector<uchar> file;
  cv::imencode(".jpg", image, file, {cv::IMWRITE_JPEG_QUALITY, quality});
  cv::imdecode(file, cv::IMREAD_COLOR, &image);
}

}  // namespace

void Blur(cv::Mat& image, double sigma) {
  if (sigma < 0.3) return;
  const int side = 2 * cvCeil(2.4 * sigma) + 1;
  cv::GaussianBlur(image, image, {side, side}, sigma);
}

void AddNoise(cv::Mat& image, double sigma, Random& random) {
  const cv::Mat& sheet = NoiseSheet(random.Chance(0.5));
  const double gain = sigma / kStoredNoiseSigma;
  for (int y = 0; y < image.rows; y += kNoiseTile) {
    for (int x = 0; x < image.cols; x += kNoiseTile) {
      cv::Mat tile = image(cv::Rect(x, y, kNoiseTile, kNoiseTile) & cv::Rect({}, image.size()));
      // Each offset is at most 511, so a tile of 256 ends within the sheet's 768.
      const cv::Point cut{random.Index(2 * kNoiseTile), random.Index(2 * kNoiseTile)};
      // Takes the stored 128 out in the same step, before rounding and clipping: for a sigma of 7
      // the gain is 0.25, and a stored 156 adds 7.
      cv::addWeighted(tile, 1, sheet(cv::Rect(cut, tile.size())), gain, -128 * gain, tile);
    }
  }
}

void Expose(cv::Mat& image, double scale, const Conditions& conditions, Random random) {
  Blur(image, random.In(conditions.blur) * scale);
  if (random.Chance(0.2)) {
    const cv::Point2d direction = random.Direction();
    Shake(image, direction * (random.UpTo(conditions.motion_blur) * scale));
  }
  if (conditions.tone > 0 && random.Chance(0.6)) ChangeTone(image, conditions.tone, random);
  // The noise draws once for each tile, which must not change what is drawn after it.
  Random noise(random.NextSeed());
  if (conditions.noise.high > 0) AddNoise(image, noise.In(conditions.noise) * scale, noise);
  if (conditions.sharpening > 0 && random.Chance(0.4)) {
    const double gain = random.UpTo(conditions.sharpening);
    Sharpen(image, gain, random.In({0.7, 1.6}) * scale);
  }
  // Reducing a photo by half or more averages its JPEG blocks away.
  if (random.Chance(conditions.jpeg_chance) && scale > 0.5) {
    Compress(image, cvRound(random.In(conditions.jpeg_quality)));
  }
}

}  // namespace valmora::simulator
