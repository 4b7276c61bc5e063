// The features of all targets, hashed so that a frame's feature is compared with only a few of them.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "platform/tracker/matching/features.h"

namespace valmora::tracker {

struct Match {
  int in_frame = 0;  // Indices of the two features.
  int in_target = 0;
  int distance = 0;  // Differing bits.
};

class FeatureTable {
 public:
  // One list for each target.
  explicit FeatureTable(const std::vector<std::span<const Feature>>& targets);

  // For each target, the frame's features that match one of its own. A feature may match in several targets:
  // they share artwork, so demanding a clear winner (the usual ratio test) would discard the good matches.
  std::vector<std::vector<Match>> MatchesOf(std::span<const Feature> frame) const;

 private:
  struct Owner {
    int target;
    int feature;
  };
  // The entries whose key is k are entries[starts[k]] up to entries[starts[k + 1]].
  struct Hash {
    std::vector<std::uint32_t> starts;
    std::vector<std::uint32_t> entries;
  };

  size_t target_count_;
  std::vector<Descriptor> descriptors_;
  std::vector<Owner> owners_;
  std::vector<Hash> hashes_;
};

}  // namespace valmora::tracker
