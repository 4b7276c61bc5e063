#include <algorithm>
#include <fstream>
#include <opencv2/core/utility.hpp>
#include <opencv2/imgcodecs.hpp>
#include <opencv2/imgproc.hpp>
#include <string_view>
#include <utility>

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
constexpr int kFramesOfTrueVariant = 128;
// The gauge is read from two small patches, which a pen or a finger's edge can set, a finger along the
// tower hides most of what tells its year, a pen or a sticker's edge across the plate of the 500 looks like
// its bar, and a finger or a pen across a shield can lie the way that another year's slots lean: each true
// variant of a side with one of them has this many more frames with things over it, so that the detector
// learns to find no gauge under anything, and a tower, a plate or a shield only by what shows of it. The
// gauge needs the most, since a thing of one colour over both its patches reads as 2004; spread over frames
// of every size, 960 of them were too few to keep it from drawing one.
constexpr std::pair<std::string_view, int> kFramesOverMark[] = {
    {"gauge", 1440}, {"tower", 320}, {"plate_field", 320}, {"shield", 192}};
constexpr int kAlteredVariants = 8;
constexpr int kFramesOfAlteredVariant = 7;
constexpr int kFramesWithoutNote = 300;

// The element that frames over a mark are aimed at: a shield is the year mark where it is drawn as one.
const Element* MarkToCover(const Layout& layout, std::string_view mark) {
  if (mark != "shield") return layout.Find(mark);
  const Element* year_mark = layout.Find("year_mark");
  return year_mark && year_mark->badge == specimens::Badge::Shield ? year_mark : nullptr;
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

// Returns the sample's line of the label file.
std::string WriteSample(const std::filesystem::path& file, const cv::Mat& frame,
                        const std::vector<TrueBox>& boxes) {
  cv::Mat square;
  cv::resize(frame, square, {kDetectorFrameSide, kDetectorFrameSide});
  if (!cv::imwrite(file, square, {cv::IMWRITE_JPEG_QUALITY, 95})) {
    throw std::runtime_error("Cannot write " + file.string());
  }
  std::string line = file.filename();
  for (const auto& [kind, box, must_be_found] : boxes) {
    line += Format(" {0} {1} {2} {3} {4} {5}", static_cast<int>(kind), box.x, box.y, box.br().x, box.br().y,
                   static_cast<int>(must_be_found));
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
      const auto photo =
          simulator::RandomFrame(print, simulator::kTrainingPoses, conditions, random.NextSeed(),
                                 specimens::YearMarksOf(layout), simulator::RandomFrameSize(random));
      lines += WriteSample(folder / Format("{0}_{1}_{2}.jpg", layout.note.Text(), variant, frame),
                           photo.image, TaughtBoxes(layout, photo));
    }
    for (const auto& [mark, frames] : kFramesOverMark) {
      const Element* covered = is_true ? MarkToCover(layout, mark) : nullptr;
      if (!covered) continue;
      const std::vector<cv::Rect2f> aim = {InFractions(covered->box, layout)};
      for (int frame = 0; frame < frames; ++frame) {
        const auto photo =
            simulator::RandomFrame(print, simulator::kTrainingPoses, simulator::kOccludedTrainingFrame,
                                   random.NextSeed(), aim, simulator::RandomFrameSize(random));
        lines += WriteSample(folder / Format("{0}_{1}_{2}_{3}.jpg", layout.note.Text(), variant, mark, frame),
                             photo.image, TaughtBoxes(layout, photo));
      }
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
    return std::ranges::all_of(specimens::LayoutOf(side).elements,
                               [](const Element& element) { return element.detector_class.empty(); });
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
