#include "catalogue/all_signs/note_room.h"

#include <gtest/gtest.h>

#include <cmath>

namespace valmora {
namespace {

double Gap(QPointF a, QPointF b) { return std::hypot(a.x() - b.x(), a.y() - b.y()); }

TEST(SpreadApart, MarksThatOverlapPartEvenlyAndTheOthersStay) {
  const std::vector<QPointF> points{{100, 100}, {100, 235}, {600, 100}};
  const std::vector<QPointF> offsets = SpreadApart(points, {180, 180, 180});
  EXPECT_EQ(offsets[0], QPointF(0, -22.5));
  EXPECT_EQ(offsets[1], QPointF(0, 22.5));
  EXPECT_EQ(offsets[2], QPointF());
}

TEST(SpreadApart, MarksOnOnePointOrInACrowdEndClearOfEachOther) {
  const std::vector<std::vector<QPointF>> crowds{
      {{50, 50}, {50, 50}},
      {{0, 0}, {60, 0}, {120, 0}, {60, 40}},
      {{0, 0}, {10, 10}, {-10, 10}, {0, 20}, {5, -5}},
  };
  for (const std::vector<QPointF>& points : crowds) {
    const std::vector<double> diameters(points.size(), 148);
    const std::vector<QPointF> offsets = SpreadApart(points, diameters);
    for (std::size_t a = 0; a < points.size(); ++a) {
      for (std::size_t b = a + 1; b < points.size(); ++b) {
        EXPECT_GT(Gap(points[a] + offsets[a], points[b] + offsets[b]), 147)
            << points.size() << ": " << a << ", " << b;
      }
    }
  }
}

TEST(SpreadApart, MarksOfDifferentSizesNeedTheMeanOfTheirDiameters) {
  const std::vector<QPointF> offsets = SpreadApart({{0, 0}, {100, 0}}, {100, 200});
  EXPECT_EQ(offsets[0], QPointF(-25, 0));
  EXPECT_EQ(offsets[1], QPointF(25, 0));
}

// A note of `aspect`, fitted and centred in `area`; y points up.
QRectF NoteIn(const QRectF& area, double aspect) {
  const double width = std::min(area.width(), area.height() * aspect);
  const QSizeF size(width, width / aspect);
  return {area.center() - QPointF(size.width(), size.height()) / 2, size};
}

// The note's area and the info button below its left corner, as on phones of 540 by 1170 and 540 by 960
// pixels, and an area that lies above the button already. The tall phone leaves too little room beside the
// note, so its lower edge must rise above the button's upper edge; the others need no lift.
TEST(LiftClearOf, ANoteRisesAboveTheButtonOnlyWhereItWouldLieUnderIt) {
  const QRectF button(32, 252, 180, 180);
  constexpr double kGap = 32;
  const QRectF kept_clear = button.adjusted(-kGap, -kGap, kGap, kGap);
  const double upright_note = 791.0 / 1800;
  const std::pair<QRectF, bool> cases[] = {
      {{50, 270, 1204, 2236}, true}, {{50, 270, 1340, 1970}, false}, {{50, 500, 1204, 2000}, false}};
  for (const auto& [area, lifted] : cases) {
    SCOPED_TRACE(testing::Message() << area.width() << " by " << area.height());
    const double lift = LiftClearOf(area, upright_note, button, kGap);
    EXPECT_EQ(lift > 0, lifted);
    const QRectF note = NoteIn(area.adjusted(0, lift, 0, 0), upright_note);
    if (lifted) {
      EXPECT_GE(note.top(), button.bottom() + kGap - 1e-9)
          << "the note's lower edge, over the button's upper";
      EXPECT_TRUE(NoteIn(area.adjusted(0, lift - 1, 0, 0), upright_note).intersects(kept_clear))
          << "it rises no more than it must";
    } else {
      EXPECT_FALSE(note.intersects(kept_clear));
    }
  }
}

}  // namespace
}  // namespace valmora
