// The rule sets on photos of the specimens, with the boxes that a perfect detector would give.

#include <gmock/gmock.h>

#include <opencv2/imgproc.hpp>

#include "recognition/detection/banknote_detect.h"
#include "recognition/driver/image_targets.h"
#include "simulator/camera.h"
#include "specimens/render.h"
#include "training/recognition/true_boxes.h"

namespace valmora {
namespace {

using enum Classes;

// Text of NothingFound(), which answers for a missing class and, in the cases below that don't
// name another reason, also for a score under its limit.
constexpr const char* kNothing = "Detect result is empty";
constexpr const char* kWeakLetter = "R conf less then set value";

const specimens::Layout& LayoutOf(const std::string& side) {
  return specimens::LayoutOf(specimens::ParseNoteSide(side).value());
}

// One photo of a specimen as the rules receive it. A test starts from a view that passes, changes
// one box, score, class or patch of the frame, and asks Answer() again. Nothing is cached, so each
// change counts from the next call on.
struct View {
  LibARTarget target;
  cv::Mat frame;  // BGR
  YoloDetectResult found;

  View(const specimens::Layout& layout, const simulator::Print& print, const simulator::Pose& pose) {
    const Banknote note = NoteOfTarget(layout.note.Text());
    target = {note.Nominal, note.Modification, note.Side};
    const simulator::Photo photo = Photograph(print, {.corners = CornersOf(pose, print.Size())});
    frame = photo.image;
    // A score of 1 clears every limit, so an untouched view fails only for its geometry or its
    // pixels.
    for (const training::TrueBox& box : training::TrueBoxes(layout, photo.photo_from_note))
      found.Add(box.kind, box.box, 1);
  }
  explicit View(const specimens::Layout& layout) : View(layout, specimens::Render(layout, 1100), {}) {}

  // The reference points into `found`, so an assignment moves the very box that the rules will
  // read.
  cv::Rect& Box(Classes kind) { return found.Rects.at(found.IndexOf(kind)); }
  float& Score(Classes kind) { return found.Scores.at(found.IndexOf(kind)); }
  // The entry is relabelled, not erased, so that the parallel lists of classes, boxes and scores
  // keep the same indices.
  void Remove(Classes kind) { found.ClassesList.at(found.IndexOf(kind)) = Eto; }

  // Hatches a region given in detector pixels.
  void PrintOver(const cv::Rect& region) {
    // Rows are scaled by the real frame height, columns by a fixed 2, which fits a frame 1280
    // pixels wide. Thin black lines with paper between them give the region a large spread; the
    // inside of a solid block would have none and could pass as plain.
    const double scale_y = frame.rows / 640.0;
    for (int x = 2 * region.x; x < 2 * region.br().x; x += 4) {
      cv::line(frame, cv::Point(x, region.y * scale_y), cv::Point(x, region.br().y * scale_y), {});
    }
  }

