// Measures the emblem's band on the 2000 note, in a strip within its half ring.
#pragma once

#include "signcheck/spark/emblem_search.h"

namespace valmora::SignCheckVq {

class Front2000Spark {
 public:
  // Of the height between the top part and the small line: how far the emblem reaches to either side.
  struct Margins {
    double left;
    double right;
  };
  static constexpr Margins kStraightMargins{0.7553, 0.755};
  static constexpr Margins kTiltedMargins{0.8046, 0.789};

  explicit Front2000Spark(BnkAnalyser& cropper);

  SparkResult FindSparkPos1(const cv::Mat& photo, const HogFinder& note_finder, const cv::Rect& note);
  SparkResult FindSparkPos2(const cv::Mat& photo);

  // The emblem as the centres of those two parts place it (Pos1FindMargins, Pos2FindMargins).
  static cv::Rect IdealRect(cv::Point2d top_part, cv::Point2d small_line, const Margins& margins);

 private:
  struct Position;
  SparkResult Measure(const Area& crop, const Position& position);
  // Pos1FindSparkValue, Pos2FindSparkValue: the band's row in the crop.
  std::optional<int> FindBandRow(const Area& crop, const cv::Rect& ring, const Position& position) const;

  BnkAnalyser& _bnkAnalyser;
  const HogFinder sparkPos1_SparkFinder;
  const HogFinder sparkPos1_TopPartFinder;
  const HogFinder sparkPos1_CenterPartFinder;
  const HogFinder sparkPos1_HalfRing;
  const HogFinder spark_SmallLine;
  const HogFinder sparkPos2_BnkFinder;
  const HogFinder sparkPos2_SparkFinder;
  const HogFinder sparkPos2_TopPartFinder;
  const HogFinder sparkPos2_CenterPartFinder;
  const HogFinder sparkPos2_HalfRing;
};

}  // namespace valmora::SignCheckVq
