/*
 * Builds the letter steps and the closing answer that several rule sets share. A letter step takes
 * its search area from the word, so the word has to come earlier in the chain.
 */
#include "recognition/hog_rules/shared_steps.h"

namespace valmora::hog_rules {

ChainStep LetterR(Cascade& letter, const Cascade& word, std::string_view miss) {
  return {letter, 90, Around(word, 6, 5, -33, 5), miss};
}

ChainStep LetterU(Cascade& letter, const Cascade& word, std::string_view miss) {
  return {letter, 90, Around(word, -12, 5, -12, 5), miss};
}

ChainStep LaterLetterR(Cascade& letter, const Cascade& word, int width, std::string_view miss) {
  // Differs from LetterR in the 5 that replaces its 6, and in the width, which the caller picks
  // instead of 90.
  return {letter, width, Around(word, 5, 5, -33, 5), miss};
}

std::string Scores(const Chain& chain, const Cascade& full, const Cascade& word, const Cascade& letter) {
  return Format("full={0}; rub={1}; r={2}", chain.Weight(full), chain.Weight(word), chain.Weight(letter));
}

BanknoteDetectResult ByBestMark(const Banknote& banknote, const MultipleCascadeDetectorResult& marks,
                                std::string_view step, const std::string& scores) {
  const Modification year = marks.BestBnkModification();
  // Both cases end without a year but keep their own reasons: for a step named "mark" they read
  // "mark Modification.NULL!" and "mark all Empty".
  if (year == Modification::Null) return Empty("{0} Modification.NULL!", step);
  if (year == Modification::Unknown) return Empty("{0} all Empty", step);
  return Answer(banknote, year, "{0} ({1})", scores, marks.DebugCascadeResults());
}

}  // namespace valmora::hog_rules
