// A ".vect" file is refused, or gives a detector that can search.
#include "fuzz/fuzz.h"
#include "imaging/hog.h"

void valmora::Fuzz(std::string_view bytes) {
  cv::setNumThreads(0);
  cv::HOGDescriptor detector;
  try {
    detector = MakeHogDetector({.window = {8, 8}}, bytes);
  } catch (const std::exception&) {
    return;
  }
  Require(detector.checkDetectorSize(), "the weights fit the window");
  SearchHog(detector, cv::Mat::eye(24, 24, CV_8U) * 255);
}
