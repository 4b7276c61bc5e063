// A HOG detector that searches the whole image it is given and keeps only its best hit, both as found and
// adjusted by its borders.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "imaging/filter_colors.h"
#include "recognition/cascades/cascade.h"

namespace valmora {

struct DetectorResult {
  std::vector<cv::Rect> AreaRects;  // The fields that were searched.
  std::vector<cv::Rect> Rects;
  std::vector<cv::Rect> RectsWithBorder;
  std::vector<double> Weights;

  bool IsEmptyRez() const { return Rects.empty(); }
  DetectorResult Clone() const { return *this; }
  std::string GetDebugStr() const;
};

struct SimpleCascade;

struct InsideCascade {
  std::shared_ptr<SimpleCascade> Cascade;
  cv::Rect CascadePosition;
  std::optional<cv::Size2d> PreferedSize;
};

struct SimpleCascade {
  std::string Name;
  DetectorResult DetectorResults;
  Filter CurrentFilter = Filter::None;
  std::vector<InsideCascade> InsideCascades;

  virtual ~SimpleCascade() = default;
};

// Finds nothing until CascadeUtils::InitHogCascade has loaded its file.
struct HogCascade : SimpleCascade, HogSettings {
  double Scale = 1;                  // Resizes the image before the search.
  std::optional<cv::Size> BlurSize;  // Of a box blur before that.
  int SaveScaleCf = 1;
  std::optional<cv::Rect> SaveRect;
  // In window pixels; positive moves the edge inward.
  int BorderLeft = 0;
  int BorderRight = 0;
  int BorderTop = 0;
  int BorderBottom = 0;

  DetectorResult FindHogCascade(const cv::Mat& image) const;
  // With `preferred_size`, in shares of the field, only hits of about that size count.
  DetectorResult FindHogCascade(const cv::Mat& image, const cv::Rect& field,
                                std::optional<cv::Size2d> preferred_size = {}) const;

  // The steps before and after the search: the image that it gets, and what becomes of its hits.
  cv::Mat PlaneOf(const cv::Mat& field) const;
  DetectorResult ResultOf(const std::vector<HogHit>& hits, const cv::Rect& field) const;

  void AddParrent(std::shared_ptr<SimpleCascade> cascade, const cv::Rect& position);
  void AddParrent(std::shared_ptr<SimpleCascade> cascade, const cv::Rect& position, double preferred_width,
                  double preferred_height);
  std::optional<cv::Rect> GetInsideRect() const;
};

}  // namespace valmora
