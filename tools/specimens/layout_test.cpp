// Walks the detector's rules over the layouts, in the poses that recognition must serve. The cascades
// and the check walk their own chains beside their trainers.
#include "specimens/layout.h"

#include <gtest/gtest.h>

#include <map>
#include <opencv2/imgproc.hpp>
#include <set>

#include "simulator/pose.h"
#include "specimens/render.h"

namespace valmora::specimens {
namespace {

constexpr int kPoses = 1000;
constexpr float kDetectorFrame = 640;
constexpr float kBoxError = 3;  // detector pixels by which a found box may be off
// Fineness of the flat pictures whose grey levels are probed: a side 150 mm wide is painted 750
// pixels wide.
constexpr double kPixelsPerMm = 5;

// A side as the detector sees it in one camera frame.
class Sight {
 public:
  // The layout is kept by reference and must outlive the Sight; those from LayoutOf do.
  Sight(const Layout& layout, int seed) : layout_(layout) {
    // Tenths of a millimetre, because the size is cut to whole numbers here: 150 by 65 mm becomes
    // 1500 by 650.
    const cv::Size proportions(layout.size * 10.0);
    simulator::PoseRange poses = simulator::kRecognitionPoses;
    // The rules below speak of left, right, above and below, which a note on its head would swap.
    poses.upside_down_chance = 0;
    simulator::Quad corners =
        simulator::CornersOf(simulator::RandomPose(poses, proportions, seed), proportions);
    // Width and height are scaled separately, since the detector gets the whole frame squeezed
    // into a square.
    for (cv::Point2f& corner : corners) {
      corner.x *= kDetectorFrame / simulator::kFrameSize.width;
      corner.y *= kDetectorFrame / simulator::kFrameSize.height;
    }
    frame_from_note_ = simulator::Mapping(corners);
  }

  // Where the element lies in detector pixels. The mapping takes fractions of the side, hence the
  // divisions. A name the side lacks throws, through Layout::At.
  cv::Rect2f operator[](const std::string& element_name) const {
    const cv::Rect2d box = layout_.At(element_name).box;
    const auto [width, height] = layout_.size;
    return frame_from_note_(
        cv::Rect2f(box.x / width, box.y / height, box.width / width, box.height / height));
  }

  // The box of a whole side is labelled through the middles of its edges, so a roll does not grow it.
  cv::Rect2f ThroughEdgeMiddles(const std::string& element_name) const {
    const cv::Rect2d box = layout_.At(element_name).box;
    const auto at = [&](double across, double down) {
      return frame_from_note_(cv::Point2f((box.x + across * box.width) / layout_.size.width,
                                          (box.y + down * box.height) / layout_.size.height));
    };
    // Left and right come from the middles of the upright edges, top and bottom from the middles
    // of the level ones.
    return {cv::Point2f(at(0, 0.5).x, at(0.5, 0).y), cv::Point2f(at(1, 0.5).x, at(0.5, 1).y)};
  }

  // The grey level of the flat picture at a point of the frame; -1 off the note.
  int GreyAt(const cv::Mat& grey, cv::Point2f in_frame) const {
    const cv::Point2f in_note = frame_from_note_.Inverse(in_frame);
    // Rounding down, not towards zero, matters just off the left and top edges: -0.2 must give -1,
    // which is off the note, and not pixel 0.
    const cv::Point pixel(cvFloor(in_note.x * grey.cols), cvFloor(in_note.y * grey.rows));
    return cv::Rect({}, grey.size()).contains(pixel) ? grey.at<uchar>(pixel) : -1;
  }

  // The standard deviation of the grey levels in the strip, sampled one detector pixel apart; bare
  // paper gives a low value. Points beyond the note count as -1, so a strip that runs over its
  // edge onto the background scores high.
  double Spread(const cv::Mat& grey, const cv::Rect2f& strip) const {
    const cv::Rect2f seen = strip & cv::Rect2f(0, 0, kDetectorFrame, kDetectorFrame);
    std::vector<double> levels;
    for (float y = seen.y; y < seen.br().y; ++y) {
      for (float x = seen.x; x < seen.br().x; ++x) levels.push_back(GreyAt(grey, {x, y}));
    }
    cv::Scalar mean;
    cv::Scalar deviation;
    cv::meanStdDev(levels, mean, deviation);
    return deviation[0];
  }

