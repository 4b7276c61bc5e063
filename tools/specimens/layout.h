// The one description of each note side: what is printed where. The painting, the training labels
// and the database's feature boxes are all read from it.
//
// Note coordinates are millimetres from the top-left corner, y down, with the long side horizontal
// (also for an upright note, whose lettering then runs upwards).
#pragma once

#include <opencv2/core/types.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "specimens/series.h"

namespace valmora::specimens {

// What is painted in an element's box.
enum class Figure {
  None,       // only marks a place: a search window, or one letter of a word
  Plain,      // bare paper: keeps the ground and the motif away
  Motif,      // the side's engraving
  Border,     // a guilloche band
  Rosette,    // a guilloche rosette
  Lettering,  // `text`, filling the box
  Numeral,    // `text` in the large figures of the value
  Badge,      // a bold sign; `text` names its shape
  Arms,       // the coat of arms
  Gauge,      // a light or dark patch that a colour measure reads
  Security,   // the element's security feature, as it looks in ordinary light
  CheckPrint  // the fine print of the checkable fronts
};

enum class Feature {
  None,
  // Against the light.
  Watermark,
  EmbeddedThread,
  Perforation,
  SeeThroughRegister,
  ClearWindow,
  // Under a magnifier.
  Microtext,
  MicroImages,
  // When tilted.
  WindowThread,
  LatentImage,
  ColourShiftInk,
  MovingBand,
  RainbowField,
  Hologram,
  // By touch.
  ReliefMarks,
  ReliefLettering,
};

struct Element {
  std::string name;  // unique on its side
  cv::Rect2d box;
  Figure figure = Figure::None;
  std::string text;            // UTF-8
  std::string detector_class;  // "RubWord1"
  std::string cascade;         // the stem of the .vect file whose window this box is
  std::string landmark;        // the name under which the check looks for it
  Feature feature = Feature::None;
};

// The lettering and ornament that a side shares with others.
enum class Style { Classic, Modern, Commemorative };

struct Layout {
  NoteSide note;
  cv::Size2d size;
  Style style = Style::Classic;
  bool upright = false;  // read with the left short edge at the bottom
  bool polymer = false;
  std::vector<Element> elements;  // in painting order

  // Null when the side has no such element.
  const Element* Find(std::string_view name) const;
  // Throws std::out_of_range when the side has no such element.
  const Element& At(std::string_view name) const;
};

// Throws std::out_of_range for a side that is not in the series.
const Layout& LayoutOf(const NoteSide& note);

}  // namespace valmora::specimens
