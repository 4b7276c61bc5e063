/*
 * Prepares targets from pictures and keeps them as one block of bytes. FromPicture does the slow
 * work of blurring, scaling and detecting; Serialise stores its results and Parse restores them.
 * Those two must agree on the layout byte for byte, so a change to one, to Header or to Feature
 * needs a matching change in the other and makes older files unreadable. The FeatureTable is not
 * stored: the constructor rebuilds it from the targets.
 */
#include "platform/tracker/target_index.h"

#include <algorithm>
#include <fstream>
#include <opencv2/imgproc.hpp>
#include <sstream>

#include "platform/base/folders.h"
#include "platform/base/log.h"
#include "platform/base/text.h"

namespace valmora::tracker {
namespace {

constexpr float kReferenceWidth = 600;
constexpr int kTargetFeatures = 1800;
constexpr int kTargetLevels = 8;

// The file, in the byte order of the machine that built it: the signature; for each target a Header, its
// name, its features and its evened picture; and a checksum of all that.
constexpr std::string_view kSignature = "Valmora image targets 1\n";
struct Header {
  std::uint32_t name_length;
  std::uint32_t feature_count;
  float aspect_ratio;
};
using Checksum = std::uint64_t;

// FNV-1a.
Checksum ChecksumOf(std::string_view bytes) {
  Checksum sum = 0xCBF29CE484222325;
  for (const unsigned char byte : bytes) sum = (sum ^ byte) * 0x100000001B3;
  return sum;
}

// Copies raw memory, so Value must be trivially copyable and hold no pointers.
template <typename Value>
void Append(std::string& bytes, const Value* values, size_t count = 1) {
  bytes.append(reinterpret_cast<const char*>(values), count * sizeof(Value));
}

// Moves values off the front of `bytes`, which must hold them.
template <typename Value>
void Take(std::string_view& bytes, Value* values, size_t count = 1) {
  std::copy_n(bytes.data(), count * sizeof(Value), reinterpret_cast<char*>(values));
  bytes.remove_prefix(count * sizeof(Value));
}

// Takes one target off the front of `bytes`. After a failure `bytes` may already have lost its
// header, so the caller has to give up rather than try again.
std::optional<Target> TakeTarget(std::string_view& bytes) {
  Header header;
  if (bytes.size() < sizeof header) return std::nullopt;
  Take(bytes, &header);
  // This one check covers the three reads below. With 48 bytes to a Feature, 1800 features and a
  // name of 5 letters need 86405 bytes, plus one for each pixel of the grid.
  const size_t length = header.feature_count * sizeof(Feature) + header.name_length + kGridSize.area();
  // Written as a negation so that NaN is refused along with zero and negative ratios.
  if (bytes.size() < length || !(header.aspect_ratio > 0)) return std::nullopt;

  std::string name(header.name_length, '\0');
  std::vector<Feature> features(header.feature_count);
  cv::Mat picture(kGridSize, CV_8U);
  Take(bytes, name.data(), name.size());
  Take(bytes, features.data(), features.size());
  Take(bytes, picture.data, picture.total());
  return Target{std::move(name), header.aspect_ratio, std::move(features), Appearance(picture)};
}

// The spans borrow from `targets`. They need to last only while the FeatureTable is built, because
// it copies the descriptors.
std::vector<std::span<const Feature>> FeaturesOf(const std::vector<Target>& targets) {
  std::vector<std::span<const Feature>> features;
  for (const Target& target : targets) features.emplace_back(target.features);
  return features;
}

cv::Mat Resized(const cv::Mat& picture, cv::Size size) {
  cv::Mat resized;
  cv::resize(picture, resized, size, 0, 0, cv::INTER_AREA);
  return resized;
}

}  // namespace

Target Target::FromPicture(std::string name, const cv::Mat& picture) {
  cv::Mat grey = picture;
  if (picture.channels() > 1) cv::cvtColor(picture, grey, cv::COLOR_BGR2GRAY);
  // A camera never shows the picture as sharp as it is.
  cv::Mat soft;
  // The blur grows with the picture's width, to come to half a pixel at the reference width. At
  // 1280 pixels wide, sigma is about 1.07.
  cv::GaussianBlur(grey, soft, {}, 0.5 * grey.cols / kReferenceWidth);
  Target target{std::move(name),
                static_cast<float>(grey.size().aspectRatio()),
                {},
                Appearance(EvenOut(Resized(soft, kGridSize)))};
  // Must follow the initialisation above, since ReferenceSize() reads the aspect ratio.
  target.features = DetectFeatures(Resized(soft, target.ReferenceSize()), kTargetFeatures, kTargetLevels);
  return target;
}

cv::Size2f Target::ReferenceSize() const {
  // An aspect ratio of 2 gives 600 by 300. The height is rounded because it becomes a picture's
  // size in pixels.
  return {kReferenceWidth, std::round(kReferenceWidth / aspect_ratio)};
}

// The features are read from the member, not from the moved-from parameter, so targets_ must stay
// declared before features_.
TargetIndex::TargetIndex(std::vector<Target> targets)
    : targets_(std::move(targets)), features_(FeaturesOf(targets_)) {}

std::filesystem::path TargetIndex::PackagedFile() { return Folders::Packaged() / "Targets/targets.index"; }

std::shared_ptr<const TargetIndex> TargetIndex::Load(const std::filesystem::path& file) {
  const std::ifstream stream(file, std::ios::binary);
  std::ostringstream bytes;
  bytes << stream.rdbuf();
  // A file that cannot be opened leaves `bytes` empty, which Parse refuses like any damage. The
  // state of `stream` then tells the two apart, so an empty file that does open is reported as
  // damaged.
  if (std::optional<TargetIndex> index = Parse(bytes.view()))
    return std::make_shared<TargetIndex>(std::move(*index));
  Log::Error(Format("Nothing can be tracked: {0} is {1}", file.string(), stream ? "damaged" : "missing"));
  return nullptr;
}

std::optional<TargetIndex> TargetIndex::Parse(std::string_view bytes) {
  // The length is checked first so that the checksum cut off below cannot overlap the signature.
  if (bytes.size() < kSignature.size() + sizeof(Checksum) || !bytes.starts_with(kSignature))
    return std::nullopt;
  std::string_view tail = bytes.substr(bytes.size() - sizeof(Checksum));
  // The checksum does not cover itself, but it does cover the signature, as in Serialise.
  bytes.remove_suffix(tail.size());
  Checksum checksum;
  Take(tail, &checksum);
  if (checksum != ChecksumOf(bytes)) return std::nullopt;

  bytes.remove_prefix(kSignature.size());
  std::vector<Target> targets;
  // Targets must fill the rest exactly: stray bytes would be read as another header and refused.
  // No bytes at all make a valid index without targets.
  while (!bytes.empty()) {
    std::optional<Target> target = TakeTarget(bytes);
    if (!target) return std::nullopt;
    targets.push_back(std::move(*target));
  }
  return TargetIndex(std::move(targets));
}

std::string TargetIndex::Serialise() const {
  std::string bytes(kSignature);
  for (const Target& target : targets_) {
    const Header header{static_cast<std::uint32_t>(target.name.size()),
                        static_cast<std::uint32_t>(target.features.size()), target.aspect_ratio};
    Append(bytes, &header);
    bytes += target.name;
    Append(bytes, target.features.data(), target.features.size());
    // Read as one run of total() bytes, so the picture must be continuous, 8-bit and of kGridSize.
    // Its size is not stored, and TakeTarget assumes that one.
    Append(bytes, target.appearance.picture.data, target.appearance.picture.total());
  }
  const Checksum checksum = ChecksumOf(bytes);
  Append(bytes, &checksum);
  return bytes;
}

}  // namespace valmora::tracker
