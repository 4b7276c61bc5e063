#include "training/recognition/true_boxes.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <opencv2/imgproc.hpp>

namespace valmora::training {
namespace {

using specimens::Layout;

// The note lies flat and upright in the middle of the frame.
simulator::Photo FlatPhoto() {
  const simulator::Quad corners{{{140, 60}, {1140, 60}, {1140, 660}, {140, 660}}};
  return {.image = cv::Mat::zeros(simulator::kFrameSize, CV_8UC3),
          .photo_from_note = simulator::Mapping(corners),
          .covered = cv::Mat::zeros(simulator::kFrameSize, CV_8U)};
}

// Covers a part of an element's box: left, top, width and height in fractions of that box.
void Cover(simulator::Photo& photo, const Layout& layout, std::string_view element, cv::Rect2d part) {
  const cv::Rect2d& box = layout.At(element).box;
  const cv::Rect2d in_mm(box.x + part.x * box.width, box.y + part.y * box.height, part.width * box.width,
                         part.height * box.height);
  photo.covered(cv::Rect(photo.photo_from_note(InFractions(in_mm, layout))) &
                cv::Rect({}, photo.covered.size())) = 255;
}

enum class Taught { Not, MayBeFound, MustBeFound };

Taught TaughtAs(const Layout& layout, const simulator::Photo& photo, std::string_view kind) {
  const std::vector<TrueBox> boxes = TaughtBoxes(layout, photo);
  const auto box = std::ranges::find_if(
      boxes, [&](const TrueBox& box) { return kClassNames[static_cast<int>(box.kind)] == kind; });
  if (box == boxes.end()) return Taught::Not;
  return box->must_be_found ? Taught::MustBeFound : Taught::MayBeFound;
}

TEST(TrueBoxes, AHiddenMarkIsTaughtOnlyWhereWhatShowsTellsItsYear) {
  struct Case {
    const char* side;
    const char* element;
    cv::Rect2d covered;  // In fractions of the element's box.
    const char* kind;
    Taught taught;
  };
  using enum Taught;
  const Case cases[] = {
      // Every part of a shield's field tells its year: a shield is taught while most of the field shows.
      {"1000-2010-1", "year_mark", {0, 0.45, 1, 0.1}, "Bnk1000FrontMod10", MustBeFound},
      {"1000-2004-1", "year_mark", {0.8, 0, 0.2, 1}, "Bnk1000FrontMod04", MustBeFound},
      {"50-1997-1", "year_mark", {0, 0.3, 1, 0.4}, "Bnk50FrontMod97", Not},
      {"1000-1997-2", "year_mark", {0.5, 0, 0.5, 1}, "Bnk1000BackMod97", Not},
      // So does every part of the tower.
      {"10-1997-1", "tower", {0, 0.7, 1, 0.3}, "Bnk10FrontTower1", MustBeFound},
      {"10-2004-1", "tower", {0, 0, 1, 0.45}, "Bnk10FrontTower2", Not},
      // The gauge is read from its middle: anything over that unteaches it, and anything over its ends only
      // leaves the detector free to find it or not.
      {"100-1997-2", "gauge", {0.3, 0.45, 0.2, 0.2}, "Bnk100BackMod97", Not},
      {"100-2004-2", "gauge", {0, 0.7, 1, 0.08}, "Bnk100BackMod04", Not},
      {"100-2004-2", "gauge", {0, 0.8, 1, 0.2}, "Bnk100BackMod04", MayBeFound},
      {"100-1997-2", "gauge", {0, 0, 0.5, 0.2}, "Bnk100BackMod97", MayBeFound},
      {"100-2004-2", "gauge", {0, 0, 0, 0}, "Bnk100BackMod04", MustBeFound},
      // Other details are taught as long as most of them shows.
      {"100-1997-2", "year", {0, 0, 0.5, 1}, "Year1", MustBeFound},
      {"100-1997-2", "year", {0, 0, 0.7, 1}, "Year1", Not},
  };
  for (const Case& test : cases) {
    const Layout& layout = specimens::LayoutOf(specimens::ParseNoteSide(test.side).value());
    simulator::Photo photo = FlatPhoto();
    Cover(photo, layout, test.element, test.covered);
    EXPECT_EQ(TaughtAs(layout, photo, test.kind), test.taught) << test.side << ' ' << test.element;
    EXPECT_EQ(HidesADetail(layout, photo), !test.covered.empty()) << test.side << ' ' << test.element;
  }
}

TEST(TrueBoxes, AreInTheDetectorsSquareWhateverTheFramesSize) {
  const Layout& layout = specimens::LayoutOf(specimens::ParseNoteSide("100-1997-2").value());
  const auto boxes_in = [&](cv::Size frame) {
    // The note spans the middle 80 % of the frame's width and of its height.
    const cv::Point2f from(0.1F * frame.width, 0.1F * frame.height),
        to(0.9F * frame.width, 0.9F * frame.height);
    const simulator::Quad corners{{from, {to.x, from.y}, to, {from.x, to.y}}};
    return TaughtBoxes(
        layout, {.image = cv::Mat::zeros(frame, CV_8UC3), .photo_from_note = simulator::Mapping(corners)});
  };
  const std::vector<TrueBox> wide = boxes_in(simulator::kFrameSize);
  for (const cv::Size frame : {cv::Size(640, 640), cv::Size(1920, 864)}) {
    const std::vector<TrueBox> boxes = boxes_in(frame);
    ASSERT_EQ(boxes.size(), wide.size());
    for (std::size_t i = 0; i < boxes.size(); ++i) {
      EXPECT_EQ(boxes[i].kind, wide[i].kind);
      EXPECT_NEAR(boxes[i].box.x, wide[i].box.x, 0.01) << frame;
      EXPECT_NEAR(boxes[i].box.br().y, wide[i].box.br().y, 0.01) << frame;
    }
  }
}

}  // namespace
}  // namespace valmora::training
