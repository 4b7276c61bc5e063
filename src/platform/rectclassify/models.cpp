/*
 * Runs two ONNX networks through OpenCV: a grid detector and a classifier of year patches. Detect
 * fills the input, turns the output planes into candidate boxes for each class, and merges them
 * group by group with TakeBest. Both constructors run their network once on a blank image, so a
 * model with the wrong output shape throws on loading and not at first use.
 */
#include "platform/rectclassify/models.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <opencv2/imgproc.hpp>
#include <stdexcept>

#include "platform/rectclassify/year_patch.h"

namespace valmora::rectclassify {
namespace {

// The planes that the detector gives for each class.
enum Plane { kScoreLogit, kOffsetX, kOffsetY, kLogWidth, kLogHeight, kPlaneCount };

constexpr float kLeastScore = 0.25f;
// Boxes of one class that overlap by more than this share of their union show the same thing.
constexpr float kSameObjectOverlap = 0.3f;

cv::dnn::Net ReadNet(std::span<const std::uint8_t> onnx) {
  if (onnx.empty()) throw std::invalid_argument("the file is empty");
  return cv::dnn::readNetFromONNX(reinterpret_cast<const char*>(onnx.data()), onnx.size());
}

void FillInput(const cv::Mat& image, cv::Mat& input) {
  cv::Mat square = image;
  if (image.size() != cv::Size(kDetectorSide, kDetectorSide)) {
    // The image is stretched without keeping its proportions, which is why Candidates scales
    // widths and heights separately.
    cv::resize(image, square, {kDetectorSide, kDetectorSide});
  }
  std::vector<cv::Mat> channels;
  cv::split(square, channels);
  // Keeps the buffer when the shape is unchanged, so repeated calls do not allocate it again.
  input.create({1, 3, kDetectorSide, kDetectorSide}, CV_32F);
  for (int index = 0; index < 3; ++index) {
    // The plane is a view into the input's memory. Its size and type already match, so convertTo
    // writes there and does not allocate a buffer of its own.
    cv::Mat plane(square.size(), CV_32F, input.ptr(0, index));
    // A grey image feeds its one channel to all three planes. Byte values 0 to 255 become 0 to 1.
    channels[channels.size() == 1 ? 0 : index].convertTo(plane, CV_32F, 1.0 / 255);
  }
}

// A box for every grid cell that sees the class, best first.
std::vector<Detection> Candidates(const cv::Mat& output, int class_id, cv::Size image) {
  const int rows = output.size[2];
  const int columns = output.size[3];
  // Cells are measured in pixels of the original image, so the boxes need no scaling back: 640
  // pixels over 20 columns make cells 32 wide.
  const cv::Size2f cell(static_cast<float>(image.width) / columns, static_cast<float>(image.height) / rows);
  // The threshold as a logit, ln(0.25 / 0.75) or about -1.1, spares an exponential for each
  // rejected cell.
  const float least_logit = std::log(kLeastScore / (1 - kLeastScore));
  std::array<const float*, kPlaneCount> planes;
  for (int plane = 0; plane < kPlaneCount; ++plane) {
    planes[plane] = output.ptr<float>(0, class_id * kPlaneCount + plane);
  }

  std::vector<Detection> candidates;
  for (int index = 0; index < rows * columns; ++index) {
    const float logit = planes[kScoreLogit][index];
    // Written as a negation so that NaN is skipped too.
    if (!(logit >= least_logit)) continue;
    // With 20 columns, index 45 is column 5 of row 2. An offset of 0.1 and cells 32 wide put the
    // centre at 5.6 * 32 = 179.2.
    const float centre_x = (index % columns + 0.5f + planes[kOffsetX][index]) * cell.width;
    const float centre_y = (index / columns + 0.5f + planes[kOffsetY][index]) * cell.height;
    // Sizes are logarithms in units of a cell: 0 means one cell, and about 0.69 means two.
    const float width = std::exp(planes[kLogWidth][index]) * cell.width;
    const float height = std::exp(planes[kLogHeight][index]) * cell.height;
    // One infinite or NaN term spoils the sum, so a single test covers all four.
    if (!std::isfinite(centre_x + centre_y + width + height)) continue;
    const cv::Rect2f box(centre_x - width / 2, centre_y - height / 2, width, height);
    candidates.push_back({box, class_id, 1 / (1 + std::exp(-logit))});
  }
  std::ranges::stable_sort(candidates, std::greater(), &Detection::score);
  return candidates;
}

float Overlap(const cv::Rect2f& a, const cv::Rect2f& b) {
  // Two 10 by 10 boxes shifted sideways by 5 share 50 of 150, about 0.33, and count as the same
  // object.
  const float shared = (a & b).area();
  return shared / (a.area() + b.area() - shared);
}

// Removes the best candidate and those that show the same thing. Their mean box is steadier than any one.
Detection TakeBest(std::vector<Detection>& candidates) {
  // A copy, because the front is erased below. The list must be sorted and not empty.
  Detection best = candidates.front();
  // The best stays in front as a voter itself. Stability keeps the rest sorted, which the next
  // call relies on.
  const auto same = std::stable_partition(
      candidates.begin() + 1, candidates.end(),
      [&](const Detection& other) { return Overlap(best.box, other.box) > kSameObjectOverlap; });
  cv::Vec4f sum;
  float weights = 0;
  for (const Detection& voter : std::span(candidates.begin(), same)) {
    // Weighted by score: x = 10 at 0.9 and x = 20 at 0.6 give 21 / 1.5 = 14.
    sum += voter.score * cv::Vec4f(voter.box.x, voter.box.y, voter.box.width, voter.box.height);
    weights += voter.score;
  }
  // At least the best goes, so the loop in Detect comes to an end.
  candidates.erase(candidates.begin(), same);
  const cv::Vec4f mean = sum / weights;
  best.box = {mean[0], mean[1], mean[2], mean[3]};
  return best;
}

}  // namespace

Detector::Detector(std::span<const std::uint8_t> onnx) : net_(ReadNet(onnx)) {
  Detect(cv::Mat::zeros(kDetectorSide, kDetectorSide, CV_8UC3));
}

std::vector<Detection> Detector::Detect(const cv::Mat& image) {
  FillInput(image, input_);
  net_.setInput(input_);
  const cv::Mat output = net_.forward();
  // The second dimension holds five planes for each class, so 10 planes mean two classes.
  if (output.dims != 4 || output.size[1] % kPlaneCount != 0) {
    throw std::runtime_error("its output is not five planes a class");
  }

  const cv::Rect2f whole_image({}, cv::Size2f(image.size()));
  std::vector<Detection> detections;
  for (int class_id = 0; class_id < output.size[1] / kPlaneCount; ++class_id) {
    // Each class is merged on its own, so overlapping boxes of different classes both remain.
    std::vector<Detection> candidates = Candidates(output, class_id, image.size());
    while (!candidates.empty()) {
      Detection detection = TakeBest(candidates);
      // Clipped only after averaging, so the edge does not distort the mean. A box wholly outside
      // becomes empty and is dropped.
      detection.box &= whole_image;
      if (!detection.box.empty()) detections.push_back(detection);
    }
  }
  // The detections were gathered class by class, so they need sorting across classes.
  std::ranges::stable_sort(detections, std::greater(), &Detection::score);
  return detections;
}

YearClassifier::YearClassifier(std::span<const std::uint8_t> onnx) : net_(ReadNet(onnx)) {
  Probabilities(cv::Mat::zeros(kYearPatchSize, CV_8UC1), {0, 0, kDetectorSide, kDetectorSide});
}

std::vector<float> YearClassifier::Probabilities(const cv::Mat& image, const cv::Rect2d& region) {
  const cv::Mat patch = YearPatch(image, region);
  // An empty result means that the region gave no patch; callers must check before they look for
  // the best entry.
  if (patch.empty()) return {};
  cv::Scalar mean;
  cv::Scalar deviation;
  cv::meanStdDev(patch, mean, deviation);
  // The added grey levels keep the noise of blank paper from being blown up into a print.
  net_.setInput(cv::dnn::blobFromImage(patch, 1 / (deviation[0] + 4), {}, mean));
  const cv::Mat output = net_.forward();
  if (output.dims != 2 || output.rows != 1) throw std::runtime_error("its output is not one row");
  return {output.begin<float>(), output.end<float>()};
}

}  // namespace valmora::rectclassify
