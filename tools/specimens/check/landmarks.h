// The landmarks by which the check finds its fields of fine print and its micro-elements. Each is drawn in
// note millimetres, around the detector windows of windows.cpp.
#pragma once

#include "specimens/check/engraver.h"

namespace valmora::specimens {

// 1000: a station hall with a fan window, and a chapel on its wing.
void PaintHall(Engraver& engraver);
void PaintChapel(Engraver& engraver);
void PaintMicroNumbers(Engraver& engraver);

// 2000
void PaintLinedNumeral(Engraver& engraver);
void PaintTablet(Engraver& engraver);
void PaintMicroCrowns(Engraver& engraver);
void PaintMicroCrownStrip(Engraver& engraver);

// 5000
void PaintCartouche(Engraver& engraver);
void PaintFort(Engraver& engraver);
void PaintFlag(Engraver& engraver);
void PaintTile(Engraver& engraver);

}  // namespace valmora::specimens
