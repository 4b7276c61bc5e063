// Finds the three fields of fine print, the colourfulness and the micro-elements on the 2000 note.
#pragma once

#include "signcheck/result/find_result.h"
#include "signcheck/search/bnk_analyser.h"

namespace valmora::SignCheckVq {

class Bnk2000Front : public BnkAnalyser, public IBnkAnalyser {
 public:
  Bnk2000Front();

  // A field that is missing does not stop the others; the result then carries every error.
  FindResult FindFieldsForFile(const cv::Mat& input);

  // The pre-check looks for the note in the same way.
  static HogFinder NoteFinder();
  static constexpr Working kNoteSearch{.width = 150};

  const HogFinder bnkHogFinder = NoteFinder();

 private:
  FindResult FindFields(const Area& photo);
  FindResult FindField1(const Area& photo, const Hit& digits);
  FindResult FindField2(const Area& photo, const Hit& digits);
  FindResult FindField3(const Area& photo, const Hit& inscription);
  int FindMicroEls2(const Area& photo, const Hit& digits, const Hit& inscription);

  const HogFinder numFinder;
  const HogFinder num0HogFinder;
  const HogFinder num2HogFinder;
  const HogFinder rvnHogFinder;
  const HogFinder tvrHogFinder;
  const HogFinder microEls2HogFinder;
};

}  // namespace valmora::SignCheckVq
