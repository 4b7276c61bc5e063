// The cascades of the 500 back of 1997 and 2004, which differ only in a small ring. Both recognition paths
// use them.
#pragma once

#include <optional>
#include <string>

#include "recognition/cascades/cascade_paths.h"
#include "recognition/cascades/chain.h"

namespace valmora {

struct RingReading {
  std::optional<std::string> miss;            // Why the search stopped before the rings.
  Modification year = Modification::Unknown;  // Also when neither ring is found.
};

struct CascadesBack500_9704 : CascadeTable {
  Cascade& Cascade_500_9704_Bnk = Add(CascadePaths::hog_500_9704_back_fullbnk_80_44, {80, 44}, 0.7);
  Cascade& Cascade_500_9704_BnkPart = Add(CascadePaths::hog_500_9704_back_64_100, {64, 100}, 0.7);
  Cascade& Cascade_500_97_Back_Ring =
      Add(CascadePaths::hog_500_97_back_ring_32_32, {32, 32}, 1, Modification::Year1997);
  Cascade& Cascade_500_04_Back_Ring =
      Add(CascadePaths::hog_500_04_back_ring_32_32, {32, 32}, 1, Modification::Year2004);
  Cascade& Cascade_500_Num = Add(CascadePaths::hog_500_back_nominal5_48_60, {48, 60}, 0.4);
  Cascade& Cascade_500_RubWord = Add(CascadePaths::hog_500_back_rubword_88_36, {88, 36}, 0.6);
  Cascade& Cascade_500_R = Add(CascadePaths::hog_500_back_r_40_48, {40, 48}, 0.8);

  // The three stages: the note, the part of it that holds the ring, and the two rings.
  ChainStep NoteStep();
  ChainStep PartStep();
  MultipleCascadeDetectorResult FindRings(Chain& chain);

  // All three on a camera frame of any size.
  RingReading ReadRing(const cv::Mat& frame, Searcher& searcher = Searcher::Packaged());
};

}  // namespace valmora