 private:
  const Layout& layout_;
  simulator::Mapping frame_from_note_;
};

// Stops at the first failure, so that a broken rule is reported for one pose and not for hundreds.
// Since HasFailure looks at the whole running test, the sides that follow are then not walked
// either.
void InEveryPose(const NoteSide& note, const std::function<void(const Sight&)>& walk) {
  for (int seed = 0; seed < kPoses && !testing::Test::HasFailure(); ++seed) {
    SCOPED_TRACE(note.Text() + " in pose " + std::to_string(seed));
    walk(Sight(LayoutOf(note), seed));
  }
}

// The issues of one note that share the classic design, up to 2010; a later side of the same value
// follows other rules.
std::vector<NoteSide> ClassicSides(int value, int side) {
  std::vector<NoteSide> sides;
  for (const NoteSide& note : AllSides()) {
    if (note.value == value && note.side == side && note.year <= 2010) sides.push_back(note);
  }
  return sides;
}

// The flat side in grey, for GreyAt and Spread. Tests render it once per side, in the capture of
// the lambda, and not again in every pose.
cv::Mat Grey(const NoteSide& note) {
  cv::Mat grey;
  cv::cvtColor(Render(note, cvRound(LayoutOf(note).size.width * kPixelsPerMm)), grey, cv::COLOR_BGR2GRAY);
  return grey;
}

// Compares the left edge, the top edge and the height. The box error is taken off the allowance,
// so that the rule still holds when the detector is slightly off: with an allowance of 15 the
// letter may start less than 12 pixels left of the word.
void ExpectInside(const cv::Rect2f& letter, const cv::Rect2f& word, float allowance) {
  EXPECT_GT(letter.x, word.x - allowance + kBoxError);
  EXPECT_GT(letter.y, word.y - allowance + kBoxError);
  EXPECT_LT(letter.height, word.height + allowance - kBoxError);
}

TEST(Layout, ElementsLieOnTheNoteAndAreFoundByNameOrClass) {
  ASSERT_EQ(AllSides().size(), 46);
  for (const NoteSide& note : AllSides()) {
    const Layout& layout = LayoutOf(note);
    // The margin also serves boxes that end exactly on the edge, because contains() leaves out the
    // right and bottom border of a rectangle.
    const cv::Rect2d sheet(-0.01, -0.01, layout.size.width + 0.02, layout.size.height + 0.02);
    std::set<std::string> names;
    std::set<std::string> classes;
    for (const Element& element : layout.elements) {
      SCOPED_TRACE(note.Text() + " " + element.name);
      EXPECT_TRUE(names.insert(element.name).second);
      // The 500's back of 1997 and 2004 has two round elements, so that one finger does not hide both.
      EXPECT_TRUE(element.detector_class.empty() || element.detector_class == "Bnk500BackCircle" ||
                  classes.insert(element.detector_class).second);
      // A panel may run off the edge, so that its outline does not show there.
      if (element.figure == Figure::Plain) continue;
      EXPECT_TRUE(sheet.contains(element.box.tl()) && sheet.contains(element.box.br()));
    }
    EXPECT_TRUE(names.contains("specimen_mark")) << note.Text();
  }
}

// Each key is value, year and side, where 1 is the front and 2 the back. The lists name classes
// that must be present; a side may carry more.
TEST(Layout, SidesCarryWhatTheirRulesRequire) {
  const std::map<std::string, std::vector<std::string>> required = {
      {"5-1997-1", {"Bnk5FrontFull", "Bnk5FrontNum"}},
      {"5-1997-2", {"Bnk5BackFull", "Bnk5BackNum", "WordLey"}},
      {"10-1997-1", {"Bnk10FrontFull", "Bnk10FrontNum", "Bnk10FrontTower1"}},
      {"10-2004-1", {"Bnk10FrontTower2"}},
      {"50-2004-1", {"Bnk50FrontNum", "Bnk50FrontMod04", "R_Word1", "RubWord1", "TvrWord1"}},
      {"100-1997-2", {"Bnk100BackFull", "Bnk100BackNum", "Bnk100BackMod97", "Year1"}},
      {"200-2017-1", {"Bnk200FrontFull", "R_Word2", "RubWord2", "TvrWord2"}},
      {"500-2004-2", {"Bnk500BackCircle", "Bnk500BackNum", "WordLey", "Year1"}},
      {"1000-2010-1", {"Bnk1000FrontMod10", "TvrR", "U"}},
      {"1000-2004-2", {"Bnk1000BackMod04", "T", "Year1"}},
      {"2000-2017-2", {"Bnk2000BackFull", "Year2"}},
      {"5000-1997-1", {"Bnk5000FrontMod97", "Herb"}},
      {"5000-2010-2", {"Bnk5000BackFull", "Bnk5000BackMod10", "Syach"}},
      {"5000-2023-1", {"Bnk5000Front23Full", "TvrWord2", "B_New", "L_New"}},
      {"5000-2023-2", {"Bnk5000Back23Full", "Year23"}},
  };
  for (const auto& [note, classes] : required) {
    for (const std::string& wanted : classes) {
      EXPECT_GE(std::ranges::count(LayoutOf(*ParseNoteSide(note)).elements, wanted, &Element::detector_class),
                1)
          << note << " " << wanted;
    }
  }
  // The 500's back of 2010 is told from the earlier issues by having no circle, so one added there
  // would spoil the difference.
  EXPECT_EQ(LayoutOf({500, 2010, kBack}).Find("circle"), nullptr);
}

// The letter must be found within its word in every pose. The sides of 2023 get a tighter
// allowance and must also show their three letters in order from left to right.
TEST(Layout, LettersStayInsideTheirWords) {
  for (const NoteSide& note : AllSides()) {
    // On an upright note the lettering runs upwards, and these comparisons of left and top edges
    // do not fit it.
    if (LayoutOf(note).upright) continue;
    InEveryPose(note, [&](const Sight& sight) {
      ExpectInside(sight["letter_r"], sight["rub_field"], note.year == 2023 ? 5 : 15);
      if (LayoutOf(note).Find("tvr_r")) ExpectInside(sight["tvr_r"], sight["tvr_word"], 15);
      if (note.year != 2023) return;
      EXPECT_LT(sight["letter_r"].x + kBoxError, sight["letter_b"].x);
      EXPECT_LT(sight["letter_b"].x + kBoxError, sight["letter_l"].x);
    });
  }
}

// With a sign of -1 the distance runs from the word's right edge to the numeral's left edge; with
// 1 the word's width is added to the distance between the left edges. For a word at 200, 40 wide,
// and a numeral at 300 that gives 60 or 140. The box error is added to the least distance, so the
// 50 needs more than 48.
TEST(Layout, NumeralsOfTheBacksKeepTheirDistanceFromTheWord) {
  const struct {
    int value;
    const char* word;
    float width_sign;
    float least;
  } rules[] = {{5, "ley_field", 1, 70},
               {10, "ley_field", 1, 50},
               {50, "rub_field", -1, 45},
               {100, "rub_field", 1, 80},
               {500, "ley_field", -1, 40}};
  for (const auto& rule : rules) {
    for (const NoteSide& note : ClassicSides(rule.value, kBack)) {
      InEveryPose(note, [&](const Sight& sight) {
        const cv::Rect2f word = sight[rule.word];
        EXPECT_GT(sight["numeral"].x - word.x + rule.width_sign * word.width, rule.least + kBoxError);
      });
    }
  }
}

// The initial may start less than 67 pixels left of the ending, and may stick out above or below
// it by less than 12.
TEST(Layout, TheInitialOfThe500BackStaysNearItsEnding) {
  InEveryPose({500, 1997, kBack}, [](const Sight& sight) {
    const cv::Rect2f initial = sight["letter_r"];
    const cv::Rect2f ending = sight["ley_field"];
    EXPECT_GT(initial.x, ending.x - 70 + kBoxError);
    EXPECT_GT(initial.y, ending.y - 15 + kBoxError);
    EXPECT_LT(initial.br().y, ending.br().y + 15 - kBoxError);
  });
}

TEST(Layout, StripsThatMustBeFreeOfPrintAreBare) {
  for (const NoteSide& note : ClassicSides(5000, kFront)) {
    InEveryPose(note, [grey = Grey(note)](const Sight& sight) {
      const cv::Rect2f arms = sight["arms_label"];
      // The strip is 11 pixels wide and ends one pixel short of the box, so that the print of the
      // arms does not count.
      EXPECT_LT(sight.Spread(grey, {arms.x - 12, arms.y, 11, arms.height}), 5);
    });
  }
  InEveryPose({2000, 2017, kBack}, [grey = Grey({2000, 2017, kBack})](const Sight& sight) {
    const cv::Rect2f word = sight["rub_field"];
    // A band as wide as the word, from 2 to 15 pixels below it.
    EXPECT_LT(sight.Spread(grey, {word.x, word.br().y + 2, word.width, 13}), 10);
  });
  for (const NoteSide& note : ClassicSides(5000, kBack)) {
    InEveryPose(note, [grey = Grey(note)](const Sight& sight) {
      const cv::Rect2f print = sight.ThroughEdgeMiddles("whole_side");
      // The strip reaches from 90 to 15 pixels left of the box and from 120 below its top to 30
      // above its bottom. With the box at 130 it covers 40 to 115; nearer the frame's edge it
      // starts at 0 and keeps its width of 75.
      EXPECT_LT(sight.Spread(grey, {std::max(print.x - 90, 0.0f), print.y + 120, 75, print.height - 150}), 8);
    });
  }
}

// Divides the grey below the gauge's middle by the grey above it. The 1997 gauge is dark above,
// which lifts the ratio over 1.2; the later ones are dark below and stay under 1. Shifting the
// centre by 3 pixels both ways moves the lower probe between 2 and 8 pixels below the true middle
// and the upper one between 6 and 12 above, and the answer must not change.
TEST(Layout, TheGaugeOfThe100BackTellsTheYearEvenOffCentre) {
  for (const NoteSide& note : ClassicSides(100, kBack)) {
    InEveryPose(note, [&, grey = Grey(note)](const Sight& sight) {
      const cv::Rect2f mark = sight["year_mark"];
      for (const float error : {-kBoxError, kBoxError}) {
        const cv::Point2f centre = (mark.tl() + mark.br()) / 2 + cv::Point2f(error, error);
        // The factor 1.0 keeps the division from being done in whole numbers, where 130 / 100
        // would give 1 and fail the test against 1.2.
        const double ratio = 1.0 * sight.GreyAt(grey, centre + cv::Point2f(-1, 5)) /
                             sight.GreyAt(grey, centre + cv::Point2f(-1, -9));
        EXPECT_TRUE(note.year == 1997 ? ratio > 1.2 : ratio < 1) << ratio;
      }
    });
  }
}

}  // namespace
}  // namespace valmora::specimens
