// Everything that the tracker knows about its targets. It is made ahead of time and kept in one file.
#pragma once

#include <filesystem>
#include <memory>
#include <opencv2/core/mat.hpp>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/tracker/matching/appearance.h"
#include "platform/tracker/matching/feature_table.h"

namespace valmora::tracker {

struct Target {
  // `picture` is 8-bit BGR or grey, edge to edge, and should be at least 1280 pixels wide.
  static Target FromPicture(std::string name, const cv::Mat& picture);

  std::string name;
  float aspect_ratio = 1;
  std::vector<Feature> features;  // On the picture at ReferenceSize().
  Appearance appearance;

  cv::Size2f ReferenceSize() const;
};

// Never changes, so threads may share it.
class TargetIndex {
 public:
  explicit TargetIndex(std::vector<Target> targets);

  // The index among the packaged data.
  static std::filesystem::path PackagedFile();
  // Null, after one log line, when the file is missing or damaged.
  static std::shared_ptr<const TargetIndex> Load(const std::filesystem::path& file = PackagedFile());
  // Nothing when the bytes are not an intact index.
  static std::optional<TargetIndex> Parse(std::string_view bytes);
  std::string Serialise() const;

  const std::vector<Target>& Targets() const { return targets_; }
  const FeatureTable& Features() const { return features_; }

 private:
  std::vector<Target> targets_;
  FeatureTable features_;
};

}  // namespace valmora::tracker
