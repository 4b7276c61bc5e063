/*
 * Crops three fields from a photo of the 5000 note and counts the repeats in a fourth place. Only
 * the note itself is indispensable: each field starts from it with its own chain of searches and
 * reports its own error. MergedResult joins the three, after which the count of repeats is added.
 */
#include "signcheck/fields/bnk_5000_front.h"

#include "signcheck/fields/field_results.h"

namespace valmora::SignCheckVq {
namespace {

// With the folder "SignCheck/Cascades/5000Front10" and the name "front_pyat_68_28_first" this
// gives "SignCheck/Cascades/5000Front10/hog_5000_front_pyat_68_28_first.vect".
std::string File(const std::string& folder, const std::string& name) {
  return folder + "/hog_5000_" + name + ".vect";
}

// Fixed, so the two detectors for the repeats stay the same whichever folder the constructor is
// given.
constexpr const char* kKrvxFolder = "SignCheck/Cascades/5000FrontKrvx";

}  // namespace

Bnk5000Front::Bnk5000Front(const std::string& folder)
    : bnkHogFinder{"bnkHogFinder", File(folder, "front_fullbnk_56_76_5000"), 56, 76},
      field1PyatHogFinder{"field1PyatHogFinder", File(folder, "front_pyat_68_28_first"), 68, 28},
      field1LetterPHogFinder{"field1LetterPHogFinder", File(folder, "front_letp_52_48_first"), 52, 48},
      field2FlagHogFinder{"field2FlagHogFinder", File(folder, "front_flag_64_64_5000"), 64, 64},
      field3GerbHogFinder{"field3GerbHogFinder", File(folder, "front_gerb_68_64_first"), 68, 64},
      field3FortHogFinder{"field3FortHogFinder", File(folder, "front_fort_blure_60_68_5000"), 60, 68},
      krvxFieldHogFinder{"krvxFieldHogFinder", File(kKrvxFolder, "insidemacro_68_32"), 68, 32},
      krvxHogFinder{"krvxHogFinder", File(kKrvxFolder, "KRVX_60_24_10000"), 60, 24, 1} {}

FindResult Bnk5000Front::FindFieldsForFile(const cv::Mat& input) {
  DisposeMats();
  // A new list for each call, so clearing or filling it cannot touch the detections of an earlier
  // result.
  DebugDetectorResults = std::make_shared<DetectionList>();
  FindResult result = FindFields({input});
  DisposeMats();
  return result;
}

FindResult Bnk5000Front::FindFields(const Area& photo) {
  const auto note = FindBest(bnkHogFinder, photo, {.width = 300});
  if (!note) return FindResult("bnk finder null");

  FindResult result = MergedResult({FindField1(*note), FindField2(*note), FindField3(*note)}, *note, *this);
  // The -1 for a missing field goes into the result unchanged, so a reader must tell it from 0,
  // which means that the field was there but held no repeats.
  result.MicroelementsCount = FindKRVX(*note);
  result.MicroelementsAvailableCount = 2;
  return result;
}

// Narrows down in two steps, word and then letter, and the error text tells which of them was
// missing.
FindResult Bnk5000Front::FindField1(const Hit& note) {
  const auto word = FindBest(field1PyatHogFinder, note.Cut({12, -24, -62, 6}), {.width = 200});
  if (!word) return FindResult("pyatRect null");
  const auto letter = FindBest(field1LetterPHogFinder, word->Cut({36, -36, 8, 8}), {.width = 150});
  return letter ? FieldResult(letter->Cut({33, -54, -14, -6})) : FindResult("letterPRect null");
}

FindResult Bnk5000Front::FindField2(const Hit& note) {
  const auto flag = FindBest(field2FlagHogFinder, note.Cut({6, -10, -43, 0}), {.width = 300, .blur = 5});
  return flag ? FieldResult(flag->Cut({-93, 53, -11, -29})) : FindResult("flagRect null");
}

FindResult Bnk5000Front::FindField3(const Hit& note) {
  const auto emblem = FindBest(field3GerbHogFinder, note.Cut({-18, 14, 4, -37}), {.width = 180});
  if (!emblem) return FindResult("gerbRect null");
  const auto fort =
      FindBest(field3FortHogFinder, emblem->Cut({52, -57, -15, 15}), {.width = 200, .blur = 15});
  return fort ? FieldResult(fort->Cut({-42, -8, -1, -42})) : FindResult("fortRect null");
}

int Bnk5000Front::FindKRVX(const Hit& note) {
  const auto field = FindBest(krvxFieldHogFinder, note.Cut({10, -6, 6, -48}), {.width = 130});
  if (!field) return -1;
  const std::vector<Hit> repeats = FindAll(krvxHogFinder, field->Cut({-12, -15, -5, -14}), {.width = 650});
  const int count = static_cast<int>(repeats.size());

  double total_score = 0;
  for (const Hit& repeat : repeats) total_score += repeat.item.Score;
  // One summary entry with the mean score: two repeats scoring 0.8 and 1.2 give 1.0. Without
  // repeats the score is 0, which avoids dividing zero by zero; without the field there is no
  // entry.
  DebugDetectorResults->push_back(
      {.Score = count > 0 ? total_score / count : 0, .DetectorName = "krvxFinder"});
  return count;
}

}  // namespace valmora::SignCheckVq
