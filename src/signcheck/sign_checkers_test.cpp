// Whole checks, on the packaged test photos and with the packaged detectors and networks.
#include "signcheck/sign_checkers.h"

#include <gmock/gmock.h>

#include <opencv2/imgcodecs.hpp>

#include "platform/base/text.h"
#include "signcheck/modification/bnk_modification_checker.h"
#include "support/fixtures.h"

namespace valmora::SignCheckVq {
namespace {

using testing::HasSubstr;

cv::Mat Converted(const cv::Mat& photo, int conversion) {
  cv::Mat converted;
  cv::cvtColor(photo, converted, conversion);
  return converted;
}

// Position 1 is the straight photo and 2 the tilted one. OpenCV reads files as BGR, while the
// library takes RGB.
cv::Mat TestPhoto(int value, int position) {
  const auto file = Folders::Packaged() / Format("Image/TestBnkPhotos/{0}/pos{1}.jpg", value, position);
  return Converted(cv::imread(file), cv::COLOR_BGR2RGB);
}

bool Precheck(int value, const cv::Mat& photo) {
  return BnkModificationChecker().CheckBnkModification(photo, Convertors::GetNominalByStr(ToText(value)));
}

// The years are those that RunSignCheck has a checker for; another one would give "ERROR".
FindResult Check(int value, const cv::Mat& straight, const cv::Mat& tilted, SignCheckModules& modules) {
  return RunSignCheck(value, value == 2000 ? 2017 : 2010, straight, tilted, modules);
}

// GoogleTest makes a new fixture for each test and value, so the modules are loaded afresh there,
// but are shared by the checks within one test.
class SignCheck : public testing::TestWithParam<int> {
 protected:
  FindResult CheckOf(const cv::Mat& first, const cv::Mat& second) {
    return Check(GetParam(), first, second, modules_);
  }

