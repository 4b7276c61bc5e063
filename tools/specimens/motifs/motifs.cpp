/*
 * Looks up a value and year in one table of designs and takes from the row found the colours, a
 * seed and the two scene functions. DrawMotif ties these together: it seeds a Plate, lets the
 * front or back scene draw on it, then prints the plate in the design's palette.
 */
#include "specimens/motifs/motifs.h"

#include <stdexcept>

#include "specimens/motifs/plate.h"
#include "specimens/motifs/scenes/scenes.h"

namespace valmora::specimens {
namespace {

using namespace scenes;

struct Design {
  int value;
  int year;  // kAnyYear: every modification that has no design of its own
  QRgb dark;
  QRgb main;
  QRgb accent;
  void (*front)(Plate&);
  void (*back)(Plate&);
};

// A row with this year matches whatever year is asked for, so it has to stand below the dated rows
// of its value.
constexpr int kAnyYear = 0;

// The first match holds.
constexpr Design kDesigns[] = {
    {5, kAnyYear, 0x47200f, 0xbd5b2c, 0xb8902a, Windmills, WaterMill},
    {10, kAnyYear, 0x14283f, 0x3f73a3, 0xd9662f, Lighthouse, FishingHarbour},
    {50, kAnyYear, 0x1a3015, 0x4f8a38, 0xc07a24, Deer, ForestLodge},
    {100, 2014, 0x4f1a1c, 0xe0604e, 0x1f9a9e, Balloons, Airship},
    {100, 2015, 0x2f2014, 0x8c6238, 0xc23b32, SteamEngine, RailwayStation},
    {100, 2018, 0x191c4d, 0x4a55bd, 0xe0507e, FerrisWheel, Carousel},
    {100, 2022, 0x430f33, 0xa63d7e, 0x3589a6, TownHall, TownGate},
    {100, kAnyYear, 0x331638, 0x7f4c8f, 0xd9763a, OldTown, Castle},
    {200, kAnyYear, 0x42260a, 0xd1861a, 0x2f8aa0, Cranes, MountainLake},
    {500, kAnyYear, 0x0a3033, 0x178c8c, 0xd98f26, SailingShip, HarbourCranes},
    {1000, 2025, 0x421c1c, 0xb8645a, 0x4a78b5, SuspensionBridge, Dam},
    {1000, kAnyYear, 0x420d1a, 0xb92b45, 0xd4952a, Viaduct, CableCar},
    {2000, kAnyYear, 0x2c2c0c, 0x84861f, 0x9c4a4f, Glasshouse, Vineyards},
    {5000, 2023, 0x082e22, 0x1c8a5e, 0xc9a227, RadioTelescopes, PolarStation},
    {5000, kAnyYear, 0x1a1545, 0x5247b3, 0xdb9c1f, Observatory, Telescope},
};

const Design& DesignOf(int value, int year) {
  for (const Design& design : kDesigns) {
    if (design.value == value && (design.year == year || design.year == kAnyYear)) return design;
  }
  throw std::invalid_argument("No design for the value " + std::to_string(value));
}

}  // namespace

Palette PaletteOf(int value, int year) {
  const Design& design = DesignOf(value, year);
  // Made first, because `light` and `glow` are mixed from it.
  const QColor paper = Mix(QColor(0xfcfaf2), design.main, 0.03);
  return {.paper = paper,
          .dark = design.dark,
          .main = design.main,
          .light = Mix(paper, design.main, 0.26),
          .accent = design.accent,
          .glow = Mix(paper, design.accent, 0.3)};
}

int DesignSeed(int value, int year, int side) {
  if (side != 1 && side != 2) throw std::invalid_argument("No side " + std::to_string(side));
  // Takes the year of the design, not the year asked for, so 1000 of 1997 and of 2010 both give
  // 100,000,000 for side 1, while 2025 gives 100,020,250. The back adds 5.
  return (value * 10'000 + DesignOf(value, year).year) * 10 + 5 * (side - 1);
}

void DrawMotif(QPainter& painter, const QRectF& box, int value, int year, int side, double fade) {
  // Comes before the raster check, so a bad value or side throws even where there is nothing to
  // draw.
  const int seed = DesignSeed(value, year, side);
  const Raster raster(painter, box);
  if (raster.IsEmpty()) return;
  Plate plate(raster, box, seed);
  const Design& design = DesignOf(value, year);
  (side == 1 ? design.front : design.back)(plate);
  plate.Print(painter, PaletteOf(value, year), fade);
}

}  // namespace valmora::specimens
