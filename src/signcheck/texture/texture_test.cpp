/*
 * Checks the texture measurements against values that can be worked out by hand. Synthetic images
 * such as seeded noise, cosine stripes, a brightness ramp and drawn rings go through the
 * transform, the statistics, the tiling and the contour counts. Noise repeats for a given seed, so
 * a vector's slices can be compared with separately computed statistics.
 */
#include <gmock/gmock.h>

#include <opencv2/imgproc.hpp>

#include "signcheck/texture/atom_code.h"
#include "signcheck/texture/pattern_calculator.h"
#include "signcheck/texture/wave_atom.h"
#include "signcheck/texture/wave_atom_windows.h"

namespace valmora::SignCheckVq {
namespace {

using testing::Each;
using testing::ElementsAre;
using testing::ElementsAreArray;
using testing::IsNan;

cv::Mat1b Noise(int seed) {
  cv::Mat1b square(AtomCode::kSide, AtomCode::kSide);
  cv::RNG(seed).fill(square, cv::RNG::UNIFORM, 0, 256);
  return square;
}

TEST(WaveAtomTransform, IsRealAndKeepsTheEnergyOfTheImage) {
  const cv::Mat1b square = Noise(1);
  double energy = 0;
  double largest_imaginary = 0;
  std::array<int, 4> cells{};
  for (const std::vector<CellGrid>& family : AtomCode::Calc(square)) {
    for (std::size_t scale = 0; scale < family.size(); ++scale) {
      for (const ComplexMatrix& cell : family[scale].Values) {
        cells.at(scale) += !cell.Values.empty();
        for (const ComplexValue& value : cell.Values) {
          energy += double{value.Real} * value.Real;
          largest_imaginary = std::max<double>(largest_imaginary, std::abs(value.Complex));
        }
      }
    }
  }
  // Counted over both families. At scale 3, five of the six cells along an axis are used, and a
  // cell is empty where both its indices are unused: 36 - 1 = 35 for each family, 70 together.
  // Scale 4 uses five of eight: 64 - 9 = 55, so 110.
  EXPECT_THAT(cells, ElementsAre(8, 6, 70, 110));
  // The squared norm is divided by 255 * 255 because the coefficients belong to brightness on a
  // scale from 0 to 1.
  EXPECT_NEAR(energy / (cv::norm(square, cv::NORM_L2SQR) / (255 * 255)), 1, 1e-6);
  EXPECT_LT(largest_imaginary, 1e-4);

  // One call fails on its type, the other on a highest frequency below 16.
  EXPECT_FALSE(FWA2::fwa2(cv::Mat1d::zeros(128, 128), "orthobasis", "p"));
  EXPECT_FALSE(FREQ_PAT::freq_pat(8, "p"));
}

TEST(WaveAtom, StatisticsAnswerAtTheScaleOfTheStripesAndAreDividedByCells) {
  cv::Mat1b stripes(AtomCode::kSide, AtomCode::kSide);
  for (int x = 0; x < stripes.cols; ++x)
    stripes.col(x) = 128 + 102 * std::cos(CV_2PI * 13 * x / stripes.cols);
  // The amplitude is 102 / 255 = 0.4, and a cosine's mean square is half its amplitude squared.
  // That gives 0.08 for each of the 16384 pixels, about 1311, or 18.7 for each of the 70 cells at
  // scale 3.
  const double energy = 0.4 * 0.4 / 2 * static_cast<double>(stripes.total());
  EXPECT_NEAR(WaveAtom::GetWaveAtomRezForMat(stripes, 3)[1], energy / 70, 0.2);
  // Frequency 13 lies outside scale 2, whose outermost window ends at 5.33.
  EXPECT_NEAR(WaveAtom::GetWaveAtomRezForMat(stripes, 2)[1], 0, 0.01);
}

TEST(WaveAtom, TheVectorTakesEachFieldAtItsScale) {
  FindResult result;
  result.FieldMatsSquare = {Noise(1), cv::Mat(), Noise(3)};
  const std::vector<double> vector = WaveAtom::GetWaveAtomVector("2000Front", result);
  ASSERT_EQ(vector.size(), 15U);
  const auto field = [&](int index) { return std::vector(&vector[5 * index], &vector[5 * index] + 5); };
  EXPECT_THAT(field(0), ElementsAreArray(WaveAtom::GetWaveAtomRezForMat(Noise(1), 3)));
  EXPECT_THAT(field(1), Each(IsNan())) << "a failed field must not pass for a measurement";
  EXPECT_THAT(field(2), ElementsAreArray(WaveAtom::GetWaveAtomRezForMat(Noise(3), 2)));

  EXPECT_TRUE(WaveAtom::GetWaveAtomVector("500Front", result).empty());
  // With two squares left, the third lookup throws before a thread is started.
  result.FieldMatsSquare.pop_back();
  EXPECT_THROW(WaveAtom::GetWaveAtomVector("2000Front", result), std::out_of_range);
}

TEST(AtomCode, TilesTheFieldInMirroredStripsAroundMiddleGrey) {
  cv::Mat3b field(40, 300);
  for (int y = 0; y < field.rows; ++y) field.row(y) = cv::Vec3b::all(10 + 2 * y);
  const cv::Mat1b square = AtomCode::GetMatForAtom(field);
  ASSERT_EQ(square.size(), cv::Size(128, 128));
  EXPECT_NEAR(cv::mean(square)[0], 128, 0.5);
  EXPECT_LT(square(0, 5), square(16, 5));
  // Shrunk from 300 to 128 wide, the field is 40 * 128 / 300, or 17 rows high. Rows 17 to 33
  // mirror rows 0 to 16, and row 34 starts the pattern again.
  for (int row = 0; row < 17; ++row) {
    EXPECT_EQ(square(33 - row, 5), square(row, 5));
    EXPECT_EQ(square(34 + row, 5), square(row, 5));
  }
  EXPECT_EQ(cv::norm(AtomCode::GetMatForAtom(field.t()), square.t()), 0);
  EXPECT_ANY_THROW(AtomCode::GetMatForAtom(cv::Mat3b::zeros(1, 256)));
}

TEST(PatternCalculator, CountsNestedContoursAndMeasuresTheOuterOnes) {
  // Two dark rings on white: the ground, its two holes, and an island in each.
  cv::Mat1b square(128, 128, 200);
  for (const int x : {32, 96}) cv::circle(square, {x, 64}, 12, 40, 2);
  const PatternCalculator::FieldVector values = PatternCalculator::GetVectorForField(square, 27);
  EXPECT_THAT(std::vector(values.begin(), values.begin() + 5), ElementsAre(5, 3, 2, 0, 0));
  const double hole = CV_PI * 54 * 54;
  // The mean is taken over the ground and the two holes, (261121 + 2 * 9161) / 3, or about 93148.
  // The islands do not enter it.
  EXPECT_NEAR(values[5], (511 * 511 + 2 * hole) / 3, 600);
  EXPECT_DOUBLE_EQ(values[13], 3 * values[7]);
  EXPECT_NEAR(values[14], 0.965, 0.01);

  EXPECT_EQ(PatternCalculator::GetCircleSize({{}, {10, 30}, 90}), cv::Size2f(30, 10));
  // At exactly 45 degrees neither axis is nearer the horizontal, and the size stays as it was.
  EXPECT_EQ(PatternCalculator::GetCircleSize({{}, {10, 30}, 45}), cv::Size2f(10, 30));
  // The square root of 2 / 3. Dividing by one less than the count would give 1.
  EXPECT_NEAR(PatternCalculator::GetDelta({1, 2, 3}), 0.8165, 1e-4);
}

}  // namespace
}  // namespace valmora::SignCheckVq
