/*
 * Renders each side whose layout has a year, photographs it in simulation with the true year and
 * with faked ones, and stores the year patches with their labels for a classifier. One job per
 * layout makes the prints, and each shot adds a label byte and its patch bytes to that job's
 * string. Shots of a job draw from one shared random generator, so adding or reordering a draw
 * changes the samples after it.
 */
#include <algorithm>
#include <fstream>
#include <opencv2/core/utility.hpp>
#include <opencv2/imgproc.hpp>

#include "platform/base/log.h"
#include "platform/base/numbers.h"
#include "platform/rectclassify/year_patch.h"
#include "simulator/camera.h"
#include "specimens/render.h"
#include "training/recognition/samples.h"
#include "training/recognition/true_boxes.h"

namespace valmora::training {
namespace {

using simulator::Random;
using specimens::Element;
using specimens::Layout;

constexpr simulator::Seed kSeed = 7'200'000;
// Both the rendering of a whole note and the crop around its year use this scale, so that the two
// line up.
constexpr double kPixelsPerMm = 10;
constexpr int kFakesOfLettering = 700;
constexpr int kShotsOfFake = 8;
constexpr int kShotsOfTruePrint = 6000;  // For each lettering, shared among its sides.
constexpr double kBoxError = 2.5;        // Of each edge, in detector pixels.

bool IsYear(const Element& element) {
  return element.detector_class == "Year1" || element.detector_class == "Year2";
}

// Null if the layout has no year. The helpers below dereference the result unchecked, so they need
// a layout that has one.
const Element* YearOf(const Layout& layout) {
  const auto year = std::ranges::find_if(layout.elements, IsYear);
  return year == layout.elements.end() ? nullptr : &*year;
}

bool IsYearOfSomeNote(const std::string& text) {
  return std::ranges::any_of(specimens::AllSides(), [&](const specimens::NoteSide& side) {
    const Element* year = YearOf(specimens::LayoutOf(side));
    return year && year->text == text;
  });
}

// The year's box in the pixels of the note's picture, with room for ink that overshoots.
cv::Rect AreaOf(const Element& year) {
  // One millimetre is added on every side: a box at x = 50 that is 8 wide gives pixels 490 to 590.
  return cv::Rect2d((year.box.x - 1) * kPixelsPerMm, (year.box.y - 1) * kPixelsPerMm,
                    (year.box.width + 2) * kPixelsPerMm, (year.box.height + 2) * kPixelsPerMm);
}

// The area as it looks with another text for the year, or with none.
cv::Mat Reprinted(Layout layout, const cv::Rect& area, const std::string& text) {
  std::ranges::find_if(layout.elements, IsYear)->text = text;
  if (text.empty()) std::erase_if(layout.elements, IsYear);
  // Computed back from the whole-pixel area, not from the year's box, so that the new print falls
  // exactly where the old one lay.
  const cv::Rect2d region(cv::Point2d(area.tl()) / kPixelsPerMm, cv::Point2d(area.br()) / kPixelsPerMm);
  cv::Mat picture = specimens::Render(layout, area.width, {.region = region});
  // The size must match exactly: copyTo would otherwise allocate a new image instead of writing
  // into the note's picture.
  cv::resize(picture, picture, area.size());
  return picture;
}

// The note with its year wrong, missing, partly erased, mirrored or replaced by other print.
cv::Mat Faked(const Layout& layout, const cv::Mat& true_picture, Random& random) {
  const Element& year = *YearOf(layout);
  const cv::Rect area = AreaOf(year);
  cv::Mat picture = true_picture.clone();
  cv::Mat print = picture(area);
  const double kind = random.UpTo(1);
  if (kind < 0.66) {
    Reprinted(layout, area, WrongYear(year.text, random)).copyTo(print);
  } else if (kind < 0.7) {
    Reprinted(layout, area, "").copyTo(print);
  } else if (kind < 0.8) {
    // In an area 100 pixels wide, a strip of 40 can start at 0 to 60, so it may touch either edge.
    const int width = RoundToEven(area.width * random.In({0.3, 0.6}));
    const cv::Rect erased(random.Index(area.width - width + 1), 0, width, area.height);
    Reprinted(layout, area, "")(erased).copyTo(print(erased));
  } else if (kind < 0.86) {
    // The codes -1, 0 and 1 flip around both axes, top to bottom, and left to right.
    cv::flip(true_picture(area), print, random.Index(3) - 1);
  } else {
    cv::Rect elsewhere = area;
    // Starting from the year's own area makes the loop draw at least once; it ends at the first
    // place that doesn't overlap the year.
    while (!(elsewhere & area).empty()) {
      elsewhere = cv::Rect(random.PointIn(picture.size() - area.size()), area.size());
    }
    true_picture(elsewhere).copyTo(print);
  }
  return picture;
}

// What a true print is taken for when things hide more than a sliver of it.
ClassificationClasses Hidden(ClassificationClasses label) {
  using enum ClassificationClasses;
  // Labels that are fake already pass through unchanged.
  if (label == Orig1) return Fake1;
  return label == Orig2 ? Fake2 : label;
}

// Photographs the surroundings of the year, and appends the patch of a box that is a little off.
void AddShot(const Layout& layout, const simulator::Print& print, ClassificationClasses label, Random& random,
             std::string& samples) {
  simulator::Shot shot;
  shot.size = simulator::RandomFrameSize(random);
  shot.corners = CornersOf(RandomPose(simulator::kTrainingPoses, print.Size(), random.NextSeed(), shot.size),
                           print.Size(), shot.size);
  shot.conditions = random.Chance(0.7) ? simulator::kHarshFrame : simulator::kIndoorFrame;
  shot.conditions.finger_chance = 0;
  // Things over the year, which is no true print when they hide more than a sliver of it.
  shot.conditions.occluder_chance = 0.25;
  shot.conditions.aimed_occluders = 1;
  shot.seed = random.NextSeed();

  const auto boxes = TrueBoxes(layout, simulator::PhotoFromNote(shot), shot.size);
  const cv::Rect2d box =
      std::ranges::find(boxes, ClassNamed(YearOf(layout)->detector_class), &TrueBox::kind)->box;
  const double side = rectclassify::kDetectorSide;
  // A shot with less than 90 % of the year's box inside the detector's square adds nothing, so the
  // shot counts above are upper limits.
  if ((box & cv::Rect2d(0, 0, side, side)).area() < 0.9 * box.area()) return;

  const cv::Point2d scale(shot.size.width / side, shot.size.height / side);
  const cv::Point2d margin(20, 20);
  // Only this region is photographed and copied into the frame, whose other pixels are never set.
  // The margin therefore has to hold whatever the shifted box below reaches.
  shot.region = rectclassify::Clip({cv::Point2d(box.x * scale.x, box.y * scale.y) - margin,
                                    cv::Point2d(box.br().x * scale.x, box.br().y * scale.y) + margin},
                                   shot.size);
  const cv::Rect2d& year_box = YearOf(layout)->box;
  shot.aims = {cv::Rect2f(year_box.x / layout.size.width, year_box.y / layout.size.height,
                          year_box.width / layout.size.width, year_box.height / layout.size.height)};
  cv::Mat frame(shot.size, CV_8UC3);
  const simulator::Photo photo = simulator::Photograph(print, shot);
  photo.image.copyTo(frame(*shot.region));
  if (!photo.covered.empty()) {
    const cv::Rect year = cv::Rect(cv::Point(cvFloor(box.x * scale.x), cvFloor(box.y * scale.y)),
                                   cv::Point(cvCeil(box.br().x * scale.x), cvCeil(box.br().y * scale.y))) &
                          *shot.region;
    // The mask covers just the region, so the year's frame coordinates are shifted by the region's
    // corner.
    const cv::Mat covered = photo.covered(year - shot.region->tl());
    // For a year of 60 by 30 pixels, 145 covered ones turn Orig1 into Fake1, while 144 leave it.
    if (cv::countNonZero(covered) > 0.08 * year.area()) label = Hidden(label);
  }

  const auto error = [&] { return cv::Point2d{random.Within(kBoxError), random.Within(kBoxError)}; };
  // Each corner gets its own error, so the box changes in size as well as place. The braces fix
  // the order of the draws, which parentheses would leave to the compiler.
  const cv::Rect2d detected{box.tl() + error(), box.br() + error()};
  cv::Mat patch;
  rectclassify::YearPatch(frame, detected).convertTo(patch, CV_8U);
  samples += static_cast<char>(label);
  // total() counts elements, not channels, so this relies on a patch with a single channel.
  samples.append(patch.ptr<char>(), patch.total());
}

// `sides` is the number of sides that share the lettering of this one's year.
std::string SamplesOf(const Layout& layout, int sides, Random random) {
  using enum ClassificationClasses;
  const bool first_lettering = YearOf(layout)->detector_class == "Year1";
  const simulator::Print print(specimens::Render(layout, RoundToEven(layout.size.width * kPixelsPerMm)));
  std::string samples;
  // Whole-number division drops the remainder: with 8 sides, each gets 750 true shots and 87 fakes
  // of 8 shots.
  for (int shot = 0; shot < kShotsOfTruePrint / sides; ++shot) {
    AddShot(layout, print, first_lettering ? Orig1 : Orig2, random, samples);
  }
  for (int fake = 0; fake < kFakesOfLettering / sides; ++fake) {
    const simulator::Print faked(Faked(layout, print.Picture(), random));
    for (int shot = 0; shot < kShotsOfFake; ++shot) {
      AddShot(layout, faked, first_lettering ? Fake1 : Fake2, random, samples);
    }
  }
  Log::Info("Photographed the year of " + layout.note.Text());
  return samples;
}

}  // namespace

std::string WrongYear(const std::string& year, Random& random) {
  std::string text = year;
  // Every retry starts again from the true year, and a text that is the year of any side is
  // rejected, as it would not be wrong everywhere.
  while (text == year || IsYearOfSomeNote(text)) {
    text = year;
    const double kind = random.UpTo(1);
    if (kind < 0.6) {
      // The year needs at least four characters. Drawing the digit already there leaves the text
      // unchanged and causes another round.
      text[random.Index(4)] = static_cast<char>('0' + random.Index(10));
    } else {
      // Gives 1960 to 2039, or 100 to 9999, so the text may become a digit shorter.
      text.replace(0, 4, std::to_string(kind < 0.85 ? 1960 + random.Index(80) : 100 + random.Index(9900)));
    }
  }
  return text;
}

void WriteYearSamples(const std::filesystem::path& folder) {
  std::vector<const Layout*> layouts;
  for (const specimens::NoteSide& side : specimens::AllSides()) {
    // The addresses are kept, so LayoutOf has to return references that outlive this loop.
    if (const Layout& layout = specimens::LayoutOf(side); YearOf(layout)) layouts.push_back(&layout);
  }

  std::vector<std::string> samples(layouts.size());
  cv::parallel_for_(cv::Range(0, static_cast<int>(layouts.size())), [&](const cv::Range& jobs) {
    for (int job = jobs.start; job < jobs.end; ++job) {
      const auto sides = std::ranges::count_if(layouts, [&](const Layout* other) {
        return YearOf(*other)->detector_class == YearOf(*layouts[job])->detector_class;
      });
      // Each job has its own generator and writes only its own slot, so no lock is needed and the
      // result doesn't depend on how threads share the jobs.
      samples[job] = SamplesOf(*layouts[job], static_cast<int>(sides), Random(kSeed, job));
    }
  });

  std::ofstream file(folder / "patches.bin", std::ios::binary);
  // Also throws at once if opening the file has failed.
  file.exceptions(std::ios::failbit | std::ios::badbit);
  for (const std::string& bytes : samples) file << bytes;
}

}  // namespace valmora::training
