// The inks of one note. All ornament is drawn with a QPainter whose unit is the millimetre, leaves
// the painter as it found it, and depends on nothing but its arguments.
#pragma once

#include <QColor>

namespace valmora::specimens {

struct Palette {
  QColor paper;   // nearly white
  QColor dark;    // the raised ink of lettering and engraving
  QColor main;    // the colour by which the note is known
  QColor light;   // a pale tint of it, for grounds
  QColor accent;  // a second colour that sets it off
  QColor glow;    // a pale tint of the accent
};

// The colour that lies `share` (0 to 1) of the way from `from` to `to`.
QColor Mix(const QColor& from, const QColor& to, double share);

QColor WithOpacity(QColor colour, double opacity);

}  // namespace valmora::specimens
