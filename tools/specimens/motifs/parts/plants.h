// Trees and smaller plants, each standing on its `foot`.
#pragma once

#include "specimens/motifs/parts/landscape.h"

namespace valmora::specimens {

using Plant = void (*)(Plate& plate, QPointF foot, double height);

void Fir(Plate& plate, QPointF foot, double height);
void Oak(Plate& plate, QPointF foot, double height);
void Poplar(Plate& plate, QPointF foot, double height);
void Palm(Plate& plate, QPointF foot, double height);
void Reeds(Plate& plate, QPointF foot, double height);
void Wheat(Plate& plate, QPointF foot, double height);

// Plants in uneven clumps along a skyline, none nearer to the middle than `clearing`.
void Grove(Plate& plate, Plant plant, const Skyline& skyline, double height, double clearing = 0);

}  // namespace valmora::specimens
