/*
 * The steps from which the rule sets are built: tests of places, of plain areas and of the year
 * print, and the choice of a year among competing marks. Places are compared in the units of the
 * detector frame, and only the plain test scales them to the image. The callers check first that
 * the kinds they pass were found.
 */
#include "recognition/rules/rule_steps.h"

#include <algorithm>
#include <vector>

#include "platform/base/text.h"
#include "recognition/detection/banknote_detect.h"

namespace valmora::rules {
namespace {

bool FitsFrom(int left, const cv::Rect& part, const cv::Rect& whole) {
  // Compares the start corner and the size, all strictly: a part level with the left or top limit,
  // or as wide as the whole, is refused.
  return left < part.x && whole.y < part.y && part.width < whole.width && part.height < whole.height;
}

}  // namespace

bool Inside(const YoloDetectResult& found, Classes part, Classes whole, int margin) {
  const cv::Rect grown = RectUtils::ExpandRect(found.Box(whole), margin);
  return FitsFrom(grown.x, found.Box(part), grown);
}

std::optional<Result> MisplacedLetter(const YoloDetectResult& found, int margin) {
  using enum Classes;
  if (!Inside(found, R_Word2, RubWord2, margin)) return LetterOutsideWord();
  const cv::Rect word = RectUtils::ExpandRect(found.Box(RubWord2), margin);
  // Each letter must start to the right of the one before. With R at 100, B at 120 and L at 120, B
  // passes and L is refused.
  if (!FitsFrom(found.Box(R_Word2).x, found.Box(B_New), word))
    return Result::Empty("B in the wrong position");
  if (!FitsFrom(found.Box(B_New).x, found.Box(L_New), word)) return Result::Empty("L in the wrong position");
  return std::nullopt;
}

bool IsPlain(const cv::Mat& frame, cv::Point2d corner, cv::Point2d opposite, float threshold) {
  const double scale_x = static_cast<double>(frame.cols) / kDetectorFrameSide;
  const double scale_y = static_cast<double>(frame.rows) / kDetectorFrameSide;
  const auto in_frame = [&](cv::Point2d point) {
    return cv::Point(static_cast<int>(scale_x * point.x), static_cast<int>(scale_y * point.y));
  };
  // The corners may come in any order, since cv::Rect sorts them itself. Scaled values lose their
  // fraction: at a scale of 2, 10.7 becomes 21.
  return BanknoteDetect::checkSigma(frame, cv::Rect(in_frame(corner), in_frame(opposite)), threshold);
}

bool IsTrueYearPrint(const YoloDetectResult& found, const cv::Mat& frame, Classes year, double limit) {
  // Any kind other than Year1 is compared with Orig2.
  const auto wanted = year == Classes::Year1 ? ClassificationClasses::Orig1 : ClassificationClasses::Orig2;
  return BanknoteDetect::classifyYear(static_cast<int>(wanted), frame, found.Box(year), limit);
}

std::optional<Mark> BestMark(const YoloDetectResult& found, std::initializer_list<Mark> marks) {
  std::vector<Mark> present(marks);
  std::erase_if(present, [&](const Mark& mark) { return !found.Has(mark.kind); });
  if (present.empty()) return std::nullopt;
  // Into the order in which they win ties.
  if (present.size() == 2) {
    // max_element returns the first of equal scores, so the reversal lets the later mark win: 2004
    // and 1997, listed so and both at 0.8, give 1997.
    std::ranges::reverse(present);
  } else {
    std::ranges::sort(present, {}, [&](const Mark& mark) { return found.IndexOf(mark.kind); });
  }
  // Never reached with an empty list, whose end iterator could not be read.
  return *std::ranges::max_element(present, {}, [&](const Mark& mark) { return found.Score(mark.kind); });
}

Result ByMarks(const Banknote& note, const YoloDetectResult& found, std::initializer_list<Mark> marks,
               std::string debug_text) {
  const std::optional<Mark> mark = BestMark(found, marks);
  return mark ? Result::ByModification(note, mark->year, std::move(debug_text)) : UnknownModification();
}

std::string ScoresText(const YoloDetectResult& found, std::initializer_list<Classes> kinds) {
  std::string text;
  for (const Classes kind : kinds) {
    // The colon goes only between scores, so a single kind gives its bare score.
    if (!text.empty()) text += ':';
    text += ToText(found.Score(kind));
  }
  return text;
}

}  // namespace valmora::rules
