/*
 * Places a note on the check's frame for a value and view, and photographs it with the colour
 * channels reordered from OpenCV's BGR to RGB; the conversion happens in place and leaves the
 * photo's mapping as it was.
 */
#include "training/check/photos.h"

#include <algorithm>
#include <opencv2/imgproc.hpp>

namespace valmora::training {

simulator::Shot ShotOf(int value, specimens::View view, const simulator::Conditions& conditions,
                       simulator::Seed seed, double sloppiness) {
  simulator::Quad frame;
  std::ranges::copy(specimens::CheckPhotoCorners(value, view), frame.begin());
  return CheckShot(frame, conditions, seed, sloppiness);
}

simulator::Photo RgbPhoto(const simulator::Print& print, const simulator::Shot& shot) {
  simulator::Photo photo = Photograph(print, shot);
  cv::cvtColor(photo.image, photo.image, cv::COLOR_BGR2RGB);
  return photo;
}

}  // namespace valmora::training
