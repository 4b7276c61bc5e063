// Measures the emblem's band on the 5000 note, between its crown and its bottom corners.
#pragma once

#include "signcheck/spark/emblem_search.h"

namespace valmora::SignCheckVq {

class Front5000Spark {
 public:
  // Of the height between the crown and the corners: how far beyond each the measured part reaches.
  struct Margins {
    double top;
    double bottom;
  };
  static constexpr Margins kStraightMargins{0.2327, 0.1264};
  static constexpr Margins kTiltedMargins{0.239, 0.1297};

  explicit Front5000Spark(BnkAnalyser& cropper);

  SparkResult FindSparkPos1(const cv::Mat& photo, const HogFinder& note_finder, const cv::Rect& note);
  SparkResult FindSparkPos2(const cv::Mat& photo);

  // From the centres of the three landmarks.
  static cv::Rect MeasuringRect(cv::Point2d crown, cv::Point2d bottom_left, cv::Point2d bottom_right,
                                const Margins& margins);

 private:
  struct Position;
  SparkResult Measure(const Area& crop, const Position& position);

  BnkAnalyser& _bnkAnalyser;
  const HogFinder bnkAngleHogFinder;
  const HogFinder GerbTopHogFinder2;
  const HogFinder GerbAngleHogFinder;
  const HogFinder KoronaTopHogFinder;
  const HogFinder KoronaAngleHogFinder;
  const HogFinder CornerBotLeftAngleHogFinder;
  const HogFinder CornerBotRightAngleHogFinder;
  const HogFinder CornerBotLeftTopHogFinder;
  const HogFinder CornerBotRightTopHogFinder;
};

}  // namespace valmora::SignCheckVq
