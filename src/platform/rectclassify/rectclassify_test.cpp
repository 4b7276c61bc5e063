/*
 * Runs the C interface on synthetic pictures with the packaged models. Small helpers turn the raw
 * calls into plain values and free the arrays they get, and the tests check the spread measure,
 * the clipping of regions and the handling of damaged models. A loaded model stays in the library
 * for the whole process, so one test's init call also affects tests that run after it.
 */
#include "platform/rectclassify/rectclassify.h"

#include <gmock/gmock.h>

#include <climits>
#include <fstream>
#include <numeric>
#include <opencv2/imgproc.hpp>

#include "platform/base/folders.h"

namespace valmora {
namespace {

std::vector<std::uint8_t> Model(const char* name) {
  std::ifstream file(Folders::Packaged() / "Models" / name, std::ios::binary);
  return {std::istreambuf_iterator<char>(file), {}};
}

float Sigma(const cv::Mat& image, const cv::Rect& region) {
  float sigma = 0;
  getSig(image.data, image.cols, image.rows, image.channels(), region.x, region.y, region.width,
         region.height, &sigma);
  return sigma;
}

std::vector<float> Probabilities(const cv::Mat& image, const cv::Rect& region) {
  float* probs = nullptr;
  std::int32_t length = 0;
  getProbs(image.data, image.cols, image.rows, image.channels(), &probs, &length, region.x, region.y,
           region.width, region.height);
  // Without a result `probs` is still null and `length` is 0, which makes an empty vector.
  std::vector<float> values(probs, probs + length);
  freeMemory(probs);
  return values;
}

int DetectionCount(const cv::Mat& image) {
  std::int32_t* points = nullptr;
  std::int32_t* classes = nullptr;
  float* scores = nullptr;
  std::int32_t length = 0;
  getRectDataMatrixAndPointsClassesScores(image.data, image.cols, image.rows, image.channels(), &points,
                                          &length, &classes, &scores, 0);
  for (void* array : std::initializer_list<void*>{points, classes, scores}) freeMemory(array);
  return length / 4;
}

TEST(RectClassify, SpreadTellsPrintFromUnevenlyLitPaper) {
  cv::Mat paper(200, 400, CV_8UC3);
  // Brightness climbs one level every four columns, from 125 to 214 within the strip. A single
  // deviation over the strip would be about 26, but a tile of 16 or 17 columns spans only four or
  // five levels, hence the limit of 2 below.
  for (int column = 0; column < paper.cols; ++column) paper.col(column) = cv::Scalar::all(120 + column / 4);
  const cv::Rect strip(20, 80, 360, 40);
  EXPECT_LT(Sigma(paper, strip), 2);
  cv::putText(paper, "NOT MONEY", {100, 112}, cv::FONT_HERSHEY_SIMPLEX, 1, cv::Scalar::all(30), 2);
  EXPECT_GT(Sigma(paper, strip), 25);
}

TEST(RectClassify, RegionsAreClippedToTheImage) {
  const auto model = Model("cls_new.onnx");
  initNetClassifyDataMatrix(model.data(), model.size());
  for (const int channels : {1, 3, 4}) {
    const cv::Mat paper(640, 640, CV_8UC(channels), cv::Scalar::all(200));
    // What stays inside is 40 by 25 pixels, a single pixel, and 40 by 40 pixels with a far edge
    // beyond the int range. In a 640 by 640 image detector pixels equal image pixels, so both
    // calls can take the same numbers.
    for (const cv::Rect& partly :
         {cv::Rect(-20, -5, 60, 30), {639, 639, 60, 30}, {600, 600, INT_MAX, INT_MAX}}) {
      SCOPED_TRACE(partly);
      EXPECT_EQ(Sigma(paper, partly), 0);
      const std::vector<float> probabilities = Probabilities(paper, partly);
      ASSERT_EQ(probabilities.size(), 4u);
      EXPECT_NEAR(std::reduce(probabilities.begin(), probabilities.end()), 1, 1e-4);
      EXPECT_LT(probabilities[2] + probabilities[3], 0.5) << "blank paper is no true year";
    }
    // In turn: touching the right edge, touching the left edge, without width, with negative
    // sizes, and at the ends of the int range.
    for (const cv::Rect& outside : {cv::Rect(640, 0, 60, 30),
                                    {-60, 0, 60, 30},
                                    {10, 10, 0, 30},
                                    {90, 90, -20, -20},
                                    {INT_MIN, INT_MAX, 9, 9}}) {
      SCOPED_TRACE(outside);
      // 8-bit levels cannot deviate by more than 127.5, so only the no-result value passes.
      EXPECT_GT(Sigma(paper, outside), 255);
      EXPECT_THAT(Probabilities(paper, outside), testing::IsEmpty());
    }
  }
}

TEST(RectClassify, DamagedModelIsReportedOnceAndFindsNothing) {
  const auto model = Model("best.onnx");
  const cv::Mat frame(640, 640, CV_8UC3, cv::Scalar::all(90));
  for (const std::size_t length : {std::size_t{0}, std::size_t{100}, model.size() / 2}) {
    testing::internal::CaptureStderr();
    initNetRectDataMatrix(model.data(), length);
    EXPECT_EQ(DetectionCount(frame) + DetectionCount(frame), 0);
    // The pattern has to match the whole text and allows one line break, so it also proves that
    // the two detection calls print nothing.
    EXPECT_THAT(testing::internal::GetCapturedStderr(),
                testing::MatchesRegex("librectclassify: the detector model cannot be loaded: [^\n]*\n"));
  }
  // A sound model of the wrong kind.
  initNetClassifyDataMatrix(model.data(), model.size());
  EXPECT_THAT(Probabilities(frame, {10, 10, 60, 30}), testing::IsEmpty());
}

}  // namespace
}  // namespace valmora