  const cv::Mat straight_ = TestPhoto(GetParam(), 1);
  const cv::Mat tilted_ = TestPhoto(GetParam(), 2);
  SignCheckModules modules_;
};

TEST_P(SignCheck, TheTestPhotosScoreFiveAlsoWithFourChannels) {
  // The precheck has to accept the note's own value and reject the two others on the same photo.
  for (const int value : {1000, 2000, 5000})
    EXPECT_EQ(Precheck(value, straight_), value == GetParam()) << value;

  // The conversions make new images, so marks drawn on the tilted RGBA photo don't reach the RGB
  // one checked next.
  const FindResult with_alpha =
      CheckOf(Converted(straight_, cv::COLOR_RGB2RGBA), Converted(tilted_, cv::COLOR_RGB2RGBA));
  const FindResult result = CheckOf(straight_, tilted_);
  EXPECT_EQ(result.SignCheckResultPartialString(), "5/5") << result.SignCheckResultStr() << result.DebugStr();
  EXPECT_EQ(with_alpha.SignCheckResultStr(), result.SignCheckResultStr());
  EXPECT_THAT(result.CurrentBnk, testing::MatchesRegex(Format("{0}-201[07]-1", GetParam())));
}

TEST_P(SignCheck, WithoutATiltedNoteOnlyTheBandPointIsLost) {
  // The second photo is first the straight one again, which shows no shift of the band, and then a
  // black image without a note. The clone keeps anything drawn on it out of the straight photo.
  for (const cv::Mat& second : {straight_.clone(), cv::Mat(cv::Mat3b::zeros(300, 400))}) {
    const FindResult result = CheckOf(straight_, second);
    EXPECT_EQ(result.SignCheckResultPartialString(), "4/5") << result.SignCheckResultStr();
    EXPECT_FALSE(result.SparkResult());
  }
}

TEST_P(SignCheck, UnusablePhotosGiveAnError) {
  const std::string no_note = GetParam() == 1000 ? "bnkRect null" : "bnk finder null";
  // Black images of extreme shapes must end as a note that was not found, without an exception. An
  // empty image and one with two channels can't be converted to grey, and do end in one.
  const std::pair<cv::Mat, std::string> cases[] = {
      {cv::Mat(), "Exception"},
      {cv::Mat3b::zeros(1, 1), no_note},
      {cv::Mat3b::zeros(30000, 2), no_note},
      {cv::Mat3b::zeros(6000, 8000), no_note},
      {cv::Mat2b::zeros(300, 400), "Exception"},
  };
  for (const auto& [photo, error] : cases) EXPECT_EQ(CheckOf(photo, tilted_).Error, error) << photo.size();
  // With one channel it is enough that the check fails. The same grey in three channels gets past
  // the search for the note and stops at a landmark inside it.
  const cv::Mat grey = Converted(straight_, cv::COLOR_RGB2GRAY);
  EXPECT_TRUE(CheckOf(grey, tilted_).IsError());
  EXPECT_THAT(CheckOf(Converted(grey, cv::COLOR_GRAY2RGB), tilted_).Error,
              testing::AnyOf("rightWindowRectSmall null", "num2Rect null", "flagRect null"));
  EXPECT_EQ(CheckOf(straight_, cv::Mat()).Error, "Exception");
  EXPECT_EQ(RunSignCheck(GetParam(), 1997, straight_, tilted_, modules_).Error, "ERROR");
}

INSTANTIATE_TEST_SUITE_P(Notes, SignCheck, testing::Values(1000, 2000, 5000),
                         testing::PrintToStringParamName());

// Checks the test photos while the detectors whose files have one of these parts in their names find nothing.
FindResult CheckWithout(int value, std::vector<std::string_view> blind) {
  // A blinded detector is not run at all, so its file isn't loaded and it doesn't count as failed.
  // The check then ends with the landmark's own error instead of "Exception".
  const SearchGuide guide = [&](const Search& search) -> DetectionList {
    const std::string& path = search.finder.CascadePath;
    for (const std::string_view part : blind) {
      if (path.find(part) != std::string::npos) return {};
    }
    // A search doesn't tell whether one detection or all are wanted, so the detector's level
    // decides: at the default of 0.3 just the best one is returned.
    return search.finder.Find(search.image, search.finder.Level < 0.5);
  };
  SignCheckModules modules;
  modules.BnkCropper.Bnk1000Front.SetGuide(guide);
  modules.BnkCropper.Bnk2000Front.SetGuide(guide);
  modules.BnkCropper.Bnk5000_2010_Front.SetGuide(guide);
  return Check(value, TestPhoto(value, 1), TestPhoto(value, 2), modules);
}

TEST(SignCheckFailures, AMissingLandmarkNamesItsStep) {
  struct Case {
    int value;
    std::vector<std::string_view> blind;
    std::string error;
    std::string score;
  };
  // A landmark missing from the crop ends the check before anything is rated, hence "0/0". A
  // missing emblem part leaves the other ratings in place, hence "4/5". Without "serp" the second
  // step of both emblem measurements fails, which is -2 counted from -1 on the straight photo, and
  // -3 counted from -2 on the tilted one.
  const Case cases[] = {
      {1000, {"front_chapel"}, "chapelRect null", "0/0"},
      {1000, {"serp", "micronums"}, ":[spark1=Error -2]:[spark2=Error -3]", "3/5"},
      {2000, {"rvn"}, "rvnRect null", "0/0"},
      {2000, {"num0", "num2"}, "num0Rect null: num2Rect null", "0/0"},
      {2000, {"halfring", "ang_toppart"}, ":[spark1=ringRectGlobal null]:[spark2=topRectCenter null]", "4/5"},
      {5000, {"insidemacro"}, ":[spark1=]:[spark2=]", "4/5"},
      {5000,
       {"corona", "bottomright"},
       ":[spark1=koronaRect null, botRightCornerRect null, ]:[spark2=botRightCornerRect null, ]",
       "4/5"},
  };
  for (const Case& test : cases) {
    const FindResult result = CheckWithout(test.value, test.blind);
    EXPECT_EQ(result.FullError(), test.error);
    EXPECT_EQ(result.SignCheckResultPartialString(), test.score) << test.error;
  }

  const FindResult no_flag = CheckWithout(5000, {"flag"});
  EXPECT_EQ(no_flag.Error, "flagRect null");
  const auto is_empty = [](bool empty) { return testing::Property(&cv::Mat::empty, empty); };
  // The missing field keeps its place as an empty image, so the position of the others still tells
  // which field they are.
  EXPECT_THAT(no_flag.FieldMatsSquare,
              testing::ElementsAre(is_empty(false), is_empty(true), is_empty(false)));
}

TEST(SignCheckFailures, BadTrainedFilesNeverGiveAVerdictOfOriginal) {
  const cv::Mat straight = TestPhoto(2000, 1);
  const cv::Mat of_5000 = TestPhoto(5000, 1);
  const TemporaryPackagedFolder packaged;
  // The folder has no networks yet. The named file belongs to the first member of the modules'
  // first member, and so is the first one read.
  EXPECT_THAT([] { SignCheckModules(); },
              testing::ThrowsMessage<std::exception>(HasSubstr("front_5000_2010.nn")));

  std::filesystem::copy(packaged.Real() / "SignCheck", packaged.Path() / "SignCheck",
                        std::filesystem::copy_options::recursive);
  // An empty file, one with something other than numbers, and one with too few numbers. For each,
  // the first check throws while reading; the second finds a descriptor without weights, and so no
  // note.
  for (const char* content : {"", "0.5 x", "0.5 0.25"}) {
    WriteFile(packaged.Path() / Bnk2000Front::NoteFinder().CascadePath, content);
    SignCheckModules modules;
    EXPECT_FALSE(Precheck(2000, straight));
    EXPECT_EQ(Check(2000, straight, straight, modules).Error, "Exception");
    EXPECT_EQ(Check(2000, straight, straight, modules).Error, "bnk finder null")
        << "the file is read only once";
  }

  // Without this detector, a later check would only lose the band's point.
  const char* const corner = "SignCheck/Spark/Front5000/hog_5000_front_bottomleft_60_60_800.vect";
  WriteFile(packaged.Path() / corner, "");
  const LogCapture log;
  SignCheckModules modules;
  // The first run throws from the search that reads the file. In the second that search quietly
  // finds nothing, and RequireLoadedDetectors throws instead. Both messages name the file, hence
  // the count of two.
  for (int run = 0; run < 2; ++run) EXPECT_EQ(Check(5000, of_5000, of_5000, modules).Error, "Exception");
  EXPECT_EQ(log.Count(corner), 2);
}

// The steps inside the cropping and the first emblem measurement must come before the ticks that
// close them, which shows that the separate profilers are merged in time.
TEST(SignCheckProfile, ListsTheStepsOfThe1000InOrder) {
  SignCheckModules modules;
  const FindResult result = Check(1000, TestPhoto(1000, 1), TestPhoto(1000, 2), modules);
  EXPECT_THAT(
      result.DebugBnkRunTimeProfiler(),
      testing::MatchesRegex(R"(fields start: \[[0-9]+ms\]: fields find bnk.*fields take find result.*)"
                            "crop fields.*spark1 start.*spark1 return.*find spark1.*find spark2.*"
                            "find atom vect.*find pattern result.*"));
  EXPECT_THAT(result.DebugDetectorResultString(),
              testing::MatchesRegex("bnkHogFinder=.*pos1_Serp=.*pos2_Bottom=.*"));
}

}  // namespace
}  // namespace valmora::SignCheckVq
