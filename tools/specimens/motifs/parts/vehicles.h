// Things that sail, fly and roll. They head right, or left at a negative scale.
#pragma once

#include "specimens/motifs/plate.h"

namespace valmora::specimens {

// 24 long and 30 high at scale 1.
void Sailboat(Plate& plate, QPointF waterline, double scale);
// Sailboats at random on the water below `level`, none nearer to the middle than `clearing`.
void Fleet(Plate& plate, double level, double scale, double clearing);
// 40 long at scale 1.
void Steamer(Plate& plate, QPointF waterline, double scale);
// The envelope's radius is 20 at scale 1.
void Balloon(Plate& plate, QPointF centre, double scale);
// An engine, 84 long at scale 1, with its smoke and carriages.
void Train(Plate& plate, QPointF rail, double scale, int carriages);

}  // namespace valmora::specimens
