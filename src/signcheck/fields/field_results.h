// How the croppers of the 2000 and 5000 notes put their result together from one result a field.
#pragma once

#include "signcheck/result/find_result.h"
#include "signcheck/search/bnk_analyser.h"

namespace valmora::SignCheckVq {

FindResult FieldResult(const Area& field);

// Adds the note's place and colourfulness, and the cropper's detections.
FindResult MergedResult(const std::vector<FindResult>& fields, const Hit& note, const BnkAnalyser& cropper);

}  // namespace valmora::SignCheckVq
