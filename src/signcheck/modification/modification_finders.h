// Tell, from the straight photo, which modification of a note it shows. None of them ever throws.
#pragma once

#include "signcheck/search/bnk_analyser.h"

namespace valmora::SignCheckVq {

enum class BnkModification {
  Year1997,
  Year2001,
  Year2004,
  Year2010,
  Year2014,
  Year2015,
  Year2017,
  Year2018,
  Year2019,
  Year2020,
  Null,
  Unknown,
  NotComplete,
};

// By where the emblem lies under the inscription: Year2010, Year2004 or Unknown.
class Bnk1000ModifFinder : public BnkAnalyser {
 public:
  Bnk1000ModifFinder();
  BnkModification FindModification(const cv::Mat& photo);

 private:
  BnkModification Decide(const Area& photo);
  std::optional<Hit> FindBnkRect(const Area& photo);
  std::optional<Hit> FindSparkRect(const Area& photo, const Hit& note);
  std::optional<Hit> FindRVNRect(const Area& photo, const Hit& emblem);

  const HogFinder bnkHogFinder;
  const HogFinder sparkHogFinder;
  const HogFinder rvnHogFinder;
};

// There is only one modification: Year2017 or Unknown.
class Bnk2000Finder : public BnkAnalyser {
 public:
  Bnk2000Finder();
  BnkModification FindModification(const cv::Mat& photo);

 private:
  const HogFinder bnkHogFinder;
};

// By how far the numeral's last zero lies from the monument: Year2010, Year1997 or Unknown.
class Bnk5000ModifFinder : public BnkAnalyser {
 public:
  Bnk5000ModifFinder();
  BnkModification FindModification(const cv::Mat& photo);

 private:
  BnkModification Decide(const Area& photo);
  std::optional<Hit> FindBnkRect(const Area& photo);
  std::optional<Hit> FindMonumentRect(const Area& photo, const Hit& note);
  // The rightmost. Throws when there are zeros, but none of the numeral's size.
  std::optional<Hit> FindNum0Rect(const Area& photo, const Hit& monument);

  const HogFinder bnkHogFinder;
  const HogFinder monumentHogFinder;
  const HogFinder num0HogFinder;
};

}  // namespace valmora::SignCheckVq
