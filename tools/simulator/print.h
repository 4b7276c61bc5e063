// A flat picture of a note, ready to be photographed many times.
#pragma once

#include <memory>
#include <opencv2/core.hpp>

namespace valmora::simulator {

// Keeps the reduced sizes that photos have needed, so hold on to it. Cheap to copy, safe to share between
// threads.
class Print {
 public:
  // 8-bit BGR, or BGRA for a note with a clear window. The pixels are shared, not copied.
  Print(cv::Mat picture);  // NOLINT(google-explicit-constructor)

  const cv::Mat& Picture() const;
  cv::Size Size() const { return Picture().size(); }

  // The smallest kept size that is at least `width` wide, or the picture itself.
  const cv::Mat& AtLeast(double width) const;

 private:
  struct Levels;
  std::shared_ptr<Levels> levels_;
};

}  // namespace valmora::simulator
