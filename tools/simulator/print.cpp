/*
 * Hands out one picture at twelve sizes. A reduced size is made when AtLeast first needs it, and
 * copies of a Print share it.
 */
#include "simulator/print.h"

#include <array>
#include <mutex>
#include <opencv2/imgproc.hpp>

namespace valmora::simulator {
namespace {

constexpr int kLevelsPerOctave = 2;
constexpr int kLevelCount = 6 * kLevelsPerOctave;

}  // namespace

struct Print::Levels {
  std::array<cv::Mat, kLevelCount> pictures;
  std::array<std::once_flag, kLevelCount> made;
};

Print::Print(cv::Mat picture) : levels_(std::make_shared<Levels>()) {
  CV_Assert(!picture.empty() && (picture.type() == CV_8UC3 || picture.type() == CV_8UC4));
  levels_->pictures[0] = std::move(picture);
}

const cv::Mat& Print::Picture() const { return levels_->pictures[0]; }

const cv::Mat& Print::AtLeast(double width) const {
  // For a picture 3000 wide and a width of 1000, 2 * log2(3) = 3.17 gives level 3, which is 1061
  // wide; level 4 would have only 750.
  const int level = std::min(cvFloor(kLevelsPerOctave * std::log2(Size().width / width)), kLevelCount - 1);
  if (level <= 0) return Picture();
  // Other threads that want this level wait here until it is made.
  std::call_once(levels_->made[level], [&] {
    const double factor = std::exp2(-1.0 * level / kLevelsPerOctave);
    const cv::Size size(cvCeil(Size().width * factor), cvCeil(Size().height * factor));
    cv::resize(Picture(), levels_->pictures[level], size, 0, 0, cv::INTER_AREA);
  });
  return levels_->pictures[level];
}

}  // namespace valmora::simulator
