// Writes the tracker's index of all note sides.

#include <fstream>
#include <iostream>
#include <opencv2/core/utility.hpp>

#include "platform/tracker/target_index.h"
#include "specimens/render.h"

namespace valmora {
namespace {

// Pixel width of each rendered side, the picture from which its target is built.
constexpr int kPictureWidth = 1440;

tracker::TargetIndex IndexOfAllSides() {
  const std::vector<specimens::NoteSide>& sides = specimens::AllSides();
  std::vector<std::optional<tracker::Target>> made(sides.size());
  // Sides are rendered in parallel. Each pass of the loop writes only the slot of its own index,
  // so no lock is needed and the targets keep the order of AllSides().
  cv::parallel_for_({0, static_cast<int>(sides.size())}, [&](const cv::Range& range) {
    for (int i = range.start; i < range.end; ++i) {
      made[i] = tracker::Target::FromPicture(sides[i].Text(), specimens::Render(sides[i], kPictureWidth));
    }
  });
  std::vector<tracker::Target> targets;
  for (std::optional<tracker::Target>& target : made) targets.push_back(std::move(*target));
  return tracker::TargetIndex(std::move(targets));
}

void WriteIndex(const std::filesystem::path& path) {
  const std::string bytes = IndexOfAllSides().Serialise();
  // A bare file name such as `index.bin` has an empty parent path; absolute() first puts the
  // working directory in front, so there is a folder to name.
  std::filesystem::create_directories(std::filesystem::absolute(path).parent_path());
  std::ofstream file(path, std::ios::binary);
  // The flush comes before the test so that a write failing late, as on a full disk, is noticed
  // here and not lost when the stream closes. A file that did not open ends here too.
  if (!(file << bytes << std::flush)) throw std::runtime_error("Cannot write " + path.string());
}

}  // namespace
}  // namespace valmora

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "Usage: package_targets FILE\n";
    return 2;
  }
  try {
    valmora::WriteIndex(argv[1]);
  } catch (const std::exception& error) {
    std::cerr << error.what() << '\n';
    return 1;
  }
}
