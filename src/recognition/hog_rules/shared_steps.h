// What several rule sets do alike.
#pragma once

#include <string>
#include <string_view>

#include "platform/base/text.h"
#include "recognition/hog_rules/rule_set.h"

namespace valmora::hog_rules {

BanknoteDetectResult Empty(std::string_view pattern, const auto&... arguments) {
  return BanknoteDetectResult::Empty(Format(pattern, arguments...));
}

BanknoteDetectResult Answer(const Banknote& banknote, Modification year, std::string_view pattern,
                            const auto&... arguments) {
  return BanknoteDetectResult::ByModification(banknote, year, Format(pattern, arguments...));
}

// The first and the second letter of the word for rubles, in its first lettering.
ChainStep LetterR(Cascade& letter, const Cascade& word, std::string_view miss);
ChainStep LetterU(Cascade& letter, const Cascade& word, std::string_view miss);
// The first letter on the notes since 2010 that have their own files for it.
ChainStep LaterLetterR(Cascade& letter, const Cascade& word, int width, std::string_view miss);

// "full=2.1; rub=1.8; r=2.4"
std::string Scores(const Chain& chain, const Cascade& full, const Cascade& word, const Cascade& letter);

// The year of the best of the competing marks; `step` names the step in the reasons.
BanknoteDetectResult ByBestMark(const Banknote& banknote, const MultipleCascadeDetectorResult& marks,
                                std::string_view step, const std::string& scores);

inline double CentreX(const cv::Rect& rect) { return rect.width * 0.5 + rect.x; }

}  // namespace valmora::hog_rules
