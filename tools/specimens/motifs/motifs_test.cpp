/*
 * Engraves motifs into small transparent images and compares whole images or single pixels, so
 * equal views mean equal drawings down to the last random detail.
 */
#include "specimens/motifs/motifs.h"

#include <gtest/gtest.h>

#include <future>

namespace valmora::specimens {
namespace {

constexpr QRect kBox(5, 5, 70, 40);  // mm
constexpr int kPixelsPerMm = 4;

QImage Engraved(int value, int year, int side, const QRectF& box = kBox) {
  QImage image(QSize(80, 50) * kPixelsPerMm, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  QPainter painter(&image);
  painter.scale(kPixelsPerMm, kPixelsPerMm);
  DrawMotif(painter, box, value, year, side);
  // Ends the painting before the image is handed out.
  painter.end();
  return image;
}

TEST(Motifs, ModificationsShareAViewUnlessTheyHaveADesignOfTheirOwn) {
  EXPECT_EQ(Engraved(1000, 1997, 1), Engraved(1000, 2010, 1));
  EXPECT_NE(Engraved(1000, 2025, 1), Engraved(1000, 2010, 1));
  EXPECT_NE(Engraved(1000, 2010, 2), Engraved(1000, 2010, 1));
}

TEST(Motifs, AreTheSameOnEveryThread) {
  const auto engrave = [] { return Engraved(100, 1997, 1); };
  // The async policy forces a second thread, so both engravings may run at once.
  auto other = std::async(std::launch::async, engrave);
  const QImage own = engrave();
  EXPECT_EQ(own, other.get());
}

TEST(Motifs, StayInsideTheirBox) {
  const QImage image = Engraved(500, 2010, 1);
  // The box in pixels: x from 20 to 299 and y from 20 to 179.
  const QRect inside(kBox.topLeft() * kPixelsPerMm, kBox.size() * kPixelsPerMm);
  // Without this check a blank image would pass the loop below.
  EXPECT_EQ(qAlpha(image.pixel(inside.center())), 255);
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      ASSERT_TRUE(inside.contains(x, y) || image.pixel(x, y) == 0) << x << ", " << y;
    }
  }
  // The first box starts at 200 mm, beyond the 80 mm picture, and the second is empty.
  EXPECT_EQ(Engraved(500, 2010, 1, {200, 0, 70, 40}), Engraved(500, 2010, 1, {}));  // both blank
}

TEST(Motifs, RefuseAnUnknownValueOrSide) {
  EXPECT_THROW(PaletteOf(20, 1997), std::invalid_argument);
  EXPECT_THROW(EmblemOf(20, kBox), std::invalid_argument);
  EXPECT_THROW(Engraved(100, 1997, 0), std::invalid_argument);
}

}  // namespace
}  // namespace valmora::specimens
