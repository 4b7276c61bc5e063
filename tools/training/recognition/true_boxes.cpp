#include "training/recognition/true_boxes.h"

#include <algorithm>

#include "recognition/detection/yolo_detect_result.h"

namespace valmora::training {
namespace {

using specimens::Element;
using specimens::Layout;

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

// Shares of a box that occluders hide: most of it, and some of it.
constexpr double kMost = 0.6;
constexpr double kSome = 0.15;

// The share of a box of the note that occluders hide.
double HiddenShare(const cv::Rect2d& box_in_mm, const Layout& layout, const simulator::Photo& photo) {
  return simulator::CoveredShare(photo, InFractions(box_in_mm, layout));
}

bool IsShield(const Element& element) { return element.badge == specimens::Badge::Shield; }

bool IsGauge(const Element& element) { return element.detector_class.starts_with("Bnk100BackMod"); }

// More of a box than the odd pixel at its edge.
constexpr double kAnything = 0.02;

// The middle of the gauge, which holds the patches that its year is read from in every frame where the rules
// may read it, with room for a box that is found a little off.
cv::Rect2d ReadMiddle(const cv::Rect2d& gauge) {
  return {gauge.x, gauge.y + 0.25 * gauge.height, gauge.width, 0.5 * gauge.height};
}

// A gauge hidden at its ends only tells its year, but the box found from the part in sight may have its
// middle off the patches: it is taught where it lies, not that it must be found.
bool MustBeFound(const Element& element, const Layout& layout, const simulator::Photo& photo) {
  return !IsGauge(element) || HiddenShare(element.box, layout, photo) <= kAnything;
}

// Every part of a shield's field shows which way its slots lean, and so its year: a shield is taught while
// most of its field is in sight, whatever lies over its rim.
bool ShowsItsField(const Element& element, const Layout& layout, const simulator::Photo& photo) {
  const cv::Rect2d& box = element.box;
  const cv::Rect2d field(box.x + 0.2 * box.width, box.y + 0.16 * box.height, 0.6 * box.width,
                         0.62 * box.height);
  return HiddenShare(field, layout, photo) < 1 - kMost;
}

// Whether occluders hide a detail for the most part, or a year mark in some part: a mark that shows less than
// the whole of itself must not be taken for another year's.
bool IsHidden(const Element& element, const Layout& layout, const simulator::Photo& photo) {
  const std::string& kind = element.detector_class;
  // The round element of the 500's back stands for its first two issues, whose rings then tell the year:
  // it is taught wherever it lies, hidden or not, so that a hidden one is not taken for the third issue.
  if (kind == "Bnk500BackCircle") return false;
  // The gauge of the 100 is read from two patches about the middle of the box that the detector finds: where
  // anything lies over that middle, the gauge tells nothing.
  if (IsGauge(element)) return HiddenShare(ReadMiddle(element.box), layout, photo) > kAnything;
  if (IsShield(element)) return !ShowsItsField(element, layout, photo);
  // Every part of the tower shows its year, in the slots of its body, its banner or its sign: a tower is
  // taught while most of it is in sight.
  if (element.name == "tower") return HiddenShare(element.box, layout, photo) >= 1 - kMost;
  const bool is_mark = kind.find("Mod") != std::string::npos;
  if (HiddenShare(element.box, layout, photo) > (is_mark ? kSome : kMost)) return true;
  // Where the first issue's plate has its bar and the second's its rhomb: a plate whose bar's place is hidden
  // tells neither.
  const cv::Rect2d bar(35, 23.5, 13.5, 4);
  return element.name == "year_mark" && layout.Find("plate_field") && !layout.Find("plate_wings") &&
         HiddenShare(bar, layout, photo) > kSome;
}

}  // namespace

bool IsWholeNote(Classes kind) { return kClassNames[static_cast<int>(kind)].ends_with("Full"); }

bool IsDetail(const Element& element) {
  return !element.detector_class.empty() && !IsWholeNote(ClassNamed(element.detector_class).value());
}

std::vector<TrueBox> TrueBoxes(const specimens::Layout& layout, const simulator::Mapping& photo_from_note,
                               cv::Size frame_size) {
  const cv::Size2d frame = frame_size;
  std::vector<TrueBox> boxes;
  for (const specimens::Element& element : layout.elements) {
    if (element.detector_class.empty()) continue;
    const Classes kind = ClassNamed(element.detector_class).value();
    const cv::Rect2f in_note = InFractions(element.box, layout);
    const cv::Rect2f in_photo =
        IsWholeNote(kind) ? ThroughEdgeMiddles(in_note, photo_from_note) : photo_from_note(in_note);
    boxes.push_back(
        {kind, Scaled(in_photo, kDetectorFrameSide / frame.width, kDetectorFrameSide / frame.height)});
  }
  return boxes;
}

std::vector<TrueBox> TaughtBoxes(const Layout& layout, const simulator::Photo& photo) {
  std::vector<TrueBox> boxes = TrueBoxes(layout, photo.photo_from_note, photo.image.size());
  if (photo.covered.empty()) return boxes;
  std::vector<TrueBox> seen;
  auto box = boxes.begin();
  for (const Element& element : layout.elements) {
    if (element.detector_class.empty()) continue;
    if (IsWholeNote(box->kind) || !IsHidden(element, layout, photo)) {
      seen.push_back(*box);
      seen.back().must_be_found = MustBeFound(element, layout, photo);
    }
    ++box;
  }
  return seen;
}

bool HidesADetail(const Layout& layout, const simulator::Photo& photo) {
  return !photo.covered.empty() && std::ranges::any_of(layout.elements, [&](const Element& element) {
    return IsDetail(element) && HiddenShare(element.box, layout, photo) > 0;
  });
}

}  // namespace valmora::training
