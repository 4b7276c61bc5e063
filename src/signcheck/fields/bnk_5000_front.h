// Finds the three fields of fine print, the colourfulness and the repeats of the bank's abbreviation on the
// 5000 note.
#pragma once

#include "signcheck/result/find_result.h"
#include "signcheck/search/bnk_analyser.h"

namespace valmora::SignCheckVq {

class Bnk5000Front : public BnkAnalyser, public IBnkAnalyser {
 public:
  explicit Bnk5000Front(const std::string& cascades_folder);

  // A field that is missing does not stop the others; the result then carries every error.
  FindResult FindFieldsForFile(const cv::Mat& input);

  const HogFinder bnkHogFinder;

 private:
  FindResult FindFields(const Area& photo);
  FindResult FindField1(const Hit& note);
  FindResult FindField2(const Hit& note);
  FindResult FindField3(const Hit& note);
  // -1 when the field that holds the repeats is missing.
  int FindKRVX(const Hit& note);

  const HogFinder field1PyatHogFinder;
  const HogFinder field1LetterPHogFinder;
  const HogFinder field2FlagHogFinder;
  const HogFinder field3GerbHogFinder;
  const HogFinder field3FortHogFinder;
  const HogFinder krvxFieldHogFinder;
  const HogFinder krvxHogFinder;
};

}  // namespace valmora::SignCheckVq
