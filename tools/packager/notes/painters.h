// The pictures behind each demonstration. A painter returns them in the order of the slots sign_res1 to
// sign_res7 that its show type reads.
#pragma once

#include <vector>

#include "packager/notes/patch.h"

namespace valmora::packager {

// The printed element that carries a feature.
struct Subject {
  const specimens::Layout& layout;
  const specimens::Element& element;
  QRectF box;  // in shown coordinates

  int Value() const { return layout.note.value; }
};

struct Display {
  std::vector<std::optional<Picture>> pictures;
  std::optional<QRectF> frame;  // the part that the feature screen shows; the whole element when absent
  std::optional<double> zoom;   // chosen to fit the frame when absent
  std::optional<double> view_angle;
  std::optional<double> magnification;
};

// Against the light: light.cpp.
Display PaintWatermark(const Subject& subject);
Display PaintPerforation(const Subject& subject);
Display PaintWindowRainbow(const Subject& subject);
Display PaintWindowFigures(const Subject& subject);

// With a magnifier and by touch: close_ups.cpp.
Display PaintMicroPrint(const Subject& subject);
Display PaintLinework(const Subject& subject);
Display PaintRelief(const Subject& subject);

// Inks and foils that change with the tilt: inks.cpp.
Display PaintLatentImage(const Subject& subject);
Display PaintColouredLatentImage(const Subject& subject);
Display PaintColourShift(const Subject& subject);
Display PaintMovingBand(const Subject& subject);
Display PaintMovingRing(const Subject& subject);
Display PaintRainbowField(const Subject& subject);
Display PaintTwoImageHologram(const Subject& subject);
Display PaintFourImageHologram(const Subject& subject);

// Threads whose figures move: threads.cpp.
Display PaintThread(const Subject& subject);
Display PaintThreadWithImage(const Subject& subject);
Display PaintLayeredThread(const Subject& subject);

}  // namespace valmora::packager
