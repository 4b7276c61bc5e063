// Prints accuracy tables over seeded sets of simulated photos.

#include <malloc.h>
#include <algorithm>
#include <charconv>
#include <iostream>
#include <optional>
#include <string_view>
#include <vector>

#include "accuracy/check.h"
#include "accuracy/recognise.h"
#include "accuracy/tracker.h"

namespace valmora::accuracy {
namespace {

struct Area {
  std::string_view name;
  std::string_view size_means;
  int default_size;
  void (*print)(int size, std::ostream& out);
  // Of the areas whose sides can be measured in several processes at once, in frames of any size.
  void (*print_share)(int size, std::ostream& out, Share share, cv::Size frame) = nullptr;
};

const std::vector<Area> kAreas{
    {"hog", "frames a side in each set", 40, PrintCascades},
    {"check", "genuine pairs a note", 100, PrintCheck},
    {"check-blur", "genuine pairs a note at each blur", 40, PrintCheckBlur},
    {"recognise", "frames a side", 40, [](int size, std::ostream& out) { PrintRecognition(size, out); },
     PrintRecognition},
    {"occluded", "frames a side", 40, [](int size, std::ostream& out) { PrintOccluded(size, out); },
     PrintOccluded},
    {"occluded-anywhere", "frames a side", 40,
     [](int size, std::ostream& out) { PrintOccludedAnywhere(size, out); }, PrintOccludedAnywhere},
    {"harsh", "frames a side", 40, [](int size, std::ostream& out) { PrintHarsh(size, out); }, PrintHarsh},
    {"tracker", "frames a side in each set", 40, PrintTracker},
};

int Usage() {
  std::cerr << "Usage: accuracy all\n       accuracy AREA [--size N] [--share K/M] [--frame WxH]\n";
  for (const Area& area : kAreas) {
    std::cerr << "  " << area.name << ": N " << area.size_means << " (" << area.default_size << ")\n";
  }
  std::cerr
      << "  --share K/M: only the K-th of M shares of the sides; --frame WxH: frames of that size, not\n"
         "  1280x720 (both for recognise, occluded, occluded-anywhere and harsh)\n";
  return 2;
}

bool ReadNumber(std::string_view text, int& number) {
  const auto [end, error] = std::from_chars(text.begin(), text.end(), number);
  return error == std::errc() && end == text.end();
}

// "K/M" or "WxH".
bool ReadPair(std::string_view text, char separator, int& first, int& second) {
  const size_t at = text.find(separator);
  return at != std::string_view::npos && ReadNumber(text.substr(0, at), first) &&
         ReadNumber(text.substr(at + 1), second);
}

int Run(const std::vector<std::string_view>& arguments) {
  if (arguments == std::vector<std::string_view>{"all"}) {
    for (const Area& area : kAreas) {
      std::cout << "== " << area.name << std::endl;
      area.print(area.default_size, std::cout);
    }
    return 0;
  }
  if (arguments.empty() || arguments.size() % 2 == 0) return Usage();
  const auto area = std::ranges::find(kAreas, arguments[0], &Area::name);
  if (area == kAreas.end()) return Usage();
  int size = area->default_size;
  std::optional<Share> share;
  std::optional<cv::Size> frame;
  for (size_t option = 1; option < arguments.size(); option += 2) {
    const std::string_view value = arguments[option + 1];
    if (arguments[option] == "--size") {
      if (!ReadNumber(value, size) || size < 1) return Usage();
    } else if (arguments[option] == "--share" && area->print_share) {
      Share parts;
      if (!ReadPair(value, '/', parts.number, parts.of) || parts.number < 1 || parts.number > parts.of) {
        return Usage();
      }
      --parts.number;
      share = parts;
    } else if (arguments[option] == "--frame" && area->print_share) {
      // Of the sizes that cameras give.
      cv::Size parts;
      if (!ReadPair(value, 'x', parts.width, parts.height) || std::min(parts.width, parts.height) < 240 ||
          std::max(parts.width, parts.height) > 4096) {
        return Usage();
      }
      frame = parts;
    } else {
      return Usage();
    }
  }
  if (share || frame) {
    area->print_share(size, std::cout, share.value_or(Share{}), frame.value_or(simulator::kFrameSize));
  } else {
    area->print(size, std::cout);
  }
  return 0;
}

}  // namespace
}  // namespace valmora::accuracy

int main(int argc, char** argv) {
  // Every photo allocates pictures of many megabytes. Mapping them afresh each time and handing them back
  // cost four times the arithmetic, so freed memory stays in the process: nothing is mapped apart, and the
  // main heap is never trimmed. One kind of block is still mapped and returned each time: a block larger than
  // a thread's heap of 64 MB, such as a copy of a note's picture, allocated on a worker thread.
  mallopt(M_MMAP_MAX, 0);
  mallopt(M_TRIM_THRESHOLD, 1 << 30);
  try {
    return valmora::accuracy::Run({argv + 1, argv + argc});
  } catch (const std::exception& error) {
    std::cerr << error.what() << '\n';
    return 1;
  }
}
