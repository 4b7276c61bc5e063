// The specimens program: pictures of the notes, and where a note lies in a check photo.
#include <charconv>
#include <filesystem>
#include <iostream>
#include <opencv2/imgcodecs.hpp>
#include <span>
#include <stdexcept>
#include <string>
#include <vector>

#include "specimens/contact_sheet.h"
#include "specimens/render.h"

namespace valmora::specimens {
namespace {

using Arguments = std::span<const std::string>;

constexpr int kLargestWidth = 16000;
constexpr int kSheetSideWidth = 640;
constexpr char kUsage[] =
    "usage: specimens picture NOTE OUT.png --width PX [--view straight|tilted]\n"
    "       specimens corners VALUE straight|tilted\n"
    "       specimens sheet OUT.png\n"
    "A note is written value-year-side, such as 5000-2010-1.";

struct UsageError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

int ParseNumber(const std::string& text) {
  int number = 0;
  const char* end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, number);
  if (error != std::errc() || stop != end) throw UsageError("not a whole number: " + text);
  return number;
}

View ParseView(const std::string& text) {
  if (text == "straight") return View::Straight;
  if (text == "tilted") return View::Tilted;
  throw UsageError("the view is straight or tilted, not " + text);
}

void Save(const cv::Mat& picture, const std::filesystem::path& path) {
  if (!cv::haveImageWriter(path)) throw UsageError("not the name of a picture file: " + path.string());
  if (path.has_parent_path()) std::filesystem::create_directories(path.parent_path());
  if (!cv::imwrite(path, picture)) throw std::runtime_error("cannot write " + path.string());
}

void Picture(Arguments arguments) {
  std::vector<std::string> names;
  int width = 0;
  View view = View::Straight;
  for (auto argument = arguments.begin(); argument != arguments.end(); ++argument) {
    const bool has_value = argument + 1 != arguments.end();
    if (*argument == "--width" && has_value) {
      width = ParseNumber(*++argument);
    } else if (*argument == "--view" && has_value) {
      view = ParseView(*++argument);
    } else {
      names.push_back(*argument);
    }
  }
  if (names.size() != 2) throw UsageError(kUsage);
  const std::optional<NoteSide> note = ParseNoteSide(names[0]);
  if (!note) throw UsageError("the series has no note " + names[0]);
  if (width < 1 || width > kLargestWidth) {
    throw UsageError("--width takes 1 to " + std::to_string(kLargestWidth) + " pixels");
  }
  Save(Render(*note, width, RenderOptions::For(view)), names[1]);
}

void Corners(Arguments arguments) {
  if (arguments.size() != 2) throw UsageError(kUsage);
  const int value = ParseNumber(arguments[0]);
  if (value != 1000 && value != 2000 && value != 5000) {
    throw UsageError("only the 1000, the 2000 and the 5000 can be checked");
  }
  const char* separator = "";
  for (const cv::Point2d& corner : CheckPhotoCorners(value, ParseView(arguments[1]))) {
    std::cout << separator << corner.x << ' ' << corner.y;
    separator = " ";
  }
  std::cout << '\n';
}

void Run(Arguments arguments) {
  const std::string command = arguments.empty() ? "" : arguments[0];
  if (command == "picture") return Picture(arguments.subspan(1));
  if (command == "corners") return Corners(arguments.subspan(1));
  if (command == "sheet" && arguments.size() == 2) return Save(ContactSheet(kSheetSideWidth), arguments[1]);
  throw UsageError(kUsage);
}

}  // namespace
}  // namespace valmora::specimens

int main(int argc, char** argv) {
  try {
    valmora::specimens::Run(std::vector<std::string>(argv + 1, argv + argc));
    return 0;
  } catch (const valmora::specimens::UsageError& error) {
    std::cerr << "specimens: " << error.what() << '\n';
    return 2;
  } catch (const std::exception& error) {
    std::cerr << "specimens: " << error.what() << '\n';
    return 1;
  }
}
