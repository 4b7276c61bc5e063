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

// The note's area and the info button below its left corner, as on a phone of 540 by 1170 and 540 by 960
// pixels: the tall one leaves too little room beside the note, so its lower edge rises above the button.
TEST(LiftClearOf, ANoteRisesAboveTheButtonOnlyWhereItWouldLieUnderIt) {
  const QRectF button(32, 252, 180, 180);
  const double upright_note = 791.0 / 1800;
  EXPECT_DOUBLE_EQ(LiftClearOf({50, 270, 1204, 2236}, upright_note, button, 32), 464 - 270);
  EXPECT_EQ(LiftClearOf({50, 270, 1340, 1970}, upright_note, button, 32), 0);
  EXPECT_EQ(LiftClearOf({50, 500, 1204, 2000}, upright_note, button, 32), 0) << "already above it";
}

}  // namespace
}  // namespace valmora
