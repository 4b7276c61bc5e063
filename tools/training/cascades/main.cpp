// train_cascades FOLDER [NAME]...
//
// Trains the cascade files, or those whose path holds one of the names, into their packaged paths below
// FOLDER. Each learns from the images that the real rule sets hand it on simulated frames.

#include <algorithm>
#include <iostream>
#include <map>
#include <opencv2/imgproc.hpp>
#include <set>

#include "platform/base/text.h"
#include "recognition/cascades/back_500.h"
#include "recognition/hog_rules/bnk_detect.h"
#include "simulator/camera.h"
#include "specimens/render.h"
#include "training/cascades/layout_searcher.h"
#include "training/cascades/windows.h"
#include "training/hog/hog_trainer.h"

namespace valmora::training {
namespace {

using simulator::Random;
using simulator::Seed;
using specimens::NoteSide;

constexpr Seed kFirstSeed = 7'000'000'000;  // Far from the seeds on which accuracy is measured.
constexpr double kDecoyChance = 0.12;
constexpr double kMostOfMarkHidden = 0.15;  // Of a year mark's window, under things.

// More than a trained parent is off by: in window pixels, and in scale.
constexpr double kParentShift = 2.5;
constexpr double kParentScale = 0.04;

// The frames of some sides, and the chain that is run on them.
struct Course {
  std::vector<NoteSide> sides;
  // Somewhat wider than the poses that must be recognised.
  simulator::PoseRange poses{{0.7, 1}, 5, 11};
  int frames = 300;
  bool ring_stages_only = false;
  // Frames of every size that cameras deliver, not only of the one that the camera feed asks for.
  bool any_frame_size = false;
  // Of frames with things over the note, half of them over this element.
  double occluded_chance = 0;
  std::string_view aim;
};

struct Subject {
  NoteSide note;
  simulator::Print print;
  bool has_year_mark = true;
};

struct Lesson {
  cv::Size window;
  std::set<double> hit_thresholds;
  std::vector<HogScene> scenes;
};

using Lessons = std::map<std::string, Lesson>;

std::vector<Course> Courses() {
  // The detector's path, which also reads the ring of the 500 back, admits far more roll and tilt, and frames
  // of any size. It reads the ring also where the round element around it is covered, so most frames have
  // things over the ring: a sticker or a coin there must read as no ring at all.
  std::vector<Course> courses{{.sides = {{500, 1997, specimens::kBack}, {500, 2004, specimens::kBack}},
                               .poses = {{0.6, 1}, 14, 23},
                               .frames = 5400,
                               .ring_stages_only = true,
                               .any_frame_size = true,
                               .occluded_chance = 5.0 / 6,
                               .aim = "ring"}};
  std::map<std::tuple<int, int, bool>, Course> by_rule_set;
  for (const NoteSide& note : SidesWithRules()) {
    const bool has_own_rules = note == NoteSide{500, 2010, specimens::kBack};
    by_rule_set[{note.value, note.side, has_own_rules}].sides.push_back(note);
  }
  for (const auto& [rule_set, course] : by_rule_set) courses.push_back(course);
  return courses;
}

void SearchSpares(const NoteSide& note, const cv::Mat& frame, LayoutSearcher& searcher) {
  for (const SpareCascade& spare : SpareCascades()) {
    if (spare.value != note.value || spare.side != note.side) continue;
    Cascade cascade(std::string(spare.path), spare.window, 0.3);
    const cv::Rect2d box = searcher.TrueBox(cascade);
    const cv::Rect surroundings = cv::Rect2d(box.tl() - cv::Point2d(box.size()) / 2, box.size() * 2.0);
    searcher.Search({surroundings, 3 * spare.window.width, spare.plane, {}, &cascade}, frame);
  }
}

void Record(const KnownSearch& search, bool is_shown, Lesson& lesson) {
  lesson.window = search.cascade.WinSize;
  lesson.hit_thresholds.insert(search.cascade.Hit);
  HogScene& scene = lesson.scenes.emplace_back(HogScene{search.image.clone()});
  if (!search.target || !is_shown) return;
  const cv::Rect2d inside = *search.target & cv::Rect2d({}, cv::Size2d(search.image.size()));
  const bool is_whole = inside.area() > 0.999 * search.target->area();
  (is_whole ? scene.targets : scene.ignored).push_back(*search.target);
}

HogHit ImperfectHit(const cv::Rect2d& target, cv::Size window, Random& random) {
  const cv::Size2d size = target.size() * (1 + random.Within(kParentScale));
  const cv::Point2d shift{random.Within(kParentShift), random.Within(kParentShift)};
  const cv::Point2d centre = (target.tl() + target.br()) / 2 + shift * (target.width / window.width);
  return {cv::Rect2d(centre - cv::Point2d(size) / 2, size), 1};
}

// A decoy frame shows the note upside down, or something else, where the chain expects it upright.
Lessons LessonsOfFrame(const Course& course, const Subject& subject, Seed seed) {
  const NoteSide& note = subject.note;
  const simulator::Print& print = subject.print;
  Random random(seed);
  const specimens::Layout& layout = specimens::LayoutOf(note);
  const cv::Size size = course.any_frame_size ? simulator::RandomFrameSize(random) : simulator::kFrameSize;
  simulator::Shot shot{
      .size = size,
      .corners = CornersOf(RandomPose(course.poses, print.Size(), seed, size), print.Size(), size),
      .conditions = random.Chance(0.5) ? simulator::kHarshFrame : simulator::kIndoorFrame,
      .seed = seed};
  const bool occluded = course.occluded_chance > 0 && random.Chance(course.occluded_chance);
  if (occluded) {
    shot.conditions.occluder_chance = 1;
    shot.aims = {InFractions(layout.At(course.aim).box, layout)};
  }
  const simulator::Mapping frame_from_note = PhotoFromNote(shot);
  const bool decoy = random.Chance(kDecoyChance);
  if (decoy) std::ranges::rotate(shot.corners, shot.corners.begin() + 2);
  const simulator::Photo photo = decoy && random.Chance(0.6)
                                     ? simulator::Photo{FrameWithoutNote(shot.conditions, seed)}
                                     : Photograph(print, shot);
  cv::Mat frame;
  cv::cvtColor(photo.image, frame, cv::COLOR_BGR2RGB);

  Lessons lessons;
  const auto answer = [&](const KnownSearch& search) -> std::optional<HogHit> {
    const CascadeWindow& window = WindowOf(search.cascade.CascadePath);
    const bool is_year_mark = !window.years.empty();
    // A year mark that a thing hides in more than a small part is taught as no mark: found, it might be taken
    // for the other year's one that the thing draws.
    const auto mark_in_sight = [&] {
      if (!subject.has_year_mark) return false;
      if (!occluded || !search.target) return true;
      const cv::Rect2d box = window.box(layout, search.cascade.WinSize);
      return CoveredShare(photo, InFractions(box, layout)) <= kMostOfMarkHidden;
    };
    // Things over the note teach only the year marks; the other parts learn the note as the rules meet it.
    if (!occluded || is_year_mark) {
      Record(search, !decoy && (!is_year_mark || mark_in_sight()), lessons[search.cascade.CascadePath]);
    }
    if (!search.target) return {};
    return ImperfectHit(*search.target, search.cascade.WinSize, random);
  };
  LayoutSearcher searcher(specimens::LayoutOf(note), frame_from_note, answer);
  if (course.ring_stages_only) {
    CascadesBack500_9704().ReadRing(frame, searcher);
  } else {
    BnkDetect::RuleSetFor(BanknoteOf(note))->DetectBanknoteModification(frame, BanknoteOf(note), searcher);
    SearchSpares(note, frame, searcher);
  }
  return lessons;
}

void Merge(Lessons&& more, Lessons& lessons) {
  for (auto& [path, part] : more) {
    Lesson& lesson = lessons[path];
    lesson.window = part.window;
    lesson.hit_thresholds.merge(part.hit_thresholds);
    std::ranges::move(part.scenes, std::back_inserter(lesson.scenes));
  }
}

// Each side at several resolutions, which alias differently, and in several states of its shifting ink.
std::vector<Subject> SubjectsOf(const Course& course, int most) {
  constexpr std::array<std::pair<int, double>, 3> kLooks{{{1300, 0}, {1800, 1}, {2600, 0.3}}};
  std::vector<Subject> subjects;
  for (const auto& [width, tilt] : kLooks) {
    for (const NoteSide& note : course.sides) {
      if (std::ssize(subjects) >= most) return subjects;
      subjects.push_back({note, specimens::Render(note, width, {.tilt = tilt})});
    }
    // The medallion around the ring is round too, and must not pass for it when the ring is hidden.
    if (course.ring_stages_only) {
      specimens::Layout layout = specimens::LayoutOf(course.sides.front());
      std::erase_if(layout.elements,
                    [](const specimens::Element& element) { return element.name == "ring"; });
      subjects.push_back({layout.note, specimens::Render(layout, width), false});
    }
  }
  return subjects;
}

Lessons LessonsOfCourse(const Course& course, int frames, Seed first_seed) {
  const std::vector<Subject> subjects = SubjectsOf(course, frames);
  std::vector<Lessons> of_frames(frames);
  cv::parallel_for_({0, frames}, [&](const cv::Range& range) {
    for (int i = range.start; i < range.end; ++i) {
      of_frames[i] = LessonsOfFrame(course, subjects[i % subjects.size()], first_seed + i);
    }
  });
  Lessons lessons;
  for (Lessons& of_frame : of_frames) Merge(std::move(of_frame), lessons);
  return lessons;
}

TrainedHog Learn(const Lesson& lesson) {
  // A file that several tables use is set between their thresholds.
  const double hit = (*lesson.hit_thresholds.begin() + *lesson.hit_thresholds.rbegin()) / 2;
  return TrainHog(lesson.scenes, {.window = lesson.window, .hit_threshold = hit, .typical_margin = 3});
}

void Train(const std::filesystem::path& folder, const std::vector<std::string_view>& names) {
  const auto wanted = [&](std::string_view path) {
    return names.empty() ||
           std::ranges::any_of(names, [&](std::string_view name) { return path.find(name) != path.npos; });
  };
  const std::vector<Course> courses = Courses();
  const auto first_seed = [](std::size_t course) { return kFirstSeed + 100'000 * course; };

  // A few frames show which courses reach a file. It is trained after the last, and its images are let go.
  std::map<std::string, std::size_t> last_course;
  std::set<std::size_t> needed;
  for (std::size_t i = 0; i < courses.size(); ++i) {
    for (const auto& [path, lesson] : LessonsOfCourse(courses[i], 3, first_seed(i))) {
      if (!wanted(path)) continue;
      last_course[path] = i;
      needed.insert(i);
    }
  }

  Lessons lessons;
  int done = 0;
  for (const std::size_t i : needed) {
    Merge(LessonsOfCourse(courses[i], courses[i].frames, first_seed(i)), lessons);
    for (const auto& [path, last] : last_course) {
      if (last != i) continue;
      const TrainedHog trained = Learn(lessons.extract(path).mapped());
      WriteVect(folder / path, trained.coefficients);
      std::cout << Format("[{0}/{1}] {2}: {3}", ++done, last_course.size(), path, trained.Summary())
                << std::endl;
    }
    std::erase_if(lessons, [&](const auto& lesson) { return !wanted(lesson.first); });
  }
  for (const CascadeWindow& window : CascadeWindows()) {
    if (wanted(window.path) && !last_course.contains(std::string(window.path))) {
      throw std::runtime_error(Format("No chain reaches {0}", window.path));
    }
  }
}

}  // namespace
}  // namespace valmora::training

int main(int argc, char** argv) {
  if (argc < 2) {
    std::cerr << "Usage: train_cascades FOLDER [NAME]...\n";
    return 2;
  }
  try {
    valmora::training::Train(argv[1], {argv + 2, argv + argc});
  } catch (const std::exception& error) {
    std::cerr << error.what() << '\n';
    return 1;
  }
}
