// The tests and answers that the rule sets are written in. Boxes are in detector pixels.
#pragma once

#include <initializer_list>
#include <opencv2/core/mat.hpp>
#include <optional>
#include <string>

#include "recognition/detection/banknote_detect_result.h"
#include "recognition/detection/yolo_detect_result.h"

namespace valmora::rules {

using Result = BanknoteDetectResult;

inline Result NothingFound() { return Result::Empty("Detect result is empty"); }
inline Result LetterOutsideWord() { return Result::Empty("R not inside RUB"); }
inline Result MisplacedWord() { return Result::Empty("RUB incorrect position"); }
inline Result MisplacedEnding() { return Result::Empty("LEY incorrect position"); }
inline Result WeakLetter() { return Result::Empty("R conf less then set value"); }
inline Result WrongYear() { return Result::Empty("Wrong year"); }
inline Result UnknownModification() { return Result::Empty("Modification is unknown"); }

// Whether `part` starts inside `whole`, grown to the left and upwards by `margin`, and is smaller than it.
// The right and bottom edges are not compared.
bool Inside(const YoloDetectResult& found, Classes part, Classes whole, int margin = 15);

// From the right edge of `left` to the left edge of `right`.
inline int Gap(const YoloDetectResult& found, Classes left, Classes right) {
  return found.Box(right).x - found.Box(left).br().x;
}

// The refusal, unless the letters R, B and L follow each other in the value word of the 5000 of 2023.
std::optional<Result> MisplacedLetter(const YoloDetectResult& found, int margin);

// Whether the strip between two corners has a spread of at most `threshold` in the full-size frame.
bool IsPlain(const cv::Mat& frame, cv::Point2d corner, cv::Point2d opposite, float threshold);

// Whether the classifier takes the box of `year` (Year1 or Year2) for a true print with at least `limit`.
bool IsTrueYearPrint(const YoloDetectResult& found, const cv::Mat& frame, Classes year, double limit);

struct Mark {
  Classes kind;
  Modification year;
};

// The best-scoring mark that is present. Of two with equal scores the later in `marks` wins; of three, the
// one detected first.
std::optional<Mark> BestMark(const YoloDetectResult& found, std::initializer_list<Mark> marks);

// The note with the year of its best mark.
Result ByMarks(const Banknote& note, const YoloDetectResult& found, std::initializer_list<Mark> marks,
               std::string debug_text);

// "0.98:0.9"
std::string ScoresText(const YoloDetectResult& found, std::initializer_list<Classes> kinds);

}  // namespace valmora::rules
