/*
 * Builds the layouts of all sides in one go when LayoutOf is first called, and answers later calls
 * from that table. The year and value of a side choose the builder that lays it out.
 */
#include "specimens/layout.h"

#include <algorithm>
#include <map>
#include <set>
#include <stdexcept>

#include "specimens/layouts/sheet.h"

namespace valmora::specimens {
namespace {

// The order of the tests matters: a 100 of 2010 or earlier is classic, and just a later one, up to
// 2018, is commemorative.
Layout LayOut(const NoteSide& note) {
  if (note.year <= 2010) return note.IsFront() ? ClassicFront(note) : ClassicBack(note);
  if (note.value == 100 && note.year <= 2018) return CommemorativeSide(note);
  return ModernSide(note);
}

std::map<NoteSide, Layout> LayOutSeries() {
  std::map<NoteSide, Layout> layouts;
  for (const NoteSide& note : AllSides()) layouts.emplace(note, LayOut(note));
  return layouts;
}

}  // namespace

// The pointer leads into `elements`, so adding to or removing from the vector can leave it
// dangling.
const Element* Layout::Find(std::string_view name) const {
  const auto found = std::ranges::find(elements, name, &Element::name);
  return found == elements.end() ? nullptr : &*found;
}

const Element& Layout::At(std::string_view name) const {
  if (const Element* element = Find(name)) return *element;
  throw std::out_of_range(note.Text() + " has no element " + std::string(name));
}

// The table is static and never changes, so callers may keep the reference.
const Layout& LayoutOf(const NoteSide& note) {
  static const std::map<NoteSide, Layout> layouts = LayOutSeries();
  const auto found = layouts.find(note);
  if (found == layouts.end()) throw std::out_of_range("The series has no note " + note.Text());
  return found->second;
}

cv::Rect2f InFractions(const cv::Rect2d& box_in_mm, const Layout& layout) {
  return {cv::Point2f(box_in_mm.x / layout.size.width, box_in_mm.y / layout.size.height),
          cv::Size2f(box_in_mm.width / layout.size.width, box_in_mm.height / layout.size.height)};
}

std::vector<cv::Rect2f> YearMarksOf(const Layout& layout) {
  // Names from several designs stand together here; those a side lacks simply match nothing.
  static const std::set<std::string_view> kMarks = {"year",      "year_mark", "tower", "tower_banner",
                                                    "plate_bar", "ring",      "gauge", "rhomb"};
  std::vector<cv::Rect2f> boxes;
  for (const Element& element : layout.elements) {
    if (!kMarks.contains(element.name)) continue;
    boxes.push_back(InFractions(element.box, layout));
  }
  return boxes;
}

}  // namespace valmora::specimens
