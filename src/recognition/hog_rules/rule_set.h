// The common frame of the rule sets that decide a note's year with cascades alone.
#pragma once

#include <string>
#include <vector>

#include "recognition/cascades/chain.h"
#include "recognition/detection/banknote_detect_result.h"

namespace valmora {

// A cascade with the note that it stands for.
struct BanknoteCascade {
  valmora::HogCascade HogCascade;
  valmora::Nominal Nominal = valmora::Nominal::Unknown;
  valmora::Modification Modification = valmora::Modification::Unknown;
  valmora::Side Side = valmora::Side::Unknown;
  std::string BnkName;
};

class IBanknoteDetect {
 public:
  virtual ~IBanknoteDetect() = default;

  // `chain` holds the working frame and has not searched it yet.
  virtual BanknoteDetectResult DetectBanknote(Chain& chain, const Banknote& banknote) = 0;
};

class BanknoteDetectorDefault : public IBanknoteDetect {
 public:
  // Null for a rule set without a table.
  virtual IBanknoteCascades* BanknoteCascades() { return nullptr; }

  // Runs the rule set on an RGB image of any size.
  BanknoteDetectResult DetectBanknoteModification(const cv::Mat& image, const Banknote& banknote,
                                                  Searcher& searcher = Searcher::Packaged());

  void DisposeTempMats();
  void DisposeCascades();

 private:
  cv::Mat normMat;
  std::vector<cv::Mat> MatsForDispose;
};

template <typename Table>
class BanknoteDetectorWith : public BanknoteDetectorDefault {
 public:
  IBanknoteCascades* BanknoteCascades() override { return &Cascades; }

  Table Cascades;
};

// A row of the tables of single-hit cascades. Positive borders move an edge inward.
HogCascade MakeHogCascade(std::string name, std::string path, double scale, cv::Size window, double hit,
                          WindowMargins borders = {}, Filter plane = Filter::None);

}  // namespace valmora
