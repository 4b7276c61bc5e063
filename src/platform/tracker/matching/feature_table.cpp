#include "platform/tracker/matching/feature_table.h"

#include <algorithm>
#include <bit>
#include <numeric>

namespace valmora::tracker {
namespace {

// Each hash is keyed by its own run of the descriptor's bits. Two descriptors of the same corner differ in
// about a seventh of their bits, so they agree in at least one key nine times out of ten.
constexpr int kKeyBits = 14;
constexpr int kHashCount = 31;
// A key that this many features share says nothing, and would take most of the time.
constexpr std::uint32_t kCrowdedKey = 150;

constexpr int kMaxDistance = 58;
// How much worse than a feature's best match its match in another target may be.
constexpr int kDistanceSlack = 10;

std::uint32_t KeyOf(const Descriptor& descriptor, int hash) {
  return (descriptor[hash] | descriptor[hash + 1] << 8) & ((1U << kKeyBits) - 1);
}

int Distance(const Descriptor& a, const Descriptor& b) {
  using Words = std::array<std::uint64_t, 4>;
  const auto first = std::bit_cast<Words>(a);
  const auto second = std::bit_cast<Words>(b);
  return std::popcount(first[0] ^ second[0]) + std::popcount(first[1] ^ second[1]) +
         std::popcount(first[2] ^ second[2]) + std::popcount(first[3] ^ second[3]);
}

}  // namespace

FeatureTable::FeatureTable(const std::vector<std::span<const Feature>>& targets)
    : target_count_(targets.size()), hashes_(kHashCount) {
  for (int target = 0; target < std::ssize(targets); ++target) {
    for (int feature = 0; feature < std::ssize(targets[target]); ++feature) {
      descriptors_.push_back(targets[target][feature].descriptor);
      owners_.push_back({target, feature});
    }
  }
  for (int hash = 0; hash < kHashCount; ++hash) {
    auto& [starts, entries] = hashes_[hash];
    starts.assign((1U << kKeyBits) + 1, 0);
    for (const Descriptor& descriptor : descriptors_) ++starts[KeyOf(descriptor, hash)];
    std::partial_sum(starts.begin(), starts.end(), starts.begin());
    entries.resize(descriptors_.size());
    for (std::uint32_t entry = 0; entry < entries.size(); ++entry) {
      entries[--starts[KeyOf(descriptors_[entry], hash)]] = entry;
    }
  }
}

std::vector<std::vector<Match>> FeatureTable::MatchesOf(std::span<const Feature> frame) const {
  std::vector<std::vector<Match>> matches(target_count_);
  std::vector<Match> nearest(target_count_);
  for (int in_frame = 0; in_frame < std::ssize(frame); ++in_frame) {
    const Descriptor& descriptor = frame[in_frame].descriptor;
    std::ranges::fill(nearest, Match{.distance = kMaxDistance + 1});
    int limit = kMaxDistance;
    for (int hash = 0; hash < kHashCount; ++hash) {
      const auto& [starts, entries] = hashes_[hash];
      const std::uint32_t key = KeyOf(descriptor, hash);
      if (starts[key + 1] - starts[key] > kCrowdedKey) continue;
      for (std::uint32_t at = starts[key]; at < starts[key + 1]; ++at) {
        const int distance = Distance(descriptor, descriptors_[entries[at]]);
        if (distance > limit) continue;
        limit = std::min(limit, distance + kDistanceSlack);
        const auto [target, in_target] = owners_[entries[at]];
        if (distance < nearest[target].distance) nearest[target] = {in_frame, in_target, distance};
      }
    }
    for (size_t target = 0; target < target_count_; ++target) {
      if (nearest[target].distance <= limit) matches[target].push_back(nearest[target]);
    }
  }
  return matches;
}

}  // namespace valmora::tracker
