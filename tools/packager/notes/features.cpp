/*
 * Decides which features of a note are presented and how each is demonstrated. PresentFeatures()
 * tries every element of a layout against four tables, one for each kind of sign, and takes at
 * most one recipe from each, so an element can appear under several kinds or under none. Present()
 * then runs the recipe's painter and fills in the frame and zoom that the painter left open. Since
 * the first match wins, a row with a narrow filter must stand above the general row for the same
 * feature.
 */
#include "packager/notes/features.h"

#include <algorithm>

#include "packager/notes/brushes.h"

namespace valmora::packager {
namespace {

using specimens::Feature;
using specimens::Figure;
using Show = SignShowType;
using Filter = bool (*)(const Subject&);

// The year is a template parameter so that each filter is a plain function whose address fits in a
// table row. The bound is inclusive: Since<2017> holds for 2017.
template <int kYear>
bool Since(const Subject& subject) {
  return subject.layout.note.year >= kYear;
}

// Matches that very year and value, unlike Since, which also takes later years.
template <int kValue, int kYear>
bool Only(const Subject& subject) {
  return subject.Value() == kValue && subject.layout.note.year == kYear;
}

template <Figure kFigure>
bool Is(const Subject& subject) {
  return subject.element.figure == kFigure;
}

bool OnFront(const Subject& subject) { return subject.layout.note.IsFront(); }
bool Always(const Subject&) { return true; }

// The rosette of a commemorative note only frames its watermark or window.
bool IsWholeRosette(const Subject& subject) {
  return Is<Figure::Rosette>(subject) && subject.layout.style != specimens::Style::Commemorative;
}

// Holds for front sides of every year before 2004.
bool BankNameOf1997(const Subject& subject) { return OnFront(subject) && !Since<2004>(subject); }

// The note itself tilts; there is nothing to add to it.
Display PaintNothing(const Subject&) { return {.zoom = 1.2}; }

// One row of a table: the element's feature and the filter select it, and the rest says how to
// present the element. The filter runs only when the feature matches.
struct Recipe {
  Feature feature;
  Filter applies;
  const char* text;
  Show show_type;
  Display (*paint)(const Subject&);
  bool hidden = false;
};

// Gives a name to the bare `true` at the end of a row.
constexpr bool kHidden = true;

// Of each kind's recipes, an element takes the first that applies to its feature.
const std::vector<Recipe> kLightRecipes{
    {Feature::Watermark, Always, "Watermark", Show::WatermarkMode, PaintWatermark},
    {Feature::Perforation, Always, "Perforation", Show::PerforationMode, PaintPerforation},
    {Feature::ClearWindow, OnFront, "WindowRainbow", Show::HMCMode, PaintWindowRainbow},
    {Feature::ClearWindow, Always, "WindowFigures", Show::RotateByXWith2Images, PaintWindowFigures},
};

// MicroImages has no row that always applies, so the rosette of a commemorative note gets nothing
// here. Elements without a feature are still shown when their figure is a motif.
const std::vector<Recipe> kMagnifierRecipes{
    {Feature::Microtext, Always, "Microtext", Show::LoupeMode, PaintMicroPrint},
    {Feature::MicroImages, Is<Figure::CheckPrint>, "MicroImages", Show::LoupeMode, PaintMicroPrint},
    {Feature::MicroImages, IsWholeRosette, "Guilloche", Show::LoupeMode, PaintLinework},
    {Feature::None, Is<Figure::Motif>, "Engraving", Show::LoupeMode, PaintLinework},
};

// The thread rows go from the latest years down, then to single notes of 2010, then to the rest. A
// thread of 2018 fails Since<2022> and takes the 2017 row. One of 2010 is decided by value: 1000
// gives SlidingThread, while 100 matches no special row and falls through to MetalThread. Moving
// the last row up would hide those below it. Colour-shifting ink that is not on the front becomes
// a hidden MovingBand.
const std::vector<Recipe> kTiltRecipes{
    {Feature::WindowThread, Since<2022>, "LayeredThread", Show::SecurityThread4DModeWithImage,
     PaintLayeredThread},
    {Feature::WindowThread, Since<2017>, "FloatingThreadWithImage", Show::SecurityThread2DModeWithImage,
     PaintThreadWithImage},
    {Feature::WindowThread, Since<2014>, "FloatingThread", Show::SecurityThread2DMode, PaintThread},
    {Feature::WindowThread, Only<500, 2010>, "FloatingThread", Show::SecurityThread2DMode, PaintThread},
    {Feature::WindowThread, Only<1000, 2010>, "SlidingThread", Show::SecurityThread1DMode, PaintThread},
    {Feature::WindowThread, Only<5000, 2010>, "SlidingThreadWithImage", Show::SecurityThread1DModeWithImage,
     PaintThreadWithImage},
    {Feature::WindowThread, Always, "MetalThread", Show::Model3DMode, PaintNothing},
    {Feature::LatentImage, Since<2022>, "ColouredLatentImage", Show::OVIKippMode, PaintColouredLatentImage},
    {Feature::LatentImage, Always, "LatentImage", Show::KippMode, PaintLatentImage},
    {Feature::ColourShiftInk, OnFront, "ColourShiftInk", Show::OVIMode, PaintColourShift},
    {Feature::ColourShiftInk, Always, "MovingBand", Show::OVMI1DMode, PaintMovingBand, kHidden},
    {Feature::MovingBand, Since<2022>, "MovingRing", Show::OVMI2DMode, PaintMovingRing},
    {Feature::MovingBand, Always, "MovingBand", Show::OVMI1DMode, PaintMovingBand},
    {Feature::RainbowField, Always, "RainbowField", Show::HMCMode, PaintRainbowField},
    {Feature::Hologram, Since<2022>, "FourImageHologram", Show::RotateByXYWith4Images,
     PaintFourImageHologram},
    {Feature::Hologram, Always, "TwoImageHologram", Show::RotateByXWith2Images, PaintTwoImageHologram},
    {Feature::ReliefLettering, BankNameOf1997, "RaisedInk", Show::Model3DModeLong, PaintNothing},
};

// Relief lettering can match in the tilt table too, so a front side from before 2004 presents it
// twice, once for each kind.
const std::vector<Recipe> kTouchRecipes{
    {Feature::ReliefMarks, Always, "ReliefMarks", Show::TouchSign, PaintRelief},
    {Feature::ReliefLettering, Always, "ReliefLettering", Show::TouchSign, PaintRelief},
};

// The feature screen shows about this much of a note at zoom 1, whichever way the phone is held.
double ZoomToFit(const QRectF& frame) {
  // The tighter of the two directions decides. A frame of 25 by 20 allows 1.2 and 1.3 and gets
  // 1.2; one of 60 by 20 would need 0.5 and is held at 0.7.
  return std::clamp(std::min(30 / frame.width(), 26 / frame.height()), 0.7, 1.5);
}

PresentedFeature Present(const Subject& subject, SignType type, const Recipe& recipe) {
  PresentedFeature feature{.element = subject.element.name,
                           .text = recipe.text,
                           .type = type,
                           .show_type = recipe.show_type,
                           .hidden = recipe.hidden};
  // The painter runs first, because its display may bring a frame and a zoom that take precedence
  // over the defaults below.
  feature.display = recipe.paint(subject);
  const cv::Size2d note = ShownSize(subject.layout);
  // Without a frame from the painter, the element's box with a margin of 0.8 serves. Either one is
  // cut to the note, so an element at the edge gets no margin beyond it.
  feature.frame =
      feature.display.frame.value_or(Grown(subject.box, 0.8)) & QRectF(0, 0, note.width, note.height);
  // Uses the frame after the cut, so the zoom suits what is really shown. PaintNothing sets 1.2
  // and skips this.
  if (!feature.display.zoom) feature.display.zoom = ZoomToFit(feature.frame);
  return feature;
}

}  // namespace

std::vector<PresentedFeature> PresentFeatures(const specimens::Layout& layout) {
  // The order here is the order of an element's entries in the result. The pairs refer to the
  // tables and do not copy them.
  const std::pair<SignType, const std::vector<Recipe>&> kinds[] = {{SignType::LumenSign, kLightRecipes},
                                                                   {SignType::LoupeSign, kMagnifierRecipes},
                                                                   {SignType::InclineSign, kTiltRecipes},
                                                                   {SignType::TouchSign, kTouchRecipes}};
  std::vector<PresentedFeature> features;
  for (const specimens::Element& element : layout.elements) {
    const Subject subject{layout, element, ShownBox(layout, element)};
    for (const auto& [type, recipes] : kinds) {
      // Stops at the first row that fits, which is what gives the order of rows its meaning.
      const auto recipe = std::ranges::find_if(recipes, [&](const Recipe& candidate) {
        return candidate.feature == element.feature && candidate.applies(subject);
      });
      // Finding no recipe is normal: the element is left out for this kind only.
      if (recipe != recipes.end()) features.push_back(Present(subject, type, *recipe));
    }
  }
  return features;
}

}  // namespace valmora::packager
