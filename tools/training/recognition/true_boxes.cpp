#include "training/recognition/true_boxes.h"

#include "recognition/detection/yolo_detect_result.h"

namespace valmora::training {
namespace {

// The box through the middles of the four edges. Unlike the box around the corners it does not grow with
// roll, so a strip measured from it stays on the note.
cv::Rect2f ThroughEdgeMiddles(const cv::Rect2f& box, const simulator::Mapping& photo_from_note) {
  const cv::Point2f centre = (box.tl() + box.br()) / 2;
  const float left = photo_from_note(cv::Point2f(box.x, centre.y)).x;
  const float right = photo_from_note(cv::Point2f(box.br().x, centre.y)).x;
  const float top = photo_from_note(cv::Point2f(centre.x, box.y)).y;
  const float bottom = photo_from_note(cv::Point2f(centre.x, box.br().y)).y;
  return {cv::Point2f(left, top), cv::Point2f(right, bottom)};
}

cv::Rect2f Scaled(const cv::Rect2d& box, double scale_x, double scale_y) {
  return cv::Rect2d(box.x * scale_x, box.y * scale_y, box.width * scale_x, box.height * scale_y);
}

}  // namespace

bool IsWholeNote(Classes kind) { return kClassNames[static_cast<int>(kind)].ends_with("Full"); }

std::vector<TrueBox> TrueBoxes(const specimens::Layout& layout, const simulator::Mapping& photo_from_note) {
  const cv::Size2d frame = simulator::kFrameSize;
  std::vector<TrueBox> boxes;
  for (const specimens::Element& element : layout.elements) {
    if (element.detector_class.empty()) continue;
    const Classes kind = ClassNamed(element.detector_class).value();
    const cv::Rect2f in_note = Scaled(element.box, 1 / layout.size.width, 1 / layout.size.height);
    const cv::Rect2f in_photo =
        IsWholeNote(kind) ? ThroughEdgeMiddles(in_note, photo_from_note) : photo_from_note(in_note);
    boxes.push_back(
        {kind, Scaled(in_photo, kDetectorFrameSide / frame.width, kDetectorFrameSide / frame.height)});
  }
  return boxes;
}

}  // namespace valmora::training
