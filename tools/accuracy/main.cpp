// Prints accuracy tables over seeded sets of simulated photos.

#include <algorithm>
#include <charconv>
#include <iostream>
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
};

const std::vector<Area> kAreas{
    {"hog", "frames a side in each set", 40, PrintCascades},
    {"check", "genuine pairs a note", 100, PrintCheck},
    {"recognise", "frames a side", 40, PrintRecognition},
    {"tracker", "frames a side in each set", 40, PrintTracker},
};

int Usage() {
  std::cerr << "Usage: accuracy all\n       accuracy AREA [--size N]\n";
  for (const Area& area : kAreas) {
    std::cerr << "  " << area.name << ": N " << area.size_means << " (" << area.default_size << ")\n";
  }
  return 2;
}

int Run(const std::vector<std::string_view>& arguments) {
  if (arguments == std::vector<std::string_view>{"all"}) {
    for (const Area& area : kAreas) {
      std::cout << "== " << area.name << std::endl;
      area.print(area.default_size, std::cout);
    }
    return 0;
  }
  if (arguments.size() != 1 && (arguments.size() != 3 || arguments[1] != "--size")) return Usage();
  const auto area = std::ranges::find(kAreas, arguments[0], &Area::name);
  if (area == kAreas.end()) return Usage();
  int size = area->default_size;
  if (arguments.size() == 3) {
    const auto [end, error] = std::from_chars(arguments[2].begin(), arguments[2].end(), size);
    if (error != std::errc() || end != arguments[2].end() || size < 1) return Usage();
  }
  area->print(size, std::cout);
  return 0;
}

}  // namespace
}  // namespace valmora::accuracy

int main(int argc, char** argv) {
  try {
    return valmora::accuracy::Run({argv + 1, argv + argc});
  } catch (const std::exception& error) {
    std::cerr << error.what() << '\n';
    return 1;
  }
}
