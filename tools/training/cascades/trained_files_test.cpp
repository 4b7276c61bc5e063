// The packaged cascades must refuse as well as find; `accuracy hog` measures the finding.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <opencv2/imgproc.hpp>
#include <set>

#include "foundation/files/asset_path.h"
#include "recognition/cascades/back_500.h"
#include "recognition/hog_rules/bnk_detect.h"
#include "simulator/camera.h"
#include "specimens/render.h"
#include "training/cascades/windows.h"

namespace valmora::training {
namespace {

// Expects the detector to settle on no year for `target` in this photo. The photo comes in
// OpenCV's BGR order and is turned to RGB first; passed on as it is, red and blue would change
// places.
void ExpectNoYear(const cv::Mat& photo, const specimens::NoteSide& target) {
  cv::Mat frame;
  cv::cvtColor(photo, frame, cv::COLOR_BGR2RGB);
  const BanknoteDetectResult result = BnkDetect().FindBanknoteModification(frame, BanknoteOf(target));
  // The detector may still name a note, as only its year has to stay Unknown. When it returns no
  // banknote at all, the Modification of a default Banknote is compared instead.
  EXPECT_EQ(result.FindedBanknote.value_or(Banknote()).Modification, Modification::Unknown)
      << target.Text() << ": " << result.DebugText;
}

cv::Mat PhotoOf(const specimens::Layout& layout, simulator::Seed seed) {
  return RandomFrame(specimens::Render(layout, 1400), simulator::kCascadePoses, simulator::kIndoorFrame, seed)
      .image;
}

TEST(TrainedCascades, EveryPathHasItsFile) {
  // The set drops repeats, so a path listed twice in the table lowers the count below 88 even
  // though each of its files parses.
  std::set<std::string_view> paths;
  for (const CascadeWindow& window : CascadeWindows()) {
    paths.insert(window.path);
    // A failure here does not end the loop, so one run names every file that cannot be read or
    // parsed.
    EXPECT_NO_THROW(ParseVect(AssetPath::GetFileText(window.path))) << window.path;
  }
  EXPECT_EQ(paths.size(), 88U);
}

TEST(TrainedCascades, RefuseAFrameWithoutTheTargetsNote) {
  const auto sides = SidesWithRules();
  for (std::size_t i = 0; i < sides.size(); ++i) {
    // The index doubles as the seed, so each side is tried on a frame of its own seed, and that
    // seed is the same on each run.
    ExpectNoYear(FrameWithoutNote(simulator::kIndoorFrame, i), sides[i]);
    // Six places on is always the same side of another value.
    ExpectNoYear(PhotoOf(specimens::LayoutOf(sides[(i + 6) % sides.size()]), i), sides[i]);
  }
}

TEST(TrainedCascades, RefuseANoteThatLacksAnElement) {
  const std::pair<std::string_view, std::string_view> cases[] = {
      {"5-1997-1", "numeral"},      {"10-2004-1", "tower"},       {"10-2004-2", "rub_word"},
      {"50-2004-1", "year_mark"},   {"50-1997-2", "rhomb"},       {"100-1997-1", "tvr_word"},
      {"100-2004-2", "gauge"},      {"200-2017-1", "tvr_word"},   {"200-2017-2", "rub_word"},
      {"500-2004-1", "numeral"},    {"500-1997-2", "ring"},       {"500-2004-2", "ring"},
      {"1000-2010-1", "year_mark"}, {"1000-2004-2", "year"},      {"2000-2017-1", "rub_word"},
      {"5000-1997-1", "rub_word"},  {"5000-2010-2", "year_mark"},
  };
  simulator::Seed seed = 0;
  for (const auto& [note, missing] : cases) {
    SCOPED_TRACE(missing);
    // A copy, so that erasing an element below leaves the layout that LayoutOf hands out as it
    // was.
    specimens::Layout layout = specimens::LayoutOf(specimens::ParseNoteSide(note).value());
    // Exactly one element has to go. A misspelt or renamed element would erase none, and the test
    // would then ask the detector to refuse a complete note.
    ASSERT_EQ(std::erase_if(layout.elements, [&](const auto& element) { return element.name == missing; }),
              1U);
    // The seed is raised before its use, so the 17 cases take seeds 1 to 17.
    ExpectNoYear(PhotoOf(layout, ++seed), layout.note);
  }
}

// A sticker, a coin or a fingertip over the ring of the 500's back must not pass for the other year's mark.
TEST(TrainedCascades, ReadNoYearFromARingUnderAThing) {
  simulator::Conditions conditions = simulator::kOccludedFrame;
  conditions.aimed_occluders = 1;
  for (const int year : {1997, 2004}) {
    const specimens::Layout& layout = specimens::LayoutOf({500, year, specimens::kBack});
    const simulator::Print print = specimens::Render(layout, 1400);
    const std::vector<cv::Rect2f> ring = {specimens::InFractions(layout.At("ring").box, layout)};
    int covered = 0;
    std::vector<simulator::Seed> wrong;
    for (simulator::Seed seed = 91; seed <= 110; ++seed) {
      const simulator::Photo photo = RandomFrame(print, simulator::kRecognitionPoses, conditions, seed, ring);
      // A ring covered by 15% or less says nothing about reading under a thing, so such a photo is
      // left out of the count and of the verdict.
      if (CoveredShare(photo, ring.front()) <= 0.15) continue;
      ++covered;
      cv::Mat frame;
      cv::cvtColor(photo.image, frame, cv::COLOR_BGR2RGB);
      const Modification read = CascadesBack500_9704().ReadRing(frame).year;
      // Unknown and the true year both pass; only another year is an error. The seeds of the
      // errors are kept, so that a failure lists the frames to render again.
      if (read != Modification::Unknown && read != Convertors::GetModificationByStr(std::to_string(year))) {
        wrong.push_back(seed);
      }
    }
    // At least 15 of the 20 seeds must really cover the ring; otherwise the empty list of errors
    // below could come from photos that were skipped.
    EXPECT_GE(covered, 15) << year;
    EXPECT_THAT(wrong, testing::IsEmpty()) << year;
  }
}

// The ring is a few pixels across in a small frame, which the search enlarges and so blurs.
TEST(TrainedCascades, ReadTheRingInFramesOfEverySize) {
  simulator::PoseRange upright = simulator::kRecognitionPoses;
  // An Unknown counts as a miss in this test, unlike in the one above, and the notes are all kept
  // upright.
  upright.upside_down_chance = 0;
  for (const int year : {1997, 2004}) {
    const simulator::Print print = specimens::Render(specimens::NoteSide{500, year, specimens::kBack}, 1400);
    for (const cv::Size size : {cv::Size(640, 480), cv::Size(720, 720), cv::Size(1920, 864)}) {
      int right = 0;
      for (simulator::Seed seed = 1; seed <= 20; ++seed) {
        const simulator::Photo photo = RandomFrame(print, upright, simulator::kIndoorFrame, seed, {}, size);
        cv::Mat frame;
        cv::cvtColor(photo.image, frame, cv::COLOR_BGR2RGB);
        right += CascadesBack500_9704().ReadRing(frame).year ==
                 Convertors::GetModificationByStr(std::to_string(year));
      }
      // Each pair of year and size is judged alone and may miss two of its 20 frames, whether by
      // Unknown or by the wrong year.
      EXPECT_GE(right, 18) << year << " in " << size;
    }
  }
}

}  // namespace
}  // namespace valmora::training
