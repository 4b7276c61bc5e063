// The rule sets' decisions and texts, with every search answered from the layout at the weight 2.

#include <gmock/gmock.h>

#include <map>

#include "recognition/hog_rules/bnk_detect.h"
#include "support/fixtures.h"
#include "training/cascades/layout_searcher.h"
#include "training/cascades/windows.h"

namespace valmora {
namespace {

using testing::HasSubstr;
using testing::MatchesRegex;
using training::KnownSearch;

// Changes the hit of the search with that number, or takes it away.
using Tamper = std::function<void(int number, const KnownSearch&, std::optional<HogHit>&)>;

// The frame is blank, so the measures of print find none.
BanknoteDetectResult Detect(std::string_view name, const Tamper& tamper, bool yearless = false) {
  const specimens::Layout& layout = specimens::LayoutOf(specimens::ParseNoteSide(name).value());
  int number = 0;
  training::LayoutSearcher searcher(layout,
                                    simulator::Mapping(simulator::CornersOf({}, cv::Size(layout.size))),
                                    [&](const KnownSearch& search) {
                                      std::optional<HogHit> hit;
                                      if (search.target) hit = HogHit{*search.target, 2};
                                      tamper(number++, search, hit);
                                      return hit;
                                    });
  const Banknote banknote = training::BanknoteOf(layout.note);
  const auto rule_set = BnkDetect::RuleSetFor(banknote);
  if (yearless) {
    for (Cascade* cascade : rule_set->BanknoteCascades()->AllCascades()) cascade->BnkModification.reset();
  }
  return rule_set->DetectBanknoteModification(cv::Mat(720, 1280, CV_8UC3, cv::Scalar::all(200)), banknote,
                                              searcher);
}

// Puts the hit of every file whose path holds `file` where `place` says.
Tamper Placing(std::string_view file, std::function<cv::Rect(cv::Rect)> place) {
  return [=](int, const KnownSearch& search, std::optional<HogHit>& hit) {
    if (search.cascade.CascadePath.find(file) != std::string::npos)
      hit = HogHit{place(hit.value_or(HogHit()).Rect), 2};
  };
}

Tamper Moving(std::string_view file, int right) {
  return Placing(file, [=](cv::Rect rect) { return rect + cv::Point(right, 0); });
}

Tamper Showing(std::string_view file, cv::Rect box = {20, 20, 60, 60}) {
  return Placing(file, [=](cv::Rect) { return box; });
}

// "#" stands for a number.
auto Reads(std::string_view text) {
  std::string pattern;
  for (const char character : text) {
    if (std::string_view(".[(){*+?").find(character) != std::string_view::npos) pattern += '\\';
    pattern += character == '#' ? "-?[0-9.]+" : std::string(1, character);
  }
  return MatchesRegex(pattern);
}

TEST(HogRules, EachSearchThatFindsNothingHasItsReason) {
  const std::string front_500 = "leftBnkPart=2; tvr=2; rubley=2; r=2; num=2; ";
  const std::string back_500 = "9704Bnk = 2; num=2; rub=2; deltaNR=#; ";
  const std::string back_1000 = "full=2; num=2; year=2; [# / # = #]";
  const std::vector<std::string> marked_front{"hog9710_FullCascade Empty", "hog9710_RubCascade Empty",
                                              "hog9710_RCascade Empty",    "hog9710_TvrCascade Empty",
                                              "leftBnkPartRez is NULL",    "1995! bnk=2; num is NULL",
                                              "9704=2; num=2; 04=0; 97=0", "9704=2; num=2; 04=2; 97=0"};
  // The texts when the first 0, 1, 2 ... searches succeed and no later one.
  const std::map<std::string_view, std::vector<std::string>> texts{
      {"5-1997-1", {"Bnk is NULL", "bnk=2; num is NULL", "bnk=2; num=2"}},
      {"10-2004-1",
       {"Bnk is NULL", "1995! bnk=2; num is NULL", "bnk=2; num=2; towerIsNull",
        "9704=2; num=2; tower=2; maxCol=200 minCol=200 diffC=0 [diffC < 22 => 2004]"}},
      {"50-2004-1", marked_front},
      {"100-2004-1", marked_front},
      {"200-2017-1",
       {"Cascade_200_Full Empty", "Cascade_200_Rub Empty", "Cascade_200_R Empty", "Cascade_200_Tvr Empty",
        "Skip"}},
      {"500-2004-1",
       {"leftBnkPartRez is NULL", "leftBnkPart=2; . TvrResult is NULL",
        "leftBnkPart=2; tvr=2; . RubleyResult is NULL", "leftBnkPart=2; tvr=2; rubley=2; . R_Result is NULL",
        "1995! leftBnkPart=2; tvr=2; rubley=2; r=2;  num is NULL", front_500 + " Diff empty",
        front_500 + " Diff empty", front_500 + "10=-1; 97_04_left=2;  Cascade 97_04 null",
        front_500 + "10=-1; 97_04_left=2; 97_04=2;  [diffPix = 0]; < 60 => 2004"}},
      {"1000-2010-1",
       {"Cascade_1000_Front Empty", "Cascade_1000_Tvr Empty", "Cascade_1000_Rub Empty",
        "Cascade_1000_R Empty", "Cascade_1000_U Empty", "Cascade_1000_Diff all Empty",
        "full=2; rub=2; r=2 (Year2010=2; Year2004=-1; Year1997=-1)"}},
      {"2000-2017-1",
       {"Cascade_2000_Bnk Empty", "Cascade_2000_Rub Empty", "Cascade_2000_R Empty", "Cascade_2000_Tvr Empty",
        "full=2; rub=2; r=2"}},
      {"5000-1997-1",
       {"hog9710_FullCascade Empty", "hog9710_RubCascade Empty", "hog9710_RCascade Empty",
        "hog9710_TvrCascade Empty", "Cascade_5000_Diff all Empty",
        "full=2; rub=2; r=2 (Year1997=2; Year2010=-1)"}},
      {"5-1997-2",
       {"Bnk is NULL", "bnk=2; num is NULL", "bnk=2; num=2; rub is null", "bnk=2; num=2; rub=2; deltaNR=#"}},
      {"10-2004-2",
       {"Bnk is NULL", "bnk=2; num is NULL", "bnk=2; num=2; rub is null",
        "(10) bnk=2; num=2; rub=2; deltaNR=#"}},
      {"50-2004-2",
       {"Cascade_50_Full Empty", "Cascade_50_Rub Empty", "Cascade_50_R Empty", "rightBnkPartRez is NULL",
        "num 50 is NULL", "bnk=2; num=2; rub is null", "romb is NULL",
        "bnk=2; num50=2; rub=2; deltaNR=# romb=2 rombYPos=# [rombYPos < 110 => 2004]"}},
      {"100-2004-2",
       {"Cascade_100_Full Empty", "Cascade_100_Rub Empty", "Cascade_100_R Empty", "leftBnkPartRez is NULL",
        "bnk =2; num is NULL", "bnk=2; num=2; rub is null", "findedInsideRect is NULL (deltaNR=#)",
        " < 1.075 => 2004"}},
      {"200-2017-2", {"Cascade_200_Full Empty", "Cascade_200_Rub Empty", "Cascade_200_R Empty", "Skip"}},
      {"500-1997-2",
       {"back 9704 bnk emptyRez", "9704Bnk = 2;  Num is NULL", "9704Bnk = 2; num=2;  Rub is NULL",
        back_500 + " R empty", back_500 + "R=2;  back 9704 emptyRez",
        back_500 + "R=2; insideResult = 2;  Rings all Empty",
        back_500 + "R=2; insideResult = 2;  rings:[Year1997=2; Year2004=-1]"}},
      {"500-2010-2",
       {"Cascade_500_Bnk Empty", "Cascade_500_RubWord Empty", "Cascade_500_R Empty", "full=2; rub=2; r=2"}},
      {"1000-1997-2",
       {"fullRez = 0", "Cascade_1000_Rub Empty", "Cascade_1000_R Empty", "Cascade_1000_U Empty",
        "full=2; num=0", "full=2; num=2; year=0", back_1000 + " > 2.6 => 97=-1; 04=-1",
        back_1000 + " > 2.6 => 97=2; 04=-1"}},
      {"2000-2017-2",
       {"Cascade_2000_Bnk Empty", "Cascade_2000_Rub Empty", "Cascade_2000_R Empty", "full=2; rub=2; r=2"}},
      {"5000-1997-2",
       {"Cascade_5000_Back Empty", "Cascade_5000_Rub Empty", "Cascade_5000_R Empty",
        "Cascade_5000_Diff all Empty", "full=2; rub=2; r=2 (Year1997=2; Year2010=-1)"}},
  };
  for (const auto& [note, expected] : texts) {
    for (int found = 0; found < std::ssize(expected); ++found) {
      const auto result = Detect(note, [&](int number, const KnownSearch&, std::optional<HogHit>& hit) {
        if (number >= found) hit.reset();
      });
      EXPECT_THAT(result.DebugText, Reads(expected[found])) << note;
      const bool has_year =
          result.FindedBanknote && result.FindedBanknote->Modification != Modification::Unknown;
      EXPECT_EQ(has_year, found + 1 == std::ssize(expected)) << note << ": " << result.DebugText;
    }
  }
}

TEST(HogRules, MisplacedElementsGiveNoAnswer) {
  const auto taller = [](cv::Rect rect) { return rect + cv::Size(0, rect.height / 8); };
  const std::tuple<std::string_view, Tamper, std::string_view> cases[] = {
      {"5-1997-2", Moving("rubword", 250), "1995! bnk=2; num=2; rub=2; deltaNR=#"},
      {"10-2004-2", Moving("rubword", 250), "(10) 1995! bnk=2; num=2; rub=2; deltaNR=#"},
      {"50-2004-2", Moving("rub_60", 250), "(50) 1995! bnk=2; num=2; rub=2; deltaNR=#"},
      {"50-2004-2", Moving("back_num", 60), "field for romb bad proportions"},
      {"50-2004-2", Placing("back_68_48", taller), "field for rubword bad proportions"},
      {"100-2004-2", Moving("rubword", 150), "(100) 1995! bnk=2; num=2; rub=2; deltaNR=#"},
      {"100-2004-2", Placing("rightpart", taller), "bad bnk proportions"},
      {"500-1997-2", Moving("fullbnk", -80), "9704Bnk = 2;  bad bnk proportions"},
      {"500-1997-2", Moving("rubword", 400), "9704Bnk = 2; num=2; rub=2;  1995! deltaNR=#"},
      {"1000-1997-2", [](auto&&...) { throw std::runtime_error("Out of luck"); }, "Out of luck"},
  };
  for (const auto& [note, tamper, text] : cases) {
    const auto result = Detect(note, tamper);
    EXPECT_FALSE(result.FindedBanknote) << note;
    EXPECT_THAT(result.DebugText, Reads(text)) << note;
  }
}

TEST(HogRules, AMarkThatStandsForNoYearGivesNoAnswer) {
  const auto reason = [](std::string_view note) {
    return Detect(
               note, [](auto&&...) {}, true)
        .DebugText;
  };
  EXPECT_EQ(reason("1000-2004-1"), "Cascade_1000_Diff Modification.NULL!");
  EXPECT_EQ(reason("5000-2010-2"), "Cascade_5000_Diff Modification.NULL!");
  EXPECT_THAT(reason("500-2004-2"), testing::EndsWith(";  Rings NULL!"));
}

TEST(HogRules, TiesAndLimits) {
  using enum Modification;
  const std::tuple<std::string_view, Tamper, Modification> cases[] = {
      {"50-2004-1", Showing("50_1997_front"), Year1997},
      {"500-2004-1", Showing("500_10_front"), Year2004},
      {"1000-1997-2", Showing("1000_04_back"), Year2004},
      {"1000-1997-2", Moving("back_year", 120), Year2010},
      {"50-2004-2", Showing("romb", {0, 100, 24, 19}), Year1997},
      {"50-1997-2", Showing("romb", {0, 100, 24, 17}), Year2004},
  };
  for (const auto& [note, tamper, year] : cases) {
    const auto result = Detect(note, tamper);
    EXPECT_EQ(result.FindedBanknote.value_or(Banknote()).Modification, year)
        << note << ": " << result.DebugText;
  }
}

TEST(BnkDetect, NeedsAKnownTargetAndItsFiles) {
  const TemporaryPackagedFolder no_files;
  const LogCapture log;
  const cv::Mat image = cv::Mat::zeros(360, 640, CV_8UC3);
  const auto reason = [&](const auto& target) {
    return BnkDetect().FindBanknoteModification(image, target).DebugText;
  };

  EXPECT_EQ(reason(LibARTarget{Nominal::Bnk50}), "");
  EXPECT_EQ(log.Count("LAlala2"), 1);
  EXPECT_EQ(reason(Banknote{Nominal::Bnk50}), "Detector not found");
  EXPECT_EQ(reason(LibARTarget{Nominal::Bnk200, Modification::Year2017, Side::Back}),
            "Cascade_200_Full Empty");
  EXPECT_THAT(log.Lines().back(), HasSubstr("banknoteDetector.DetectBanknote: Cascade_200_Full Empty"));
  EXPECT_ANY_THROW(reason(LibARTarget{Nominal::Bnk5, Modification::Year1997, Side::Back}));
}

}  // namespace
}  // namespace valmora
