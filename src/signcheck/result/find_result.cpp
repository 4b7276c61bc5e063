/*
 * Derives the verdict from the stored measurements and formats them for debugging.
 * SignCheckResultPatialValue adds up the points, SignCheckResultInt turns the sum into yes, no or
 * undecided, and the enum and colour follow from that. Nothing is cached, so a changed field shows
 * in the next call.
 */
#include "signcheck/result/find_result.h"

#include <cmath>

#include "platform/base/numbers.h"
#include "platform/base/text.h"
#include "signcheck/texture/atom_code.h"

namespace valmora::SignCheckVq {
namespace {

void AppendPart(std::string& text, const std::string& part) { text += (text.empty() ? "" : ": ") + part; }

// Under the default rounding mode a tie goes to the even digit. 1.234 with 2 decimals becomes
// 123.4, then 123, then 1.23.
double RoundedToEven(double value, int decimals) {
  const double factor = std::pow(10, decimals);
  return std::nearbyint(value * factor) / factor;
}

// Rounds ties away from zero, unlike RoundedToEven, and writes "#" for a value that was not
// measured.
std::string MeasureText(std::optional<double> value) {
  return value ? ToText(std::round(*value * 1e4) / 1e4) : "#";
}

// Merges two cases into one: the photo was not examined, or it was but no band was found.
std::optional<double> ValueOf(const std::optional<SparkResult>& spark) {
  return spark ? spark->SparkValue : std::nullopt;
}

// Adds an empty image for a result without fields, so that positions still match the list of
// results.
std::vector<cv::Mat> FirstFields(const std::vector<FindResult>& results) {
  std::vector<cv::Mat> fields;
  for (const FindResult& result : results) {
    fields.push_back(result.FieldMats.empty() ? cv::Mat() : result.FieldMats.front());
  }
  return fields;
}

}  // namespace

// The enum value is the index, so the names must keep the order of SignCheckResult.
std::string_view NameOf(SignCheckResult verdict) {
  constexpr std::string_view kNames[] = {"NULL", "Original", "Imitation", "TryAgain"};
  return kNames[static_cast<int>(verdict)];
}

FindResult::FindResult(std::vector<cv::Mat> fields) : FieldMats(std::move(fields)) {
  for (const cv::Mat& field : FieldMats) {
    // An empty field gets an empty square, which keeps both lists aligned and spares GetMatForAtom
    // an empty image.
    FieldMatsSquare.push_back(field.empty() ? cv::Mat() : AtomCode::GetMatForAtom(field));
  }
}

// Takes the first image and rectangle of each result, at the same index in both lists. One failed
// field makes the whole result an error, and several errors are joined with ": ". The other
// measurements are not carried over.
FindResult::FindResult(const std::vector<FindResult>& field_results)
    : FindResult(FirstFields(field_results)) {
  for (const FindResult& result : field_results) {
    FieldRects.push_back(result.FieldRects.empty() ? cv::Rect() : result.FieldRects.front());
    if (result.IsError()) AppendPart(Error, result.Error);
  }
}

// Both limits are excluded, and NaN fails because its comparisons are false.
bool FindResult::IsAcceptedRating(std::optional<double> rating) {
  return rating && *rating > 0.75 && *rating < 1.25;
}

// The point is lost only when both counts are known and too few elements were found.
bool FindResult::HasMicroelementsPoint() const {
  return !MicroelementsCount || !MicroelementsAvailableCount ||
         *MicroelementsCount >= *MicroelementsAvailableCount;
}

std::optional<double> FindResult::SparkDiff() const {
  const std::optional<double> straight = ValueOf(SparkValuePos1);
  const std::optional<double> tilted = ValueOf(SparkValuePos2);
  if (!straight || !tilted) return std::nullopt;
  return *tilted - *straight;
}

// A check without the band measurement gets the point. Otherwise both positions must be known, and
// a shift equal to either limit still counts.
bool FindResult::SparkResult() const {
  if (!IsSparkCalculate) return true;
  const std::optional<double> shift = SparkDiff();
  return shift && *shift >= SparkMinDiff && *shift <= SparkMaxDiff;
}

int FindResult::SignCheckResultPatialValue() const {
  if (IsError()) return 0;
  const int first_two = !IsBlackWhiteImage() + HasWaveAtomPoint();
  return OnlyAtomCalc ? first_two : first_two + HasPatternPoint() + HasMicroelementsPoint() + SparkResult();
}

// Of five points, 0 to 2 give 0, exactly 3 leaves the matter undecided, and 4 or 5 give 1.
std::optional<int> FindResult::SignCheckResultInt() const {
  const int score = SignCheckResultPatialValue();
  if (score <= 2) return 0;
  if (score < 4) return std::nullopt;
  return 1;
}

SignCheckResult FindResult::SignCheckResultEnum() const {
  const std::optional<int> verdict = SignCheckResultInt();
  if (!verdict) return SignCheckResult::TryAgain;
  return *verdict == 1 ? SignCheckResult::Original : SignCheckResult::Imitation;
}

VerdictColor FindResult::SignCheckResultColor() const {
  const std::optional<int> verdict = SignCheckResultInt();
  if (!verdict) return VerdictColor::Yellow;
  return *verdict == 1 ? VerdictColor::Green : VerdictColor::Red;
}

std::string FindResult::SignCheckResultPartialString() const {
  // Keeps an error apart from a check that ran and earned nothing, which reads "0/5" or "0/2".
  if (IsError()) return "0/0";
  return Format(OnlyAtomCalc ? "{0}/2" : "{0}/5", SignCheckResultPatialValue());
}

std::string FindResult::RunTimeStr() const { return Format("{0}ms", RoundToEven(RunTime.count())); }

std::string FindResult::FullError() const {
  // The band errors are added only when both positions were examined, and their brackets appear
  // even if both texts are empty.
  if (!IsSparkCalculate || !SparkValuePos1 || !SparkValuePos2) return Error;
  return Error + Format(":[spark1={0}]:[spark2={1}]", SparkValuePos1->Error, SparkValuePos2->Error);
}

std::string FindResult::DebugDetectorResultString() const {
  std::string text;
  if (!DebugDetectorResults) return text;
  for (const HogDetectorResultItem& item : *DebugDetectorResults) {
    AppendPart(text, Format("{0}={1}({2}ms)", item.DetectorName, RoundedToEven(item.Score, 2),
                            RoundToEven(item.RunTimeMs)));
  }
  return text;
}

std::string FindResult::DebugBnkRunTimeProfiler() const {
  return BnkRunTimeProfiler ? BnkRunTimeProfiler->GetDebugProfile() : "null";
}

std::string FindResult::SignCheckResultStr() const {
  const std::string band = Format("diff={0}: spark1={1}: spark2={2}", MeasureText(SparkDiff()),
                                  MeasureText(ValueOf(SparkValuePos1)), MeasureText(ValueOf(SparkValuePos2)));
  // Here -1 stands for undecided, since 0 already means a negative verdict.
  return Format("{0};[at={1}];[bw={2}];[pt={3}];[els={4}];[{5}]", SignCheckResultInt().value_or(-1),
                MeasureText(WaveAtomResult), RoundedToEven(BlackWhiteCf, 4), MeasureText(PatternResult),
                MeasureText(MicroelementsCount), band);
}

std::string FindResult::DebugStr() const {
  return Format("weights=[{0}]\nerr={1}\nb&w={2}\nrunTime={3}\nprofiler={4}\n", DebugDetectorResultString(),
                FullError(), RoundedToEven(BlackWhiteCf, 4), RunTimeStr(), DebugBnkRunTimeProfiler());
}

// Drops this object's hold on the pixels; they are freed once no other cv::Mat shares them. The
// lists keep their lengths, and the score and texts still work because they use no image.
void FindResult::DisposeResultMats() {
  for (cv::Mat& field : FieldMats) field.release();
  for (cv::Mat& square : FieldMatsSquare) square.release();
  if (SparkValuePos1) SparkValuePos1->DebugSparkMat.release();
  if (SparkValuePos2) SparkValuePos2->DebugSparkMat.release();
  DebugMat.release();
}

}  // namespace valmora::SignCheckVq
