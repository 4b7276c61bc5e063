/*
 * Tells modifications apart by the distance between two landmarks on the note. Each finder
 * searches inside the previous hit's surroundings, and a missing landmark ends the decision with
 * Unknown. Offset turns the last two hits into a number that the thresholds are applied to; the
 * 2000 note needs no such measure, since finding it is enough. All three run their decision
 * through Guarded, which handles failures and releases the images.
 */
#include "signcheck/modification/modification_finders.h"

#include <algorithm>
#include <stdexcept>

#include "imaging/opencv_utils.h"
#include "platform/base/log.h"
#include "platform/base/text.h"
#include "signcheck/fields/bnk_2000_front.h"

namespace valmora::SignCheckVq {
namespace {

constexpr auto kUnlisted = BnkAnalyser::Listed::No;

// The value is used twice: 1000 and "front_rvn_84_32" give
// "SignCheck/Cascades/1000FrontModifCheck/hog_1000_front_rvn_84_32.vect".
std::string File(int value, const char* name) {
  return Format("SignCheck/Cascades/{0}FrontModifCheck/hog_{0}_{1}.vect", value, name);
}

double CentreX(const Hit& hit) { return VqOpenCvUtils::GetCenterOfRect(hit.Rect()).x; }

// How far `other` lies to the left of `reference`, in widths of the reference: GetSizeBetweenSPARKAndRVN of
// the 1000 note, GetSizeBetweenMonumentAndNum0 of the 5000 note.
double Offset(const Hit& reference, const Hit& other) {
  // Both centres are in photo pixels, since the two hits come from searches at different scales.
  // Dividing by the reference's width removes the photo's resolution: centres at 200 and 130 with
  // a reference 100 wide give 0.7. The result is negative when `other` lies to the right.
  return (CentreX(reference) - CentreX(other)) / reference.Rect().width;
}

// A failure gives Unknown, and is logged when there is a `log_prefix`.
BnkModification Guarded(BnkAnalyser& finder, const std::function<BnkModification()>& decide,
                        const char* log_prefix = nullptr) {
  // Stays Unknown when decide() throws, because the assignment is then never reached.
  BnkModification answer = BnkModification::Unknown;
  try {
    answer = decide();
  } catch (const std::exception& error) {
    if (log_prefix) Log::Info(std::string(log_prefix) + error.what());
  }
  // Placed after the catch so that the images are released on success and on failure alike.
  finder.DisposeMats();
  return answer;
}

}  // namespace

Bnk1000ModifFinder::Bnk1000ModifFinder()
    : bnkHogFinder{"", File(1000, "front_fullbnk_64_52_500"), 64, 52},
      sparkHogFinder{"", File(1000, "front_spark_56_68"), 56, 68},
      rvnHogFinder{"", File(1000, "front_rvn_84_32"), 84, 32} {}

BnkModification Bnk1000ModifFinder::FindModification(const cv::Mat& photo) {
  return Guarded(*this, [&] { return Decide({photo}); });
}

BnkModification Bnk1000ModifFinder::Decide(const Area& photo) {
  const auto note = FindBnkRect(photo);
  if (!note) return BnkModification::Unknown;
  const auto emblem = FindSparkRect(photo, *note);
  if (!emblem) return BnkModification::Unknown;
  const auto inscription = FindRVNRect(photo, *emblem);
  if (!inscription) return BnkModification::Unknown;
  // The limit itself belongs to 2004: the inscription's centre must lie at least 8 percent of the
  // emblem's width to the right of the emblem's centre. Anything less, or a place to the left,
  // means 2010.
  return Offset(*emblem, *inscription) <= -0.08 ? BnkModification::Year2004 : BnkModification::Year2010;
}

std::optional<Hit> Bnk1000ModifFinder::FindBnkRect(const Area& photo) {
  return FindBest(bnkHogFinder, photo, {.width = 200}, kUnlisted);
}

std::optional<Hit> Bnk1000ModifFinder::FindSparkRect(const Area& photo, const Hit& note) {
  const Area area = photo.Cut(note.Around({-47, 17, 4, -23}));
  return FindBest(sparkHogFinder, area, {.height = 200, .blur = 5}, kUnlisted);
}

std::optional<Hit> Bnk1000ModifFinder::FindRVNRect(const Area& photo, const Hit& emblem) {
  const Area area = photo.Cut(emblem.Around({25, 25, 31, -62}));
  return FindBest(rvnHogFinder, area, {.width = 250, .blur = 7}, kUnlisted);
}

Bnk2000Finder::Bnk2000Finder() : bnkHogFinder(Bnk2000Front::NoteFinder()) {}

BnkModification Bnk2000Finder::FindModification(const cv::Mat& photo) {
  return Guarded(*this, [&] {
    const bool found = FindBest(bnkHogFinder, {photo}, Bnk2000Front::kNoteSearch, kUnlisted).has_value();
    return found ? BnkModification::Year2017 : BnkModification::Unknown;
  });
}

Bnk5000ModifFinder::Bnk5000ModifFinder()
    : bnkHogFinder{"", File(5000, "front_fullbnk_56_76_5000"), 56, 76},
      monumentHogFinder{"", File(5000, "monument_60_60"), 60, 60},
      num0HogFinder{"", File(5000, "num0_52_64"), 52, 64, 0.6f} {}

BnkModification Bnk5000ModifFinder::FindModification(const cv::Mat& photo) {
  const auto decide = [&] { return Decide({photo}); };
  return Guarded(*this, decide, "find modification 5000: Exception=");
}

BnkModification Bnk5000ModifFinder::Decide(const Area& photo) {
  const auto note = FindBnkRect(photo);
  if (!note) return BnkModification::Unknown;
  const auto monument = FindMonumentRect(photo, *note);
  if (!monument) return BnkModification::Unknown;
  const auto zero = FindNum0Rect(photo, *monument);
  if (!zero) return BnkModification::Unknown;

  const double offset = Offset(*monument, *zero);
  // A zero to the right of the monument fits neither modification. From 0 up to and including 0.7
  // the answer is 2010, and beyond that 1997.
  if (offset < 0) return BnkModification::Unknown;
  return offset <= 0.7 ? BnkModification::Year2010 : BnkModification::Year1997;
}

std::optional<Hit> Bnk5000ModifFinder::FindBnkRect(const Area& photo) {
  return FindBest(bnkHogFinder, photo, {.width = 300}, kUnlisted);
}

std::optional<Hit> Bnk5000ModifFinder::FindMonumentRect(const Area& photo, const Hit& note) {
  const Area area = photo.Cut(note.Around({26, -42, 2, -40}));
  return FindBest(monumentHogFinder, area, {.width = 200, .blur = 11}, kUnlisted);
}

std::optional<Hit> Bnk5000ModifFinder::FindNum0Rect(const Area& photo, const Hit& monument) {
  const Area area = photo.Cut(monument.Around({48, -31, 26, -20}));
  std::vector<Hit> zeros = FindAll(num0HogFinder, area, {.width = 200, .blur = 19});
  // Finding nothing is an ordinary miss and is not logged, unlike the case below where the size
  // filter leaves nothing.
  if (zeros.empty()) return std::nullopt;
  std::erase_if(zeros, [&](const Hit& zero) {
    // The factor 1.0 forces a floating-point division; in integers 44 / 100 would be 0 and every
    // such zero would be dropped. Here it gives 0.44 and stays, while widths of 38 and 52 are
    // removed.
    const double relative_width = 1.0 * zero.Rect().width / monument.Rect().width;
    return relative_width < 0.4 || relative_width > 0.5;
  });
  // Also guards the next line, which must not dereference the end of an empty list. Guarded logs
  // the message and answers Unknown.
  if (zeros.empty()) throw std::runtime_error("No zero has the size of the numeral");
  return *std::ranges::max_element(zeros, {}, CentreX);
}

}  // namespace valmora::SignCheckVq
