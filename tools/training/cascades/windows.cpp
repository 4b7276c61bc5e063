/*
 * Ties the path of each cascade file to the place of its window on a note, in millimetres, and to
 * the years that show it. Small factories return placements that hold only numbers and an
 * element's name; the rectangle is worked out when a caller supplies a layout and the window's
 * size in pixels. The table is built on first use and then shared, so lookups by path can hand out
 * references into it. The rest lists the spare files and turns the sides of specimens into the
 * detector's own terms.
 */
#include "training/cascades/windows.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "recognition/cascades/cascade_paths.h"

namespace valmora::training {
namespace {

using namespace CascadePaths;
using specimens::Layout;
using Placement = decltype(CascadeWindow::box);

// Only the width is chosen; the height follows from the window's aspect ratio, so the box scales
// to the window without distortion. A width of 15 mm for a window of 44 by 68 pixels gives a
// height of 15 * 68 / 44, about 23.2 mm.
cv::Rect2d BoxAround(cv::Point2d centre, double width, cv::Size window) {
  const cv::Size2d size(width, width / window.aspectRatio());
  return {centre - cv::Point2d(size) / 2, size};
}

// A large part of the side, from which other areas are measured: its corner, and the size of its pixel.
Placement Part(double left, double top, double pixel) {
  // The layout is ignored, so the box depends on the window's size alone: 68 by 40 pixels at 1.45
  // mm each cover 98.6 by 58 mm. The numbers are captured by value, since the placement is called
  // long after this function has returned.
  return [=](const Layout&, cv::Size window) { return cv::Rect2d({left, top}, cv::Size2d(window) * pixel); };
}

// The width is in millimetres and does not follow the element's own size, so the window may cut
// into the element or take in its surroundings. The captured name is a view that does not own its
// text: pass a string literal or something else that outlives the table.
Placement Centred(std::string_view element, double width) {
  return [=](const Layout& layout, cv::Size window) {
    const cv::Rect2d& box = layout.At(element).box;
    return BoxAround((box.tl() + box.br()) / 2, width, window);
  };
}

// A stretch of a word, in shares of its width, so that one file serves the word at every size. The word's
// middle line lies at `line` of the window's height.
Placement Along(std::string_view element, double from, double to, double line = 0.5) {
  // Shares below 0 or above 1 reach past the ends of the word. From -0.05 to 1.05 is centred on
  // the word and 1.1 times as wide; from -0.045 to 0.17 is centred at 0.0625 of its width and
  // spans 0.215 of it. The word's height only sets the middle line, as the height of the box comes
  // from the window's shape.
  return [=](const Layout& layout, cv::Size window) {
    const cv::Rect2d& word = layout.At(element).box;
    const cv::Rect2d box = BoxAround({word.x + word.width * (from + to) / 2, word.y + word.height / 2},
                                     word.width * (to - from), window);
    return box + cv::Point2d(0, box.height * (0.5 - line));
  };
}

// Each entry gives the path, the placement, the years that show it and the pivot, of which the
// last two may be left out. Where the look differs by year, each year has its own file and entry,
// often with the same placement. Keep the paths unique, because WindowOf returns the first match.
std::vector<CascadeWindow> MakeWindows() {
  const Placement whole_word = Along("rub_word", -0.05, 1.05);
  // These stretches are shared by several values, so changing one moves the windows of every entry
  // that names it. The files trained on them would then no longer match their placement.
  const Placement word_start = Along("rub_word", -0.06, 0.64);
  const Placement letter_r = Along("rub_word", -0.045, 0.17);
  const Placement country = Along("tvr_word", 0.2, 0.8);
  // Slightly narrower stretches for the entries of the 2000: 0.66 of the word instead of 0.7 for
  // its start, and 0.185 instead of 0.215 for the letter.
  const Placement modern_word_start = Along("rub_word", -0.05, 0.61);
  const Placement modern_letter_r = Along("rub_word", -0.03, 0.155);
  return {
      {hog_5_front_bnk_68_40, Part(4, 3, 1.45)},
      {hog_5_front_num_44_68, Centred("numeral", 15)},

      {hog_5_back_bnk_64_32, Part(46.5, 9, 1.3)},
      {hog_5_back_num_48_60, Centred("numeral", 16)},
      {hog_5_back_rubword_72_32, whole_word},

      {hog_10_front_9704_bnk_80_48, Part(42, 6, 1.1)},
      {hog_10_front_9704_num_68_60, Centred("numeral", 22)},
      {hog_10_front_9704_tower_40_80, Centred("tower", 20)},

      {hog_10_back_bnk_72_40, Part(38, 7, 1.45)},
      {hog_10_back_num_64_52, Centred("numeral", 23)},
      {hog_10_back_rubword_88_36, whole_word},

      {hog_50_9704_front_72_48, Part(16, 11.2, 1.05), {}, {0.8, 0.5}},
      {hog_50_front_num_64_48, Centred("numeral", 22)},
      {hog_50_1997_front_88_60, Centred("year_mark", 28), {1997}},
      {hog_50_2004_front_88_60, Centred("year_mark", 28), {2004}},

      {hog_50_9704_back_68_48, Part(72, 4, 1.1)},
      {hog_50_back_num_64_40, Centred("numeral", 24.3)},
      {hog_50_back_romb_60_48, Centred("rhomb", 10)},
      {hog_50_back_rubword_88_36, whole_word},

      {hog_100_0497_front_76_72, Part(15, 12.5, 0.66), {}, {0.8, 0.5}},
      {hog_100_front_num_68_40, Centred("numeral", 28)},
      {hog_100_1997_front_72_60_rgb_g, Centred("year_mark", 22), {1997}},
      {hog_100_2004_front_72_60_rgb_g, Centred("year_mark", 22), {2004}},
      {hog_100_1997_front_56_64, Centred("year_mark", 22), {1997}},
      {hog_100_2004_front_72_60_rgb_r, Centred("year_mark", 22), {2004}},

      {hog_100_0497_back_rightpart_68_72, Part(92, 5, 0.68)},
      {hog_100_0497_back_28_100_rgb_r, Centred("gauge", 8.2)},
      {hog_100_back_nominal_56_48, Centred("numeral", 22)},
      {hog_100_back_rubword_88_36, whole_word},

      {hog_200_front_full_60_44, Part(38, 6.8, 1.22)},
      {hog_200_back_full_60_44, Part(57, 9, 1.2)},

      {hog_500_front_leftbnkpart_76_68, Part(15, 5.5, 0.78)},
      {hog_500_9710_front_tvr_48_20, country},
      {hog_500_front_rubley_60_36, Along("rub_word", -0.05, 1.08, 0.79)},
      {hog_500_front_r_40_48, letter_r},
      {hog_500_front_num_68_36, Centred("numeral", 30)},
      {hog_500_2010_front_92_40, Centred("year_mark", 38), {2010}},
      {hog_500_front_9704_left_60_68, Centred("plate_emblem", 18), {1997, 2004}},
      {hog_500_front_9704_80_36, Centred("year_mark", 35), {1997, 2004}},
      {hog_500_1997_front_80_36, Centred("year_mark", 35), {1997}},
      {hog_500_2004_front_80_36, Centred("year_mark", 35), {2004}},

      {hog_500_9704_back_fullbnk_80_44, Part(30, 6, 1.2), {}, {0.64, 0.45}},
      {hog_500_9704_back_64_100, Centred("pillar", 24), {}, {0.5, 0.3}},
      {hog_500_97_back_ring_32_32, Centred("ring", 9.5), {1997}},
      {hog_500_04_back_ring_32_32, Centred("ring", 9.5), {2004}},
      {hog_500_back_nominal5_48_60, Along("numeral", -0.03, 0.37)},
      {hog_500_back_rubword_88_36, Along("ley", -0.05, 1.05)},
      {hog_500_back_r_40_48, letter_r},

      {hog_500_2010_back_full_72_48, Part(35, 6, 1.1)},
      {hog_500_2010_back_rub_60_28, word_start},
      {hog_500_2010_back_r_40_48, letter_r},

      // The word's area is only eight of the part's pixels high, so the window hugs its letters.
      {hog_1000_front_80_32, Part(7, 8.4, 1.7), {}, {0.85, 0.9}},
      {hog_1000_front_rub_60_28, Along("rub_word", -0.03, 0.53)},
      {hog_1000_front_r_40_48, Along("rub_word", -0.02, 0.16)},
      {hog_1000_front_u_40_48, Along("rub_word", 0.15, 0.34)},
      {hog_1000_9710_front_tvr_48_20, country},
      {hog_1000_1997_front_76_48, Centred("year_mark", 31), {1997}},
      {hog_1000_2004_front_76_60, Centred("year_mark", 31), {2004}},
      {hog_1000_2010_front_76_48, Centred("year_mark", 31), {2010}},

      {hog_1000_back_76_40, Part(28, 5, 1.35)},
      {hog_1000_back_rub_60_28, word_start},
      {hog_1000_back_r_40_48, letter_r},
      {hog_1000_back_u_40_48, Along("rub_word", 0.16, 0.385)},
      {hog_1000_back_num_72_28, Centred("numeral", 36)},
      {hog_1000_back_year_52_24, Centred("year", 13.5)},
      {hog_1000_1997_back_52_92, Centred("year_mark", 16.5), {1997}},
      {hog_1000_2004_back_72_80_rgb_b, Centred("year_mark", 24), {2004}},
      {hog_1000_2010_back_64_76_rgb_b, Centred("year_mark", 22), {2010}},

      {hog_2000_front_60_32, Part(56.5, 14, 1.42)},
      {hog_2000_front_rub_56_28, modern_word_start},
      {hog_2000_front_r_40_56, modern_letter_r},
      {hog_2000_front_tvr_48_20, Along("tvr_word", 0.27, 0.73)},

      {hog_2000_back_full_64_44, Part(55, 6, 1.2)},
      {hog_2000_back_rub_56_28, modern_word_start},
      {hog_2000_back_r_40_56, modern_letter_r},

      {hog_5000_9710_front_full_60_44, Part(38, 8.2, 1.24), {}, {0.8, 0.5}},
      {hog_5000_9710_front_rub_60_28, word_start},
      {hog_5000_9710_front_r_40_48, letter_r},
      {hog_5000_9710_front_tvr_48_20, country},
      {hog_5000_1997_front_52_68, Centred("year_mark", 25), {1997}},
      {hog_5000_2010_front_52_68, Centred("year_mark", 25), {2010}},

      {hog_5000_back_68_40, Part(62, 5, 1.3)},
      {hog_5000_9710_back_rub_60_28, word_start},
      {hog_5000_9710_back_r_40_48, letter_r},
      {hog_5000_97_back_inside_28_80, Centred("year_mark", 8.6), {1997}},
      {hog_5000_10_back_inside_28_68, Centred("year_mark", 9.6), {2010}},
      {hog_5000_1997_back_48_84_rgb_r, Centred("year_mark", 14), {1997}},
      {hog_5000_2010_back_48_84_rgb_r, Centred("year_mark", 14), {2010}},
  };
}

}  // namespace

// Compares the year alone. The value and the side are not checked, so the caller must already have
// a note of the kind that the file belongs to.
bool CascadeWindow::IsOn(const specimens::NoteSide& note) const {
  return years.empty() || std::ranges::find(years, note.year) != years.end();
}

// Built once, at the first call, and never changed afterwards, so references to its entries stay
// valid until the program's static objects are destroyed.
const std::vector<CascadeWindow>& CascadeWindows() {
  static const std::vector<CascadeWindow> windows = MakeWindows();
  return windows;
}

const CascadeWindow& WindowOf(std::string_view path) {
  // Paths are compared by their text, not by address, so a path from any source will do. The
  // search is linear, over fewer than a hundred entries.
  const auto window = std::ranges::find(CascadeWindows(), path, &CascadeWindow::path);
  if (window == CascadeWindows().end()) throw std::out_of_range("No window for " + std::string(path));
  return *window;
}

// Each of these paths also has an entry in CascadeWindows, so WindowOf gives its placement and
// years. Added here are the window's size in pixels, the colour plane, and the value and side of
// the note.
const std::vector<SpareCascade>& SpareCascades() {
  using specimens::kBack;
  using specimens::kFront;
  static const std::vector<SpareCascade> spares{
      {hog_50_back_rubword_88_36, {88, 36}, Filter::None, 50, kBack},
      {hog_100_1997_front_56_64, {56, 64}, Filter::None, 100, kFront},
      {hog_100_2004_front_72_60_rgb_r, {72, 60}, Filter::RGB_R, 100, kFront},
      {hog_500_1997_front_80_36, {80, 36}, Filter::None, 500, kFront},
      {hog_500_2004_front_80_36, {80, 36}, Filter::None, 500, kFront},
      {hog_1000_9710_front_tvr_48_20, {48, 20}, Filter::None, 1000, kFront},
      {hog_1000_2010_back_64_76_rgb_b, {64, 76}, Filter::RGB_B, 1000, kBack},
      {hog_5000_1997_back_48_84_rgb_r, {48, 84}, Filter::RGB_R, 5000, kBack},
      {hog_5000_2010_back_48_84_rgb_r, {48, 84}, Filter::RGB_R, 5000, kBack},
  };
  return spares;
}

std::vector<specimens::NoteSide> SidesWithRules() {
  std::vector<specimens::NoteSide> sides = specimens::AllSides();
  // Years up to 2010 stay and of the later ones only 2017. The order of AllSides is kept, on which
  // tests that step through the sides by index rely.
  std::erase_if(sides, [](const specimens::NoteSide& note) { return note.year > 2010 && note.year != 2017; });
  return sides;
}

// The converters take text, so each number goes through its decimal form: the value 500 becomes
// the string 500 before it is looked up.
Banknote BanknoteOf(const specimens::NoteSide& note) {
  return {Convertors::GetNominalByStr(std::to_string(note.value)),
          Convertors::GetModificationByStr(std::to_string(note.year)),
          Convertors::GetSideByStr(std::to_string(note.side))};
}

}  // namespace valmora::training
