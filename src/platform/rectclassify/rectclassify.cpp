/*
 * Carries images and results across a C interface for two networks and a spread measure. The two
 * init functions put a network into a process-wide optional, and later calls use what it holds
 * then, or report no result when it is empty. The calls that take an image wrap the caller's
 * pixels in a matrix, do their work inside Guarded and return arrays from the C heap, which the
 * caller frees with freeMemory. The length or the spread gets its no-result value before the work
 * starts, so a failure has nothing to undo.
 */
#include "platform/rectclassify/rectclassify.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <memory>
#include <optional>
#include <string_view>

#include "platform/rectclassify/models.h"
#include "platform/rectclassify/spread.h"
#include "platform/rectclassify/year_patch.h"

using namespace valmora::rectclassify;

namespace {

// Never destroyed: a caller's thread may still be at work while the process exits.
auto& detector = *new std::optional<Detector>;
auto& classifier = *new std::optional<YearClassifier>;

// Keeps exceptions from crossing the C boundary.
void Guarded(const char* failure, const auto& work) noexcept {
  try {
    work();
  } catch (const std::exception& error) {
    // OpenCV's what() mixes the source position into the message; err holds the description alone.
    const auto* opencv_error = dynamic_cast<const cv::Exception*>(&error);
    const std::string_view reason = opencv_error ? opencv_error->err.c_str() : error.what();
    // Keeps a failure to one line of output. Without a line break find returns npos, and min then
    // picks the whole length.
    const int first_line = static_cast<int>(std::min(reason.find('\n'), reason.size()));
    std::fprintf(stderr, "librectclassify: %s: %.*s\n", failure, first_line, reason.data());
  } catch (...) {
    std::fprintf(stderr, "librectclassify: %s\n", failure);
  }
}

std::span<const std::uint8_t> Bytes(const std::uint8_t* buffer, std::int32_t length) {
  // A negative length would turn into a huge size_t in the cast below.
  if (!buffer || length <= 0) return {};
  return {buffer, static_cast<std::size_t>(length)};
}

// A view of the caller's pixels; empty when the arguments describe no image.
cv::Mat Image(const std::uint8_t* buffer, int width, int height, int channels) {
  if (!buffer || width <= 0 || height <= 0 || (channels != 1 && channels != 3 && channels != 4)) return {};
  // The matrix neither copies nor frees the buffer, so it must not outlive the call that received
  // the pointer.
  return cv::Mat(height, width, CV_8UC(channels), const_cast<std::uint8_t*>(buffer));
}

template <typename T>
using HeapArray = std::unique_ptr<T[], decltype(&freeMemory)>;

// `count` must be above zero: calloc may return null for zero, which would pass for a lack of
// memory here. Both callers return early on an empty result.
template <typename T>
HeapArray<T> Allocate(std::size_t count) {
  HeapArray<T> array(static_cast<T*>(std::calloc(count, sizeof(T))), freeMemory);
  if (!array) throw std::bad_alloc();
  return array;
}

}  // namespace

void initNetRectDataMatrix(const std::uint8_t* buffer, std::int32_t length) {
  // emplace destroys the old detector first. When the constructor then throws, the optional stays
  // empty, so a damaged model also ends the use of one that was loaded before.
  Guarded("the detector model cannot be loaded", [&] { detector.emplace(Bytes(buffer, length)); });
}

void initNetClassifyDataMatrix(const std::uint8_t* buffer, std::int32_t length) {
  Guarded("the year-print model cannot be loaded", [&] { classifier.emplace(Bytes(buffer, length)); });
}

void getRectDataMatrixAndPointsClassesScores(const std::uint8_t* buffer, std::int32_t width,
                                             std::int32_t height, std::int32_t channels,
                                             std::int32_t** points, std::int32_t* length,
                                             std::int32_t** classes, float** scores, std::int32_t) {
  if (!points || !length || !classes || !scores) return;
  *length = 0;
  Guarded("detection failed", [&] {
    const cv::Mat image = Image(buffer, width, height, channels);
    if (!detector || image.empty()) return;
    const std::vector<Detection> detections = detector->Detect(image);
    if (detections.empty()) return;

    // The arrays stay owned here until all three are filled, so a failed allocation frees the
    // earlier ones. The caller's pointers are written last, when nothing can throw any more.
    auto corners = Allocate<std::int32_t>(4 * detections.size());
    auto class_ids = Allocate<std::int32_t>(detections.size());
    auto confidences = Allocate<float>(detections.size());
    for (std::size_t index = 0; index < detections.size(); ++index) {
      // The conversion to whole pixels rounds to the nearest, so 10.6 becomes 11. Detection 2
      // fills elements 8 to 11 of the corners.
      const cv::Point top_left = detections[index].box.tl();
      const cv::Point bottom_right = detections[index].box.br();
      std::ranges::copy(std::array{top_left.x, top_left.y, bottom_right.x, bottom_right.y},
                        &corners[4 * index]);
      class_ids[index] = detections[index].class_id;
      confidences[index] = detections[index].score;
    }
    *points = corners.release();
    *classes = class_ids.release();
    *scores = confidences.release();
    *length = static_cast<std::int32_t>(4 * detections.size());
  });
}

void getProbs(const std::uint8_t* buffer, std::int32_t width, std::int32_t height, std::int32_t channels,
              float** probs, std::int32_t* length, std::int32_t yearX, std::int32_t yearY,
              std::int32_t yearWidth, std::int32_t yearHeight) {
  if (!probs || !length) return;
  *length = 0;
  Guarded("classification failed", [&] {
    const cv::Mat image = Image(buffer, width, height, channels);
    if (!classifier || image.empty()) return;
    const std::vector<float> values =
        classifier->Probabilities(image, cv::Rect2d(yearX, yearY, yearWidth, yearHeight));
    if (values.empty()) return;
    auto array = Allocate<float>(values.size());
    std::ranges::copy(values, array.get());
    *probs = array.release();
    *length = static_cast<std::int32_t>(values.size());
  });
}

void getSig(const std::uint8_t* buffer, std::int32_t width, std::int32_t height, std::int32_t channels,
            std::int32_t rectX, std::int32_t rectY, std::int32_t rectWidth, std::int32_t rectHeight,
            float* sigma) {
  if (!sigma) return;
  *sigma = std::numeric_limits<float>::max();
  Guarded("the spread measure failed", [&] {
    const cv::Mat image = Image(buffer, width, height, channels);
    // An unusable image has the size 0 by 0, which leaves an empty region, so it needs no check of
    // its own. The numbers travel as doubles because the sum of a corner and a size can exceed an
    // int.
    const cv::Rect region = Clip(cv::Rect2d(rectX, rectY, rectWidth, rectHeight), image.size());
    if (!region.empty()) *sigma = Spread(image(region));
  });
}

void freeMemory(void* pointer) { std::free(pointer); }