  BanknoteDetectResult Result() const {
    // Built on the first call and then shared by all views, as the tests ask for a great many
    // answers.
    static BanknoteDetect front_end;
    return front_end.ApplyRules(found, frame, target);
  }
  // The note, or the reason why there is none.
  std::string Answer() const {
    // Names and reasons are both plain strings, so a test can expect either with the same
    // comparison.
    const BanknoteDetectResult result = Result();
    return result.FindedBanknote ? TargetNameOf(*result.FindedBanknote) : result.DebugText;
  }
};

TEST(Rules, EverySidePassesAtTheEdgesOfThePoseRange) {
  for (const Banknote& note : NotesWithTargets()) {
    if (BanknoteDetect::IsSkipDetectForBanknote(note)) continue;
    const std::string side = TargetNameOf(note);
    // Rendered once per side, since the five poses only photograph the same print differently.
    const simulator::Print print(specimens::Render(LayoutOf(side), 1300));
    for (const simulator::Pose& pose : {simulator::Pose{0.65, 12, 20, 90},
                                        {0.65, -12, -20, 90},
                                        {0.65, 12, -20, 0},
                                        {0.95, 4, 8, 45},
                                        {0.8, -10, 20, 0}}) {
      View view(LayoutOf(side), print, pose);
      // The driver's frames are RGB, the batch tool's BGR.
      if (pose.roll > 0) cv::cvtColor(view.frame, view.frame, cv::COLOR_BGR2RGB);
      EXPECT_EQ(view.Answer(), side == "10-1997-2" ? "10-2004-2" : side)
          << "span " << pose.span << ", roll " << pose.roll << ", tilt " << pose.tilt;
    }
  }
}

TEST(Rules, RequiredClassesMustBePresentAndReachTheirLimits) {
  // With a limit of 0 only the presence of the class is required. `reason` is the answer to a
  // score just under the limit; a removed class has to answer kNothing whatever `reason` says.
  struct Requirement {
    Classes kind;
    double limit = 0;
    const char* reason = kNothing;
  };
  const std::pair<std::string, std::vector<Requirement>> sides[] = {
      {"5-1997-1", {{Bnk5FrontFull}, {Bnk5FrontNum, 0.45}}},
      {"10-2004-1", {{Bnk10FrontFull}, {Bnk10FrontNum, 0.55}}},
      {"50-1997-1", {{Bnk50FrontFull}, {RubWord1}, {TvrWord1, 0.48}, {R_Word1, 0.71}, {Bnk50FrontNum, 0.5}}},
      {"100-2004-1", {{Bnk100FrontFull}, {TvrWord1, 0.87}, {R_Word1, 0.72}, {Bnk100FrontNum, 0.72}}},
      {"200-2017-1", {{Bnk200FrontFull}, {RubWord2}, {TvrWord2, 0.9}, {R_Word2, 0.89}}},
      {"500-2010-1", {{Bnk500FrontFull}, {TvrWord1, 0.85}, {R_Word1, 0.9}, {Bnk500FrontNum, 0.9}}},
      {"1000-2010-1",
       {{Bnk1000FrontFull}, {U}, {TvrWord1, 0.84}, {RubWord1, 0.25}, {R_Word1, 0.81}, {TvrR, 0.85}}},
      {"2000-2017-1", {{Bnk2000FrontFull}, {TvrWord2, 0.86}, {R_Word2, 0.87}}},
      {"5000-1997-1", {{Bnk5000FrontFull}, {RubWord1}, {Herb}, {TvrWord1, 0.87}, {R_Word1, 0.9}}},
      {"5000-2023-1",
       {{Bnk5000Front23Full}, {RubWord2}, {TvrWord2, 0.9}, {R_Word2, 0.9}, {B_New, 0.85}, {L_New, 0.85}}},
      {"5-1997-2", {{Bnk5BackFull}, {WordLey}, {Bnk5BackNum}}},
      {"10-2004-2", {{Bnk10BackFull}, {WordLey, 0.5}, {Bnk10BackNum, 0.5}}},
      {"50-2004-2", {{Bnk50BackFull}, {RubWord1}, {Bnk50BackNum}, {Year1}, {R_Word1, 0.82, kWeakLetter}}},
      {"100-1997-2", {{Bnk100BackFull}, {RubWord1}, {Bnk100BackNum}, {Year1}, {R_Word1, 0.88}}},
      {"200-2017-2", {{Bnk200BackFull}, {RubWord2}, {Year2}, {R_Word2, 0.91}}},
      {"500-2004-2", {{WordLey}, {Bnk500BackNum}, {Year1}, {R_Word1, 0.91, kWeakLetter}}},
      {"500-2010-2", {{RubWord1}, {Year1}, {R_Word1, 0.9, kWeakLetter}}},
      {"1000-1997-2", {{Bnk1000BackFull}, {RubWord1}, {Year1}, {R_Word1, 0.8}, {T, 0.94}}},
      {"2000-2017-2", {{Bnk2000BackFull}, {RubWord2}, {Year2}, {R_Word2, 0.86}}},
      {"5000-2010-2", {{Bnk5000BackFull}, {RubWord1}, {Year1}, {Syach}, {R_Word1, 0.81}}},
      {"5000-2023-2",
       {{Bnk5000Back23Full}, {RubWord2}, {Year23}, {R_Word2, 0.88}, {B_New, 0.85}, {L_New, 0.85}}},
  };
  for (const auto& [side, requirements] : sides) {
    const View whole(LayoutOf(side));
    for (const auto& [kind, limit, reason] : requirements) {
      SCOPED_TRACE(side + " " + std::string(kClassNames[static_cast<int>(kind)]));
      // Copying a cv::Mat shares its pixels. That does no harm here because only scores and
      // classes change, but drawing on this frame would also alter `whole` for the next
      // requirements.
      View view = whole;
      // The two floats around the limit. The one nearest to 0.9 is below it, that nearest to 0.91 above.
      const float nearest = static_cast<float>(limit);
      // Picks the smallest float that is not below the limit as a double. For 0.9 the nearest
      // float is about 0.89999998, so the next one, about 0.90000004, is taken; 0.5 is exact and
      // stays.
      view.Score(kind) = nearest >= limit ? nearest : std::nextafter(nearest, 1.f);
      EXPECT_EQ(view.Answer(), side);
      // One float lower is the largest score that must fail. For 0.9 that is 0.89999998, which a
      // rule comparing with 0.9f would still accept. For a limit of 0 the score stays 0 and the
      // note must pass.
      view.Score(kind) = std::nextafter(view.Score(kind), 0.f);
      EXPECT_EQ(view.Answer(), limit > 0 ? reason : side);
      view.Remove(kind);
      EXPECT_EQ(view.Answer(), kNothing);
    }
  }
}

TEST(Rules, EachTestRefusesFromItsBoundaryOn) {
  struct Case {
    const char* side;
    const char* reason;
    // A plain function pointer, so the lambdas below cannot capture anything.
    void (*set)(View& view, int slack);  // A slack of 0 just fails, one of 1 just passes.
  };
  // With a word at x = 100 and a margin of 15, a letter at 85 is refused and one at 86 passes, so
  // the boundary itself is outside. Sizes work alike: beside a word 100 wide, a letter 115 wide
  // fails and one 114 wide passes. The upward margin is 30 on the front of the 5000 of 2023 and 5
  // on its back.
  const Case cases[] = {
      {"50-1997-1", "R not inside RUB",
       [](View& v, int slack) { v.Box(R_Word1).x = v.Box(RubWord1).x - 15 + slack; }},
      {"200-2017-2", "R not inside RUB",
       [](View& v, int slack) { v.Box(R_Word2).width = v.Box(RubWord2).width + 15 - slack; }},
      {"5000-2023-1", "R not inside RUB",
       [](View& v, int slack) { v.Box(R_Word2).y = v.Box(RubWord2).y - 30 + slack; }},
      {"5000-2023-2", "R not inside RUB",
       [](View& v, int slack) { v.Box(R_Word2).y = v.Box(RubWord2).y - 5 + slack; }},
      {"1000-2004-1", "tvr R not inside TVR",
       [](View& v, int slack) { v.Box(TvrR).height = v.Box(TvrWord1).height + 15 - slack; }},
      {"1000-2004-1", "U not inside RUB",
       [](View& v, int slack) { v.Box(U).y = v.Box(RubWord1).y - 15 + slack; }},
      {"5000-2023-1", "B in the wrong position",
       [](View& v, int slack) { v.Box(B_New).x = v.Box(R_Word2).x + slack; }},
      {"5000-2023-2", "L in the wrong position",
       [](View& v, int slack) { v.Box(L_New).x = v.Box(B_New).x + slack; }},
      {"5-1997-2", "LEY incorrect position",
       [](View& v, int slack) {
         // The number's distance is taken from a point one word width to the left of the word.
         // With the word at 300 and 120 wide that point is 180, so a number at 249 is refused and
         // one at 250 passes.
         v.Box(Bnk5BackNum).x = v.Box(WordLey).x - v.Box(WordLey).width + 69 + slack;
       }},
      {"10-2004-2", "LEY incorrect position",
       [](View& v, int slack) {
         // The same measure as for the 5, but a distance of 50 is already enough here.
         v.Box(Bnk10BackNum).x = v.Box(WordLey).x - v.Box(WordLey).width + 49 + slack;
       }},
      {"50-1997-2", "RUB incorrect position",
       [](View& v, int slack) { v.Box(Bnk50BackNum).x = v.Box(RubWord1).br().x + 44 + slack; }},
      {"100-2004-2", "RUB incorrect position",
       [](View& v, int slack) {
         // Here the distance has to reach 80. The 50 and the 500 measure the gap from the right
         // edge of the word instead: 44 fails and 45 passes for the 50, 39 and 40 for the 500.
         v.Box(Bnk100BackNum).x = v.Box(RubWord1).x - v.Box(RubWord1).width + 79 + slack;
       }},
      {"500-1997-2", "LEY incorrect position",
       [](View& v, int slack) { v.Box(Bnk500BackNum).x = v.Box(WordLey).br().x + 39 + slack; }},
      {"500-1997-2", "R incorrect position",
       [](View& v, int slack) { v.Box(R_Word1).x = v.Box(WordLey).x - 70 + slack; }},
  };
  for (const auto& [side, reason, set] : cases) {
    // Both slacks are applied to this one view. That works because each `set` computes its value
    // from other boxes and does not shift the old one, so the second call replaces the first.
    View view(LayoutOf(side));
    set(view, 0);
    EXPECT_EQ(view.Answer(), reason) << side;
    set(view, 1);
    // The full name must come back, which shows that the moved box has not run into another test
    // of the same rule set.
    EXPECT_EQ(view.Answer(), side) << reason;
  }
}

// In the first three cases all boxes stay as they were, so only the pixels can cause the refusal.
TEST(Rules, RefuseNotesWithPrintWhereThereShouldBeNone) {
  View front(LayoutOf("5000-2010-1"));
  // The strip ends 2 pixels short of the Herb box. With Herb at x = 100 it covers 89 to 98, which
  // draws five lines in the frame, at columns 178 to 194.
  front.PrintOver({front.Box(Herb).x - 11, front.Box(Herb).y, 9, front.Box(Herb).height});
  EXPECT_EQ(front.Answer(), "Text to the left of Herb");

  View back(LayoutOf("5000-1997-2"));
  // The patch lies wholly to the left of the note's box, from 80 to 20 pixels before its edge.
  back.PrintOver({back.Box(Bnk5000BackFull).tl() + cv::Point(-80, 150), cv::Size(60, 60)});
  EXPECT_EQ(back.Answer(), "Text on the left side");

  View modern(LayoutOf("2000-2017-2"));
  modern.PrintOver({modern.Box(RubWord2).x, modern.Box(RubWord2).br().y + 3, modern.Box(RubWord2).width, 10});
  EXPECT_EQ(modern.Answer(), "Text under RUB");

  View souvenir(LayoutOf("1000-2010-2"));
  // A single Ne at 0.3 is enough to refuse a note whose required classes all score 1, and the text
  // is the same as for a missing class.
  souvenir.found.Add(Ne, {10, 10, 20, 20}, 0.3f);
  EXPECT_EQ(souvenir.Answer(), kNothing);
}

// The year's box has to stay among the detections, because without it the answer would be
// kNothing. The refusal therefore comes from what is printed inside the box.
TEST(Rules, RefuseAWrongOrMissingYear) {
  // The expected print is not the year of the modification: 2010 is refused even on the 500 of
  // 2010.
  const std::pair<const char*, const char*> cases[] = {
      {"50-1997-2", "1987"},  {"100-2004-2", "1991"},  {"200-2017-2", "2077"},  {"500-1997-2", "1977"},
      {"500-2010-2", "2010"}, {"1000-2004-2", "7997"}, {"2000-2017-2", "2019"}, {"5000-2010-2", ""}};
  for (const auto& [side, text] : cases) {
    // A copy, so that the edited year does not leak into the layout that the other tests use.
    specimens::Layout layout = LayoutOf(side);
    // Every side in the table needs an element with this name, since the result of the search is
    // used directly.
    specimens::Element& year = *std::ranges::find(layout.elements, "year", &specimens::Element::name);
    year.text = text;
    if (year.text.empty()) year.figure = specimens::Figure::None;
    EXPECT_EQ(View(layout).Answer(), "Wrong year") << side;
  }
}

TEST(Rules, TheBestMarkGivesTheYear) {
  using Marks = std::vector<std::pair<Classes, float>>;
  // The later rows pin down ties. At 0.6 each, 04 beats 97; at 0.7 for all three, 04 wins because
  // it was added first. In the last row 97 counts with 0.4, not 0.9, so 10 wins with 0.5.
  const std::pair<Marks, const char*> cases[] = {
      {{}, "Modification is unknown"},
      {{{Bnk500FrontMod10, 0.3f}}, "500-2010-1"},
      {{{Bnk500FrontMod97, 0.61f}, {Bnk500FrontMod04, 0.6f}}, "500-1997-1"},
      {{{Bnk500FrontMod97, 0.6f}, {Bnk500FrontMod04, 0.6f}}, "500-2004-1"},
      {{{Bnk500FrontMod97, 0.6f}, {Bnk500FrontMod04, 0.7f}, {Bnk500FrontMod10, 0.65f}}, "500-2004-1"},
      {{{Bnk500FrontMod04, 0.7f}, {Bnk500FrontMod10, 0.7f}, {Bnk500FrontMod97, 0.7f}}, "500-2004-1"},
      // Only the first detection of a class counts.
      {{{Bnk500FrontMod97, 0.4f}, {Bnk500FrontMod10, 0.5f}, {Bnk500FrontMod97, 0.9f}}, "500-2010-1"},
  };
  View unmarked(LayoutOf("500-1997-1"));
  // The specimen's own mark has a score of 1 and would beat every mark in the table.
  unmarked.Remove(Bnk500FrontMod97);
  for (const auto& [marks, answer] : cases) {
    View view = unmarked;
    // The marks are added in table order, which is the order of detection that a three-way tie
    // depends on. They share one box, as their place plays no part.
    for (const auto& [kind, score] : marks) view.found.Add(kind, {10, 10, 20, 20}, score);
    EXPECT_EQ(view.Answer(), answer);
  }
}

TEST(Rules, BackOf100IsReadFromTwoPatches) {
  View view(LayoutOf("100-1997-2"));
  // At 640 by 640 a frame pixel is a detector pixel, so the patches can be painted at the
  // coordinates of the boxes.
  cv::resize(view.frame, view.frame, {640, 640});
  // With an odd size the centre falls on (20.5, 30.5), so the test also depends on these halves
  // going down.
  view.Box(Bnk100BackMod97) = {10, 20, 21, 21};  // Its centre rounds to (20, 30).
  const auto answer_with = [&](int upper, int lower) {
    // The patches lie 10 rows above and 4 rows below the centre. Assigning a Scalar to a part of a
    // Mat fills the frame's own pixels, and only the first channel differs between the two.
    view.frame({18, 20, 2, 2}) = cv::Scalar(upper, 7, 7);
    view.frame({18, 34, 2, 2}) = cv::Scalar(lower, 7, 7);
    return view.Answer();
  };
  // The three answers fit a ratio, not a difference: 110 is 1.1 times 100 and gives 1997, 109
  // falls short, and two black patches still give 1997 although they do not differ.
  EXPECT_EQ(answer_with(100, 110), "100-1997-2");
  EXPECT_EQ(answer_with(100, 109), "100-2004-2");
  EXPECT_EQ(answer_with(0, 0), "100-1997-2");
  // The centre is now (20, 5), so the upper patch would start at row -5, outside the frame.
  view.Box(Bnk100BackMod97) = {10, 0, 20, 10};
  EXPECT_THROW(view.Answer(), cv::Exception);
  // Without the mark no patch is read, whatever else was found.
  view.Remove(Bnk100BackMod97);
  EXPECT_EQ(view.Answer(), "Modification is unknown");
}

TEST(Rules, TheTargetChoosesTheRuleSetButNotTheYear) {
  View view(LayoutOf("5000-2010-1"));
  view.Score(R_Word1) = 0.95f;
  // The year in the target contradicts the marks on the note, and the marks win.
  view.target.Modification = Modification::Year1997;
  EXPECT_EQ(view.Answer(), "5000-2010-1");
  // The debug text of an accepted note lists scores, with the lowered R first.
  EXPECT_EQ(view.Result().DebugText, "0.95:1");
  // The first two targets lead to rules whose classes are not in this view, the last two leave the
  // side or the nominal open. All four give the same answer.
  for (const LibARTarget& other : {LibARTarget{Nominal::Bnk5000, Modification::Year2023, Side::Front},
                                   {Nominal::Bnk1000, Modification::Year2010, Side::Front},
                                   {Nominal::Bnk5000, Modification::Year2010, Side::Unknown},
                                   {Nominal::Unknown, Modification::Year2010, Side::Front}}) {
    view.target = other;
    EXPECT_EQ(view.Answer(), kNothing);
  }
}

}  // namespace
}  // namespace valmora
