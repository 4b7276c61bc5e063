#include <algorithm>
#include <fstream>
#include <opencv2/core/utility.hpp>
#include <opencv2/imgcodecs.hpp>
#include <opencv2/imgproc.hpp>

#include "platform/base/log.h"
#include "platform/base/text.h"
#include "recognition/detection/yolo_detect_result.h"
#include "simulator/camera.h"
#include "specimens/render.h"
#include "training/recognition/samples.h"
#include "training/recognition/true_boxes.h"

namespace valmora::training {
namespace {

using simulator::Random;
using specimens::Element;
using specimens::Figure;
using specimens::Layout;

constexpr simulator::Seed kSeed = 7'100'000;
// Each side is printed in several variants, the first few of them true.
constexpr int kTrueVariants = 3;
constexpr int kFramesOfTrueVariant = 64;
constexpr int kAlteredVariants = 8;
constexpr int kFramesOfAlteredVariant = 7;
constexpr int kFramesWithoutNote = 300;

bool HasDetectorClass(const Element& element) { return !element.detector_class.empty(); }

bool IsDetail(const Element& element) {
  return HasDetectorClass(element) && !IsWholeNote(ClassNamed(element.detector_class).value());
}

double ShareWithin(const Element& element, const cv::Rect2d& box) {
  return (element.box & box).area() / element.box.area();
}

// Takes a labelled element off the note, with the letters marked in it. Without such notes the detector
// would learn where things usually are, not what they look like.
void LeaveOneOut(Layout& layout, Random& random) {
  std::vector<cv::Rect2d> printed;
  for (const Element& label : layout.elements) {
    const bool holds_ink = std::ranges::any_of(layout.elements, [&](const Element& element) {
      return element.figure != Figure::None && ShareWithin(element, label.box) > 0.9;
    });
    if (IsDetail(label) && holds_ink) printed.push_back(label.box);
  }
  if (printed.empty()) return;
  const cv::Rect2d gone = printed[random.Index(static_cast<int>(printed.size()))];
  std::erase_if(layout.elements, [&](const Element& element) { return ShareWithin(element, gone) > 0.5; });
}

// Souvenir notes say "ЭТО НЕ ..." somewhere.
void AddSouvenirWords(Layout& layout, Random& random) {
  const auto covers_a_label = [&](const cv::Rect2d& box) {
    return std::ranges::any_of(layout.elements, [&](const Element& element) {
      return IsDetail(element) && !(element.box & box).empty();
    });
  };
  for (int attempt = 0; attempt < 50; ++attempt) {
    const double height = random.In({3.5, 7});
    const cv::Size2d size(5.2 * height, height);
    const cv::Rect2d line(random.PointIn(layout.size - size), size);
    if (covers_a_label(line)) continue;
    layout.elements.push_back(
        {"souvenir_eto", {line.x, line.y, 2.8 * height, height}, Figure::Lettering, "ЭТО", "Eto"});
    layout.elements.push_back({"souvenir_ne",
                               {line.x + 3.3 * height, line.y, 1.9 * height, height},
                               Figure::Lettering,
                               "НЕ",
                               "Ne"});
    return;
  }
}

Layout Altered(Layout layout, Random& random) {
  // The detector finds any year; judging it is the classifier's work.
  for (Element& element : layout.elements) {
    if (element.detector_class.starts_with("Year") && random.Chance(0.5)) {
      element.text = WrongYear(element.text, random);
    }
  }
  if (random.Chance(0.5)) AddSouvenirWords(layout, random);
  LeaveOneOut(layout, random);
  if (random.Chance(0.5)) LeaveOneOut(layout, random);
  return layout;
}

const simulator::Conditions& RandomConditions(Random& random) {
  // Nearly half of the frames have things over the note: what a mark looks like partly hidden is learnt
  // only from many of them.
  const double choice = random.UpTo(1);
  if (choice < 0.35) return simulator::kHarshFrame;
  return choice < 0.55 ? simulator::kIndoorFrame : simulator::kOccludedTrainingFrame;
}

// The share of a box of the note that occluders hide.
double HiddenShare(const cv::Rect2d& box_in_mm, const Layout& layout, const simulator::Photo& photo) {
  const cv::Rect2f in_note(box_in_mm.x / layout.size.width, box_in_mm.y / layout.size.height,
                           box_in_mm.width / layout.size.width, box_in_mm.height / layout.size.height);
  const cv::Rect in_photo = cv::Rect(photo.photo_from_note(in_note)) & cv::Rect({}, photo.covered.size());
  return in_photo.empty() ? 0
                          : cv::countNonZero(photo.covered(in_photo)) / static_cast<double>(in_photo.area());
}

// Whether occluders hide a detail for the most part, or a year mark in some part: a mark that shows less than
// the whole of itself must not be taken for another year's.
bool IsHidden(const Element& element, const Layout& layout, const simulator::Photo& photo) {
  constexpr double kMost = 0.6;
  constexpr double kSome = 0.15;
  const std::string& kind = element.detector_class;
  // The round element of the 500's back stands for its first two issues, whose rings then tell the year:
  // it is taught wherever it lies, hidden or not, so that a hidden one is not taken for the third issue.
  if (kind == "Bnk500BackCircle") return false;
  // The gauge of the 100 is read from two patches about the middle of the box that the detector finds: where
  // anything lies over it, it tells nothing, and a box found from the part in sight has its middle elsewhere.
  if (kind.starts_with("Bnk100BackMod")) return HiddenShare(element.box, layout, photo) > 0.02;
  const bool is_mark = kind.find("Mod") != std::string::npos || kind.find("Tower") != std::string::npos;
  if (HiddenShare(element.box, layout, photo) > (is_mark ? kSome : kMost)) return true;
  // The tower's banner and sign each tell the year; a part that an altered note lacks tells nothing.
  const auto hides = [&](std::string_view part) {
    const Element* found = layout.Find(part);
    return !found || HiddenShare(found->box, layout, photo) > kSome;
  };
  if (element.name == "tower") return hides("tower_banner") && hides("tower_sign");
  // Where the first issue's plate has its bar and the second's its rhomb: a plate whose bar's place is hidden
  // tells neither.
  const cv::Rect2d bar(35, 23.5, 13.5, 4);
  return element.name == "year_mark" && layout.Find("plate_field") && !layout.Find("plate_wings") &&
         HiddenShare(bar, layout, photo) > kSome;
}

// What the detector is taught to find: not the details that occluders hide, lest it learn to guess them
// from their surroundings.
std::vector<TrueBox> SeenBoxes(const Layout& layout, const simulator::Photo& photo) {
  std::vector<TrueBox> boxes = TrueBoxes(layout, photo.photo_from_note);
  if (photo.covered.empty()) return boxes;
  std::vector<TrueBox> seen;
  auto box = boxes.begin();
  for (const Element& element : layout.elements) {
    if (!HasDetectorClass(element)) continue;
    if (IsWholeNote(box->kind) || !IsHidden(element, layout, photo)) seen.push_back(*box);
    ++box;
  }
  return seen;
}

// Returns the sample's line of the label file.
std::string WriteSample(const std::filesystem::path& file, const cv::Mat& frame,
                        const std::vector<TrueBox>& boxes) {
  cv::Mat square;
  cv::resize(frame, square, {kDetectorFrameSide, kDetectorFrameSide});
  if (!cv::imwrite(file, square, {cv::IMWRITE_JPEG_QUALITY, 95})) {
    throw std::runtime_error("Cannot write " + file.string());
  }
  std::string line = file.filename();
  for (const auto& [kind, box] : boxes) {
    line += Format(" {0} {1} {2} {3} {4}", static_cast<int>(kind), box.x, box.y, box.br().x, box.br().y);
  }
  return line + '\n';
}

std::string WriteSide(const std::filesystem::path& folder, const Layout& true_layout, Random random) {
  std::string lines;
  for (int variant = 0; variant < kTrueVariants + kAlteredVariants; ++variant) {
    const bool is_true = variant < kTrueVariants;
    const Layout layout = is_true ? true_layout : Altered(true_layout, random);
    const double tilt = is_true ? variant / (kTrueVariants - 1.0) : random.UpTo(1);
    const simulator::Print print(specimens::Render(layout, 1100 + random.Index(1000), {.tilt = tilt}));
    for (int frame = 0; frame < (is_true ? kFramesOfTrueVariant : kFramesOfAlteredVariant); ++frame) {
      const simulator::Conditions& conditions = RandomConditions(random);
      const auto photo = simulator::RandomFrame(print, simulator::kTrainingPoses, conditions,
                                                random.NextSeed(), specimens::YearMarksOf(layout));
      lines += WriteSample(folder / Format("{0}_{1}_{2}.jpg", layout.note.Text(), variant, frame),
                           photo.image, SeenBoxes(layout, photo));
    }
  }
  Log::Info("Photographed " + true_layout.note.Text());
  return lines;
}

std::string WriteFramesWithoutNote(const std::filesystem::path& folder, Random random) {
  std::string lines;
  for (int frame = 0; frame < kFramesWithoutNote; ++frame) {
    const simulator::Conditions& conditions = RandomConditions(random);
    lines += WriteSample(folder / Format("none_{0}.jpg", frame),
                         simulator::FrameWithoutNote(conditions, random.NextSeed()), {});
  }
  return lines;
}

}  // namespace

void WriteDetectorSamples(const std::filesystem::path& folder) {
  std::vector<specimens::NoteSide> sides = specimens::AllSides();
  std::erase_if(sides, [](const specimens::NoteSide& side) {
    return std::ranges::none_of(specimens::LayoutOf(side).elements, HasDetectorClass);
  });

  std::vector<std::string> lines(sides.size() + 1);
  cv::parallel_for_(cv::Range(0, static_cast<int>(lines.size())), [&](const cv::Range& jobs) {
    for (int job = jobs.start; job < jobs.end; ++job) {
      const Random random(kSeed, job);
      lines[job] = job == 0 ? WriteFramesWithoutNote(folder, random)
                            : WriteSide(folder, specimens::LayoutOf(sides[job - 1]), random);
    }
  });

  std::ofstream labels(folder / "labels.txt");
  labels.exceptions(std::ios::failbit | std::ios::badbit);
  for (const std::string& line : lines) labels << line;
  std::ofstream names(folder / "classes.txt");
  for (const std::string_view name : kClassNames) names << name << '\n';
}

}  // namespace valmora::training
