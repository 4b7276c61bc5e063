// Sky, land and water. Whatever takes no place of its own runs across the whole plate.
#pragma once

#include "specimens/motifs/plate.h"

namespace valmora::specimens {

// One puff of cloud, smoke or spray, whose underside has the tone `shadow`.
void Billow(Plate& plate, QPointF centre, double radius, double shadow);
// A rayed sun, clouds and birds.
void DaySky(Plate& plate, QPointF sun, double horizon = 65);
void NightSky(Plate& plate, QPointF moon);

void Peak(Plate& plate, QPointF foot, double height, double shadow = 0.55);
void Mountains(Plate& plate, double foot, double height, double shadow = 0.45);

// The top of a hill.
struct Skyline {
  double level = 0;
  double swell = 0;
  double phase = 0;

  double At(double x) const;
};

Skyline Hills(Plate& plate, double level, double swell, const Shade& shade);
// Hills under a patchwork of fields.
Skyline Farmland(Plate& plate, double level, double swell);
// The foreground, with grass and stones.
Skyline Meadow(Plate& plate, double level);
// Cobbles, from `level` down.
void Pavement(Plate& plate, double level);

void Rock(Plate& plate, QPointF foot, double size);
// A heap of rocks that is highest in the middle.
void Crag(Plate& plate, QPointF foot, double half_width, double height);

// Calm water, from `level` down.
void Water(Plate& plate, double level, double accent = 0);
// Rows of breakers, from `level` down.
void Waves(Plate& plate, double level);

}  // namespace valmora::specimens
