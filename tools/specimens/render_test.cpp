/*
 * Checks painted notes against each other and against their layout, and then the command-line
 * program that writes them. The Render tests call the functions directly, often comparing through
 * MeanDifference, where 0 means identical pixels. The program's tests run it through the shell in
 * a temporary folder, and judge it by its exit status, its output and the picture it leaves there.
 */
#include "specimens/render.h"

#include <gmock/gmock.h>
#include <sys/wait.h>

#include <fstream>
#include <future>
#include <opencv2/imgcodecs.hpp>
#include <opencv2/imgproc.hpp>

#include "support/fixtures.h"

namespace valmora::specimens {
namespace {

using testing::HasSubstr;

// At this width a note of 150 mm has four pixels to the millimetre.
constexpr int kWidth = 600;
constexpr double kPixelsPerMm = 4;

// The L1 norm sums over all channels, so this is the mean difference of one channel value, from 0
// to 255 for 8-bit pictures. Both must have the same size and type.
double MeanDifference(const cv::Mat& first, const cv::Mat& second) {
  return cv::norm(first, second, cv::NORM_L1) / static_cast<double>(first.total() * first.channels());
}

TEST(Render, EverySideIsItsOwnPictureOnAnyThread) {
  std::vector<std::future<cv::Mat>> painted_at_once;
  for (const NoteSide& note : AllSides()) {
    painted_at_once.push_back(std::async(std::launch::async, [note] { return Render(note, 300); }));
  }
  std::vector<cv::Mat> earlier;
  for (const NoteSide& note : AllSides()) {
    const cv::Mat picture = Render(note, 300);
    // `earlier` grows by one picture a side, so its size is the index of the current side in
    // `painted_at_once`.
    EXPECT_EQ(MeanDifference(picture, painted_at_once[earlier.size()].get()), 0) << note.Text();
    for (const cv::Mat& other : earlier) {
      EXPECT_TRUE(other.size() != picture.size() || MeanDifference(picture, other) > 0) << note.Text();
    }
    earlier.push_back(picture);
  }
}

TEST(Render, InkFillsTheBoxOfItsElement) {
  for (const NoteSide note : {NoteSide{500, 2004, kBack}, NoteSide{100, 2018, kBack}}) {
    const Layout& layout = LayoutOf(note);
    const auto is_year = [](const Element& element) { return element.name == "year"; };
    cv::Mat alpha;
    cv::extractChannel(RenderElements(layout, is_year, kWidth), alpha, 3);
    const cv::Rect2d ink = cv::boundingRect(alpha > 64);
    const cv::Rect2d box = layout.At("year").box;
    EXPECT_LT(cv::norm(ink.tl() / kPixelsPerMm - box.tl()), 0.5) << note.Text();
    EXPECT_LT(cv::norm(ink.br() / kPixelsPerMm - box.br()), 0.5) << note.Text();
  }
}

TEST(Render, ARegionIsThatPartOfTheWhole) {
  for (const NoteSide note : {NoteSide{50, 1997, kFront}, NoteSide{100, 2014, kFront}}) {
    // Both are painted at 4 pixels to the millimetre: 200 / 50 here, and 600 / 150 for the whole.
    // The region's corner (80, 10) is therefore pixel (320, 40).
    const cv::Mat part = Render(note, 200, {.region = cv::Rect2d(80, 10, 50, 40)});
    EXPECT_LT(MeanDifference(part, Render(note, kWidth)(cv::Rect(320, 40, 200, 160))), 1) << note.Text();
  }
}

TEST(Render, OnlyThePolymerNoteHasAWindowAndBothItsSidesAgree) {
  for (const NoteSide& note : AllSides()) {
    const cv::Mat opacity = RenderOpacity(LayoutOf(note), 150);
    // Two booleans are compared, so a window on a note that is not polymer fails as surely as a
    // polymer note without one.
    EXPECT_EQ(cv::countNonZero(opacity == 0) > 200, LayoutOf(note).polymer) << note.Text();
  }
  cv::Mat turned_over;
  // A flip code of 0 swaps top and bottom, so the note is turned over about its horizontal axis.
  cv::flip(RenderOpacity(LayoutOf({100, 2018, kBack}), kWidth), turned_over, 0);
  EXPECT_LT(MeanDifference(turned_over, RenderOpacity(LayoutOf({100, 2018, kFront}), kWidth)), 0.1);
}

class SpecimensProgram : public testing::Test {
 protected:
  // Gives the exit status, and keeps what was written in `output_`.
  int Run(const std::string& arguments, const std::string& environment = "") {
    const std::string command = "cd '" + folder_.Path().string() + "' && " + environment +
                                " '" SPECIMENS_PROGRAM "' " + arguments + " > output.txt 2>&1";
    const int status = std::system(command.c_str());
    // Reading up to a null character takes in the whole output, line breaks included.
    std::getline(std::ifstream(folder_.Path() / "output.txt"), output_, '\0');
    return WEXITSTATUS(status);
  }

  TemporaryFolder folder_;
  std::string output_;
};

TEST_F(SpecimensProgram, WritesTheChosenViewAndTheCorners) {
  ASSERT_EQ(Run("picture 5000-2010-1 note.png --width 600 --view tilted"), 0) << output_;
  const cv::Mat picture = cv::imread(folder_.Path() / "note.png");
  EXPECT_EQ(
      MeanDifference(picture, Render(NoteSide{5000, 2010, kFront}, kWidth, RenderOptions::For(View::Tilted))),
      0);
  EXPECT_GT(MeanDifference(picture, Render(NoteSide{5000, 2010, kFront}, kWidth)), 0);

  ASSERT_EQ(Run("corners 2000 tilted"), 0);
  // Four corners of two coordinates each: seven numbers followed by a space, and the last by a
  // line break.
  EXPECT_THAT(output_, testing::MatchesRegex("(-?[0-9.]+ ){7}-?[0-9.]+\n"));
}

TEST_F(SpecimensProgram, SaysWhatIsWrong) {
  for (const char* arguments :
       {"", "picture 5000-2011-1 a.png --width 100", "picture 5-1997-1 a.png", "picture 5-1997-1 a --width 9",
        "picture 5-1997-1 a.png --width 1e9", "corners 500 straight", "corners 1000 sideways"}) {
    EXPECT_EQ(Run(arguments), 2) << arguments;
    EXPECT_THAT(output_, testing::StartsWith("specimens: "));
  }
  // A missing font ends with status 1, unlike the wrong arguments above, which give 2.
  EXPECT_EQ(Run("picture 5-1997-1 a.png --width 100", "VALMORA_FONTS=nowhere"), 1);
  EXPECT_THAT(output_, HasSubstr("is missing: install fonts-"));
}

}  // namespace
}  // namespace valmora::specimens
