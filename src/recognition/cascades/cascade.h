// One HOG detector of a note element, and the tables in which rule sets keep theirs.
#pragma once

#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "foundation/model/banknote.h"
#include "imaging/hog.h"

namespace valmora {

using CascadeResult = HogHit;

// What both kinds of cascade are set up with.
struct HogSettings {
  std::string CascadePath;
  cv::Size WinSize;
  double Hit = 1;
  cv::Size BlockSize{8, 8};
  cv::Size BlockStride{4, 4};
  cv::Size CellSize{8, 8};
  int Nbins = 9;
  double HogScale = 1.05;
  double FinalThreshold = 2;
  bool UseMeanshiftGrouping = false;
  std::optional<cv::HOGDescriptor> HogDescriptor;

  // Throws, leaving the descriptor as it was, when the file is missing or malformed.
  void LoadDescriptor();
  // No hits without a descriptor.
  std::vector<HogHit> Search(const cv::Mat& image) const;
};

// Used by one thread at a time.
struct Cascade : HogSettings {
  std::optional<Modification> BnkModification;  // The year that a hit stands for, where cascades compete.
  cv::Size WinStride{4, 4};                     // Not passed to the search, which steps by one cell.

  Cascade() = default;
  Cascade(std::string path, cv::Size window, double hit) : HogSettings{std::move(path), window, hit} {}

  // Logs a file that does not load.
  void InitDescriptor();
  // Loads the file first, unless an earlier detection succeeded in that.
  std::vector<CascadeResult> Detect(const cv::Mat& frame);
};

class IBanknoteCascades {
 public:
  virtual ~IBanknoteCascades() = default;
  virtual std::vector<Cascade*> AllCascades() = 0;
};

// A table declares each of its fields as `Cascade& Name = Add(...)`, which also lists it.
class CascadeTable : public IBanknoteCascades {
 public:
  CascadeTable() = default;
  CascadeTable(const CascadeTable&) = delete;
  CascadeTable& operator=(const CascadeTable&) = delete;

  std::vector<Cascade*> AllCascades() override;

 protected:
  Cascade& Add(std::string path, cv::Size window, double hit, std::optional<Modification> year = {});

 private:
  std::deque<Cascade> cascades_;
};

}  // namespace valmora
