/*
 * Checks that DrawHatch inks the share of the surface it is asked for, by averaging the darkness
 * of a drawn image.
 */
#include <gtest/gtest.h>

#include "specimens/ornament/grounds.h"
#include "specimens/ornament/shapes.h"

namespace valmora::specimens {
namespace {

// The share of black in a picture of hatching that is 20 mm square.
double InkOfHatch(int pixels, double tone, double turn_degrees) {
  QImage image(pixels, pixels, QImage::Format_RGB32);
  image.fill(Qt::white);
  QPainter painter(&image);
  painter.translate(pixels / 2.0, pixels / 2.0);
  painter.scale(pixels / 20.0, pixels / 20.0);
  painter.rotate(turn_degrees);
  // The box overhangs the picture on all sides, so no edge of the shape affects the average.
  DrawHatch(painter, Box(-30, -30, 30, 30), Qt::black, 30, 0.4, tone);
  double ink = 0;
  for (int y = 0; y < pixels; ++y) {
    for (int x = 0; x < pixels; ++x) ink += 1 - qRed(image.pixel(x, y)) / 255.0;
  }
  return ink / (pixels * pixels);
}

// With a pitch of 0.4 mm, a pixel spans 2.5 pitches at 20 px and 0.083 at 600, so LineCover is
// tried both as an even tone and as sharp lines.
TEST(Hatch, KeepsItsToneAtAnyResolutionAndTurn) {
  for (const int pixels : {20, 100, 160, 600}) {
    for (const double tone : {0.1, 0.5, 0.9}) {
      for (const double degrees : {0, 90}) {
        EXPECT_NEAR(InkOfHatch(pixels, tone, degrees), tone, 0.015) << pixels << " px, turned " << degrees;
      }
    }
  }
}

}  // namespace
}  // namespace valmora::specimens
