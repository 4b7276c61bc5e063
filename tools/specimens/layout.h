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

#include "specimens/face.h"
#include "specimens/series.h"

namespace valmora::specimens {

// What is painted in an element's box.
enum class Figure {
  None,  // only marks a place, such as one letter of a word
  // Backdrops, which lie under all the others.
  Motif,    // the side's engraving
  Rosette,  // lathe work
  Wreath,   // the same with a pale field in its middle
  Braid,    // a band of coloured lines
  Border,   // a dark band with white lines
  Frieze,   // a row of woven tiles
  Plain,    // a calm panel that keeps the ground away
  // Ink.
  Lettering,  // `text`, filling the box
  Stamp,      // the same in red
  Numeral,    // `text` in the large figures of the value
  Counter,    // `text` in white on a dark tablet
  Badge,      // the element's `badge`
  Security,   // the element's `feature`, as it looks in ordinary light
  CheckPrint  // the fine print of the checkable fronts
};

// The bold signs that tell the modifications apart and give detectors something to hold on to.
enum class Badge {
  None,
  Shield,
  Wings,
  Seal,
  Arms,
  Bar,
  Beads,
  Rhomb,
  Chevrons,
  Chain,
  Medallion,
  Bullseye,
  Spokes,
  Cross,
  Pillar,
  Tower,
  Banner,
  Monument,
  DarkAbove,
  DarkBelow,
};

enum class Feature {
  None,
  // Against the light.
  Watermark,
  Perforation,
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
  Feature feature = Feature::None;
  Badge badge = Badge::None;
  Face face = Face::Sans;
};

// The lettering and ornament that a side shares with others.
enum class Style { Classic, Modern, Commemorative };

struct Layout {
  NoteSide note;
  cv::Size2d size;
  Style style = Style::Classic;
  bool upright = false;  // read after a clockwise quarter turn
  bool polymer = false;
  std::vector<Element> elements;  // in painting order

  // Null when the side has no such element.
  const Element* Find(std::string_view name) const;
  // Throws std::out_of_range when the side has no such element.
  const Element& At(std::string_view name) const;
};

// Throws std::out_of_range for a side that is not in the series.
const Layout& LayoutOf(const NoteSide& note);

// A box of the side in millimetres, in fractions of the side.
cv::Rect2f InFractions(const cv::Rect2d& box_in_mm, const Layout& layout);

// Where the side shows its year: the printed year and the marks that tell its modifications apart, in
// fractions of the side.
std::vector<cv::Rect2f> YearMarksOf(const Layout& layout);

}  // namespace valmora::specimens
