// The three emblems in colour-shifting ink, whose bright band slides down as the note is tilted.
#pragma once

#include "specimens/check/engraver.h"

namespace valmora::specimens {

void PaintSickleShield(Engraver& engraver);     // 1000
void PaintAnchorMedallion(Engraver& engraver);  // 2000
void PaintCrownShield(Engraver& engraver);      // 5000

}  // namespace valmora::specimens
