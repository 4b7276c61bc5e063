#include "simulator/copies.h"

#include <algorithm>
#include <opencv2/imgproc.hpp>

#include "simulator/sensor.h"

namespace valmora::simulator {
namespace {

constexpr double kMmPerInch = 25.4;

// The scan and the device's colours, which every kind of copy starts from.
cv::Mat Scanned(const cv::Mat& picture, double pixels_per_mm, Random& random) {
  cv::Mat scan = picture.clone();
  Blur(scan, random.In({0.035, 0.09}) * pixels_per_mm);
  TakeDeviceColours(scan, random);
  return scan;
}

// How much of a raster with this period survives in the picture's pixels: 0 to 1.
double Visibility(double period_in_pixels) { return std::clamp((period_in_pixels - 1.2) / 1.3, 0.0, 1.0); }

// A printer's driver sees to it that, from farther than `sigma` pixels, the dots give the intended tones.
void KeepTones(cv::Mat& printed, const cv::Mat& intended, double sigma) {
  cv::Mat error;
  cv::addWeighted(intended, 0.5, printed, -0.5, 128, error);
  Blur(error, sigma);
  cv::addWeighted(printed, 1, error, 2, -256, printed);
}

// Prints one 8-bit plane as round dots on a turned grid.
void Halftone(cv::Mat_<uchar> plane, double period, double degrees) {
  // One period of the raster along either of its axes; the two add up to the threshold.
  std::array<float, 256> wave;
  for (size_t i = 0; i < wave.size(); ++i) wave[i] = 64 + 64 * std::cos(CV_2PI * i / wave.size());
  const double along = wave.size() * std::cos(degrees * CV_PI / 180) / period;
  const double across = wave.size() * std::sin(degrees * CV_PI / 180) / period;
  const float visibility = Visibility(period);
  const float hardness = std::max(1.0, period * 0.6);
  const cv::Mat intended = plane.clone();
  for (int y = 0; y < plane.rows; ++y) {
    for (int x = 0; x < plane.cols; ++x) {
      const float threshold =
          wave[cvRound(x * along + y * across) & 255] + wave[cvRound(y * along - x * across) & 255];
      const float level = plane(y, x);
      const float printed = std::clamp(level + (level - threshold) * hardness, 0.0F, 255.0F);
      plane(y, x) = cv::saturate_cast<uchar>(level + (printed - level) * visibility);
    }
  }
  KeepTones(plane, intended, period * 0.7);
}

// Prints one 8-bit plane as scattered droplets, `pitch` pixels apart.
void Spray(cv::Mat plane, double pitch, Random& random) {
  cv::Mat levels;
  cv::resize(plane, levels, {}, std::min(1.0, 1 / pitch), std::min(1.0, 1 / pitch), cv::INTER_LINEAR);
  cv::Mat thresholds(levels.size(), CV_8U);
  random.Generator().fill(thresholds, cv::RNG::UNIFORM, 0, 255);
  cv::Mat droplets;
  cv::resize(levels > thresholds, droplets, plane.size(), 0, 0, cv::INTER_LINEAR);
  // Several droplets to a pixel, or light inks, even the grain out.
  const double grain = std::min(1.0, pitch) * random.In({0.3, 0.7});
  cv::addWeighted(droplets, grain, plane, 1 - grain, 0, droplets);
  KeepTones(droplets, plane, std::max(1.0, pitch));
  droplets.copyTo(plane);
}

double LaserPeriod(double pixels_per_mm, Random& random) {
  return pixels_per_mm * kMmPerInch / random.In({100, 190});
}

cv::Mat GreyCopy(const cv::Mat& scan, double pixels_per_mm, Random& random) {
  cv::Mat grey;
  cv::cvtColor(scan, grey, cv::COLOR_BGR2GRAY);
  const double contrast = random.In({1, 1.35});
  grey.convertTo(grey, -1, contrast, 170 * (1 - contrast));
  if (random.Chance(0.75)) Halftone(grey, LaserPeriod(pixels_per_mm, random), 45);
  cv::Mat copy;
  cv::cvtColor(grey, copy, cv::COLOR_GRAY2BGR);
  return copy;
}

cv::Mat LaserCopy(const cv::Mat& scan, double pixels_per_mm, Random& random) {
  constexpr std::array kScreenAngles{0.0, 75.0, 15.0};  // Yellow, magenta, cyan.
  const double period = LaserPeriod(pixels_per_mm, random);
  std::array<cv::Mat, 3> planes;
  cv::split(scan, planes.data());
  for (size_t ink = 0; ink < planes.size(); ++ink) {
    const cv::Point2d slip = random.Direction() * (0.04 * pixels_per_mm);
    cv::warpAffine(planes[ink], planes[ink], cv::Matx23d(1, 0, slip.x, 0, 1, slip.y), scan.size(),
                   cv::INTER_NEAREST, cv::BORDER_REPLICATE);
    Halftone(planes[ink], period, kScreenAngles[ink]);
  }
  cv::Mat copy;
  cv::merge(planes, copy);
  return copy;
}

cv::Mat InkjetCopy(const cv::Mat& scan, double pixels_per_mm, Random& random) {
  const double pitch = pixels_per_mm * kMmPerInch / random.In({300, 600});
  std::array<cv::Mat, 3> planes;
  cv::split(scan, planes.data());
  for (cv::Mat& plane : planes) Spray(plane, pitch, random);
  cv::Mat copy;
  cv::merge(planes, copy);
  Blur(copy, random.In({0.02, 0.05}) * pixels_per_mm);  // The ink bleeds.
  return copy;
}

cv::Mat ScreenCopy(const cv::Mat& scan, double pixels_per_mm, Random& random) {
  const double pitch = std::max(1.0, pixels_per_mm * kMmPerInch / random.In({95, 330}));
  cv::Mat shown;
  cv::resize(scan, shown, {}, 1 / pitch, 1 / pitch, cv::INTER_AREA);
  cv::Mat_<cv::Vec3b> copy;
  cv::resize(shown, copy, scan.size(), 0, 0, cv::INTER_NEAREST);

  // Stripes of red, green and blue, with a dark line between the rows.
  const double depth = Visibility(pitch) * random.In({0.15, 0.45});
  const double column_phase = CV_2PI * shown.cols / scan.cols;
  cv::Mat_<cv::Vec3f> stripes(1, copy.cols);
  for (int x = 0; x < copy.cols; ++x) {
    for (int channel = 0; channel < 3; ++channel) {
      stripes(x)[channel] = 1 + depth * (std::cos(column_phase * x + CV_2PI * channel / 3) - 0.3);
    }
  }
  for (int y = 0; y < copy.rows; ++y) {
    const double row_gain = 1 - 0.4 * depth * std::cos(CV_2PI * y * shown.rows / scan.rows);
    cv::multiply(copy.row(y), stripes, copy.row(y), row_gain, CV_8U);
  }
  return copy;
}

struct Device {
  std::string_view name;
  cv::Mat (*reproduce)(const cv::Mat& scan, double pixels_per_mm, Random& random);
};

// In the order of CopyKind.
constexpr std::array<Device, kCopyKinds.size()> kDevices{
    {{"grey", GreyCopy}, {"colour laser", LaserCopy}, {"inkjet", InkjetCopy}, {"screen", ScreenCopy}}};

}  // namespace

std::string_view NameOf(CopyKind kind) { return kDevices[static_cast<size_t>(kind)].name; }

cv::Mat CopyOf(const cv::Mat& picture, double pixels_per_mm, CopyKind kind, Seed seed) {
  Random random(seed, 200);
  const cv::Mat scan = Scanned(picture, pixels_per_mm, random);
  cv::Mat copy = kDevices[static_cast<size_t>(kind)].reproduce(scan, pixels_per_mm, random);
  TakeDeviceLevels(copy, random);
  return copy;
}

void TakeDeviceColours(cv::Mat& picture, Random& random) {
  const double saturation = random.In({0.75, 1.2});
  const cv::Scalar gain = random.Colour({0.94, 1.06}, 0.04);
  const cv::Matx33d mix = cv::Matx33d::eye() * saturation + cv::Matx33d::all((1 - saturation) / 3);
  cv::transform(picture, picture, cv::Matx33d::diag({gain[0], gain[1], gain[2]}) * mix);
}

void TakeDeviceLevels(cv::Mat& picture, Random& random) {
  // No device reaches the black of the ink or the white of the light.
  const double black = random.In({5, 30});
  picture.convertTo(picture, -1, (random.In({238, 255}) - black) / 255, black);
}

}  // namespace valmora::simulator
