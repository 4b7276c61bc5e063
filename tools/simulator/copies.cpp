#include "simulator/copies.h"

#include <algorithm>
#include <cmath>
#include <opencv2/imgproc.hpp>

#include "simulator/sensor.h"
#include "simulator/textures.h"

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

cv::Mat GreyCopy(const cv::Mat& picture, double pixels_per_mm, Random& random) {
  const cv::Mat scan = Scanned(picture, pixels_per_mm, random);
  cv::Mat grey;
  cv::cvtColor(scan, grey, cv::COLOR_BGR2GRAY);
  const double contrast = random.In({1, 1.35});
  grey.convertTo(grey, -1, contrast, 170 * (1 - contrast));
  if (random.Chance(0.75)) Halftone(grey, LaserPeriod(pixels_per_mm, random), 45);
  cv::Mat copy;
  cv::cvtColor(grey, copy, cv::COLOR_GRAY2BGR);
  return copy;
}

cv::Mat LaserCopy(const cv::Mat& picture, double pixels_per_mm, Random& random) {
  const cv::Mat scan = Scanned(picture, pixels_per_mm, random);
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

cv::Mat InkjetCopy(const cv::Mat& picture, double pixels_per_mm, Random& random) {
  const cv::Mat scan = Scanned(picture, pixels_per_mm, random);
  const double pitch = pixels_per_mm * kMmPerInch / random.In({300, 600});
  std::array<cv::Mat, 3> planes;
  cv::split(scan, planes.data());
  for (cv::Mat& plane : planes) Spray(plane, pitch, random);
  cv::Mat copy;
  cv::merge(planes, copy);
  Blur(copy, random.In({0.02, 0.05}) * pixels_per_mm);  // The ink bleeds.
  return copy;
}

cv::Mat ScreenCopy(const cv::Mat& picture, double pixels_per_mm, Random& random) {
  const cv::Mat scan = Scanned(picture, pixels_per_mm, random);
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

// A continuous-tone print, drawn step by step. Its pixels stay those of the original; `dot` is the printer's
// dot in them.
struct ToneRun {
  double pixels_per_mm;
  double dot;
};

// The original was a photo: a little soft and grainy, in the colours of a camera.
void Photographed(cv::Mat& picture, const ToneRun& run, Random& random) {
  Blur(picture, random.In({0.02, 0.07}) * run.pixels_per_mm);
  AddNoise(picture, random.In({1, 5}), random);
  const cv::Scalar gain = random.Colour({0.92, 1.06}, 0.05);
  cv::multiply(picture, gain, picture);
}

// Keeps what a grid of dots `dot` pixels apart can hold, and nothing finer: a windowed sinc that passes every
// period longer than two dots and stops the shorter ones, as the best resampling does.
void BandLimited(cv::Mat& picture, double dot) {
  if (dot <= 1) return;
  constexpr double kLobes = 3;
  const int reach = cvCeil(kLobes * dot);
  cv::Mat_<float> kernel(2 * reach + 1, 1);
  for (int i = -reach; i <= reach; ++i) {
    const double x = i / dot;
    const auto sinc = [](double t) { return t == 0 ? 1 : std::sin(CV_PI * t) / (CV_PI * t); };
    kernel(i + reach) = static_cast<float>(std::abs(x) < kLobes ? sinc(x) * sinc(x / kLobes) : 0);
  }
  kernel /= cv::sum(kernel)[0];
  cv::Mat filtered;
  cv::sepFilter2D(picture, filtered, CV_32F, kernel, kernel, {-1, -1}, 0, cv::BORDER_REFLECT);
  filtered.convertTo(picture, picture.type());
}

// The printer's driver samples the picture at its dots: ideally, through a filter against aliasing, or
// without one. The dots then overlap into continuous tones, or print each dot's tone as it is.
void Rasterised(cv::Mat& picture, const ToneRun& run, Random& random) {
  enum class Sampling { Ideal, Area, Point };
  constexpr std::array kSamplings{Sampling::Ideal, Sampling::Ideal, Sampling::Area, Sampling::Area,
                                  Sampling::Point};
  constexpr std::array kSpreads{cv::INTER_NEAREST, cv::INTER_LINEAR, cv::INTER_CUBIC, cv::INTER_LANCZOS4};
  const cv::Size dots(std::max(1, cvRound(picture.cols / run.dot)),
                      std::max(1, cvRound(picture.rows / run.dot)));
  const Sampling sampling = kSamplings[random.Index(std::ssize(kSamplings))];
  if (sampling == Sampling::Ideal) BandLimited(picture, run.dot);
  cv::Mat sampled;
  cv::resize(picture, sampled, dots, 0, 0, sampling == Sampling::Area ? cv::INTER_AREA : cv::INTER_LINEAR);
  // An ideal print reproduces what it holds with no edges of its own.
  const int spread =
      sampling == Sampling::Ideal ? cv::INTER_LANCZOS4 : kSpreads[random.Index(std::ssize(kSpreads))];
  cv::resize(sampled, picture, picture.size(), 0, 0, spread);
}

// Dye diffuses into the coating and ink bleeds along the fibres, by a share of a dot and a little more.
void Spread(cv::Mat& picture, const ToneRun& run, Random& random) {
  const double dye = random.In({0, 0.6}) * run.dot;
  const double bleed = random.In({0, 0.03}) * run.pixels_per_mm;
  Blur(picture, std::hypot(dye, bleed));
}

// The printer's tone curve, and the inks' gamut, which takes the edge off the strongest colours.
void PrinterTones(cv::Mat& picture, const ToneRun&, Random& random) {
  const double gamma = std::exp(random.Within(0.22));
  const double contrast = random.In({0.85, 1.2});
  cv::Mat_<uchar> curve(1, 256);
  for (int level = 0; level < 256; ++level) {
    const double toned = 255 * std::pow(level / 255.0, gamma);
    curve(level) = cv::saturate_cast<uchar>(128 + contrast * (toned - 128));
  }
  cv::LUT(picture, curve, picture);

  cv::Mat colours;
  picture.convertTo(colours, CV_32F);
  cv::Mat grey;
  cv::transform(colours, grey, cv::Matx13f::all(1.0F / 3));
  std::array<cv::Mat, 3> planes;
  cv::split(colours, planes.data());
  cv::Mat chroma = cv::Mat::zeros(grey.size(), CV_32F);
  for (cv::Mat& plane : planes) {
    plane -= grey;
    chroma = cv::max(chroma, cv::abs(plane));
  }
  // Colours beyond the knee are squeezed into the room left above it.
  const double knee = random.In({50, 110});
  const double room = random.In({20, 60});
  const cv::Mat excess = cv::max(chroma - knee, 0);
  const cv::Mat squeezed = chroma - excess + excess.mul(1 / (1 + excess / room));
  const cv::Mat keep = random.In({0.8, 1.1}) * squeezed / cv::max(chroma, 1);
  for (cv::Mat& plane : planes) plane = grey + plane.mul(keep);
  cv::merge(planes, colours);
  colours.convertTo(picture, CV_8U);
}

void ColourCast(cv::Mat& picture, const ToneRun&, Random& random) {
  const double warmth = random.Within(0.07);
  cv::multiply(picture, cv::Scalar(1 - warmth, 1 + random.Within(0.03), 1 + warmth), picture);
}

// Fibres of plain paper, or the pebbles of a photo paper's lustre.
void PaperTexture(cv::Mat& picture, const ToneRun& run, Random& random) {
  const double size = 0.04 * std::exp(random.UpTo(std::log(12.0))) * run.pixels_per_mm;
  cv::Mat relief = Clouds(picture.size(), cv::Size2d(picture.size()) / size, random);
  cv::Mat shade;
  cv::merge(std::vector<cv::Mat>(3, relief * random.In({1.5, 7})), shade);
  cv::Mat toned;
  picture.convertTo(toned, CV_32F);
  cv::add(toned, shade, toned);
  toned.convertTo(picture, CV_8U);
}

// Gloss gives a broad, faint sheen.
void Sheen(cv::Mat& picture, const ToneRun&, Random& random) {
  cv::Mat light = Clouds(picture.size(), {2, 2}, random);
  light = cv::max(light, 0) * random.In({8, 35});
  cv::Mat shine;
  cv::merge(std::vector<cv::Mat>(3, light), shine);
  cv::Mat lit;
  picture.convertTo(lit, CV_32F);
  lit = lit + shine.mul(cv::Scalar::all(255) - lit, 1.0 / 255);
  lit.convertTo(picture, CV_8U);
}

void SlightBlur(cv::Mat& picture, const ToneRun& run, Random& random) {
  Blur(picture, random.In({0.02, 0.06}) * run.pixels_per_mm);
}

struct ToneStep {
  double chance;
  void (*take)(cv::Mat& picture, const ToneRun& run, Random& random);
};

constexpr std::array<ToneStep, 7> kToneSteps{{{1, Rasterised},
                                              {1, Spread},
                                              {1, PrinterTones},
                                              {0.6, ColourCast},
                                              {0.6, PaperTexture},
                                              {0.35, Sheen},
                                              {0.3, SlightBlur}}};

// The original is a picture as sharp as the note's own artwork, a scan or a photo; some copies are printed
// from a photo of such a print.
cv::Mat ContinuousTone(const cv::Mat& picture, double pixels_per_mm, double dots_per_inch, Random& random) {
  const ToneRun run{pixels_per_mm, pixels_per_mm * kMmPerInch / dots_per_inch};
  cv::Mat copy = picture.clone();
  const double source = random.UpTo(1);
  if (source < 0.35) {
    TakeDeviceColours(copy, random);
  } else if (source < 0.7) {
    Blur(copy, random.In({0.015, 0.06}) * pixels_per_mm);
    TakeDeviceColours(copy, random);
  }
  const int photos = source < 0.7 ? 0 : 1 + random.Chance(0.35);
  for (int print = 0; print < std::max(1, photos); ++print) {
    if (photos > 0) Photographed(copy, run, random);
    for (const ToneStep& step : kToneSteps) {
      if (random.Chance(step.chance)) step.take(copy, run, random);
    }
  }
  return copy;
}

cv::Mat ContinuousToneCopy(const cv::Mat& picture, double pixels_per_mm, Random& random) {
  return ContinuousTone(picture, pixels_per_mm, random.In(kContinuousToneDotsPerInch), random);
}

struct Device {
  std::string_view name;
  cv::Mat (*reproduce)(const cv::Mat& picture, double pixels_per_mm, Random& random);
};

// In the order of CopyKind.
constexpr std::array<Device, kCopyKinds.size()> kDevices{{{"grey", GreyCopy},
                                                          {"colour laser", LaserCopy},
                                                          {"inkjet", InkjetCopy},
                                                          {"screen", ScreenCopy},
                                                          {"continuous tone", ContinuousToneCopy}}};

}  // namespace

std::string_view NameOf(CopyKind kind) { return kDevices[static_cast<size_t>(kind)].name; }

cv::Mat CopyOf(const cv::Mat& picture, double pixels_per_mm, CopyKind kind, Seed seed) {
  Random random(seed, 200);
  cv::Mat copy = kDevices[static_cast<size_t>(kind)].reproduce(picture, pixels_per_mm, random);
  TakeDeviceLevels(copy, random);
  return copy;
}

cv::Mat ContinuousToneCopyOf(const cv::Mat& picture, double pixels_per_mm, double dots_per_inch, Seed seed) {
  Random random(seed, 200);
  cv::Mat copy = ContinuousTone(picture, pixels_per_mm, dots_per_inch, random);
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
