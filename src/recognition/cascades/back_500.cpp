/*
 * Tells the 1997 and 2004 backs apart in narrowing steps: the note, a part placed by the note,
 * then both rings around that part. A miss in the first two steps ends the reading with its
 * reason, before the rings are searched.
 */
#include "recognition/cascades/back_500.h"

namespace valmora {

ChainStep CascadesBack500_9704::NoteStep() {
  return {Cascade_500_9704_Bnk, 350, kWholeFrame, "back 9704 bnk emptyRez"};
}

ChainStep CascadesBack500_9704::PartStep() {
  return {Cascade_500_9704_BnkPart, 350, Around(Cascade_500_9704_Bnk, -26, 4, -4, 0), "back 9704 emptyRez"};
}

MultipleCascadeDetectorResult CascadesBack500_9704::FindRings(Chain& chain) {
  // Both rings are searched in one area, so the heavier hit decides the year.
  return chain.FindAll({&Cascade_500_97_Back_Ring, &Cascade_500_04_Back_Ring}, 125,
                       Around(Cascade_500_9704_BnkPart, -12, -8, -12, -51));
}

RingReading CascadesBack500_9704::ReadRing(const cv::Mat& frame, Searcher& searcher) {
  Chain chain(MatUtils::GetNormHDMat(frame), searcher);
  if (auto miss = chain.FirstMiss({NoteStep(), PartStep()})) return {.miss = std::move(miss)};
  return {.year = FindRings(chain).BestBnkModification()};
}

}  // namespace valmora
