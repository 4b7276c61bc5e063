// Measures the emblem's band on the 1000 note, between its sickle and its bottom part.
#pragma once

#include "signcheck/result/bnk_run_time_profiler.h"
#include "signcheck/spark/emblem_search.h"

namespace valmora::SignCheckVq {

class Front1000Spark {
 public:
  // Of the height between the two landmarks: how far above each the measured part begins and ends.
  struct Margins {
    double top;
    double bottom;
  };
  static constexpr Margins kStraightMargins{0.2561247216035635, 0.022271714922048998};
  static constexpr Margins kTiltedMargins{0.24074074074074073, 0.041666666666666664};

  explicit Front1000Spark(BnkAnalyser& cropper);

  SparkResult FindSparkPos1(const cv::Mat& photo, const HogFinder& note_finder, const cv::Rect& note,
                            BnkRunTimeProfiler& profiler);
  // On success, marks the note and the emblem's area on the photo.
  SparkResult FindSparkPos2(cv::Mat& photo);

  // From the landmarks' centres. Nothing when they are the wrong way round or it would leave the crop.
  static std::optional<cv::Rect> MeasuringRect(cv::Point2d upper, cv::Point2d bottom, const Margins& margins,
                                               cv::Size crop);

 private:
  struct Position;
  SparkResult Measure(const Area& crop, const Position& position, BnkRunTimeProfiler& profiler);

  BnkAnalyser& _bnkAnalyser;
  const HogFinder pos1_FullSpark;
  const HogFinder pos1_Serp;
  const HogFinder pos1_Bottom_v2;
  const HogFinder pos2_FullBnk;
  const HogFinder pos2_FullSpark;
  const HogFinder pos2_Bottom;
};

}  // namespace valmora::SignCheckVq
