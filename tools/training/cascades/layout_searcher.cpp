/*
 * Runs the cascades' searches with known answers: the image is prepared as a detector asks, but
 * the hit comes from the answer function, which is told where the window truly lies. Each kind of
 * search ends in Hits, which gets that place from TrueBox and converts it to the pixels of the
 * searched image. The hits then return through the cascades' own conversions.
 */
#include "training/cascades/layout_searcher.h"

#include "training/cascades/windows.h"

namespace valmora::training {

CascadeDetectorResult LayoutSearcher::Search(const CascadeDetector& detector, const cv::Mat& frame) {
  const auto prepared = detector.GetTransformMat(frame);
  if (!prepared) return {};
  return {detector.Cascade, frame,
          CascadeDetector::GetCascadeResultInOrigSize(
              Hits(*detector.Cascade, {prepared->TransformMat, prepared->CropRect}), prepared->CropRect,
              prepared->ScaledCf)};
}

MultipleCascadeDetectorResult LayoutSearcher::SearchAll(const MultipleCascadeDetector& detector,
                                                        const cv::Mat& frame) {
  MultipleCascadeDetectorResult result;
  // The copy carries the settings that the cascades share, so only the cascade is swapped for each
  // search.
  CascadeDetector single = detector;
  for (Cascade* cascade : detector.Cascades) {
    single.Cascade = cascade;
    result.CascadeDetectorResults.push_back(Search(single, frame));
  }
  return result;
}

DetectorResult LayoutSearcher::SearchOnce(HogCascade& cascade, const Cutout& image) {
  return cascade.ResultOf(Hits(cascade, {cascade.PlaneOf(image.pixels), image.place}),
                          {{}, image.pixels.size()});
}

cv::Rect2d LayoutSearcher::TrueBox(const HogSettings& cascade) const {
  const CascadeWindow& window = WindowOf(cascade.CascadePath);
  const cv::Rect2d box = window.box(layout_, cascade.WinSize);
  const auto in_frame = [&](double across, double down) {
    return cv::Point2d(frame_from_note_(cv::Point2d((box.x + across * box.width) / layout_.size.width,
                                                    (box.y + down * box.height) / layout_.size.height)));
  };
  const auto [x, y] = window.pivot;
  // The size keeps the window's proportions and takes its scale from the two projected lines
  // through the pivot. If those of a 20 x 10 mm box measure 100 and 50 pixels, the scale is 150 /
  // 30 = 5 and the box becomes 100 x 50, however the note is turned.
  const double half_perimeter =
      cv::norm(in_frame(1, y) - in_frame(0, y)) + cv::norm(in_frame(x, 1) - in_frame(x, 0));
  const cv::Size2d size = box.size() * (half_perimeter / (box.width + box.height));
  return {in_frame(x, y) - cv::Point2d(x * size.width, y * size.height), size};
}

std::vector<HogHit> LayoutSearcher::Hits(const HogSettings& cascade, const Cutout& image) const {
  KnownSearch search{cascade, image.pixels};
  if (WindowOf(cascade.CascadePath).IsOn(layout_.note)) {
    const cv::Rect2d box = TrueBox(cascade) - image.place.tl();
    const double across = image.pixels.cols / image.place.width;
    const double down = image.pixels.rows / image.place.height;
    // A place 200 pixels wide held in 100 columns gives a factor of 0.5, so a box 40 pixels from
    // its left edge starts at column 20.
    search.target = {box.x * across, box.y * down, box.width * across, box.height * down};
  }
  if (const auto hit = answer_(search)) return {*hit};
  return {};
}

}  // namespace valmora::training
