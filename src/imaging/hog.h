// HOG detectors with a linear SVM: their ".vect" files and the multi-scale search.
//
// A ".vect" file holds the SVM's weights in OpenCV's descriptor order, optionally followed by its bias,
// as decimal numbers with single spaces between them. The window's size is not in the file.
#pragma once

#include <opencv2/objdetect.hpp>
#include <string>
#include <string_view>
#include <vector>

namespace valmora {

// Throws std::invalid_argument for an empty piece or one that is not a number.
std::vector<float> ParseVect(std::string_view text);
std::string FormatVect(const std::vector<float>& coefficients);

// The defaults are what every packaged detector is trained for.
struct HogGeometry {
  cv::Size window;
  cv::Size block{8, 8};
  cv::Size block_stride{4, 4};
  cv::Size cell{8, 8};
  int bins = 9;
};

// A descriptor without an SVM, which finds nothing.
cv::HOGDescriptor MakeHogDescriptor(const HogGeometry& geometry);

// Throws std::invalid_argument when the text is malformed or its length does not fit the geometry.
cv::HOGDescriptor MakeHogDetector(const HogGeometry& geometry, std::string_view vect_text);

struct HogSearch {
  double hit_threshold = 0;
  double scale_step = 1.05;
  double group_threshold = 2;  // A hit needs more windows than this around it.
  bool meanshift_grouping = false;
};

struct HogHit {
  cv::Rect Rect;
  double Weight = 0;

  bool operator==(const HogHit&) const = default;
};

// The hits in an 8-bit image of one or three channels, in OpenCV's order. An image smaller than the
// window, on which OpenCV would crash, has none.
std::vector<HogHit> SearchHog(const cv::HOGDescriptor& detector, const cv::Mat& image,
                              const HogSearch& search = {});

}  // namespace valmora
