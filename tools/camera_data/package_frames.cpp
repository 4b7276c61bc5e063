// Writes the check's six alignment frames, and for its help the notes as they lie in them. Each picture
// stands for a whole check photo.

#include <filesystem>
#include <iostream>
#include <opencv2/imgcodecs.hpp>
#include <opencv2/imgproc.hpp>

#include "specimens/check/windows.h"
#include "specimens/render.h"

namespace valmora::specimens {
namespace {

using Outline = std::vector<cv::Point2f>;

// Renders each checked front flat, maps it by a homography to the corners the check expects, and
// writes a frame and a note picture for the straight and the tilted view. The guide shapes are
// traced once on the flat note and serve both views; only the homography differs. Drawing happens
// at the photo's size, and Write then reduces it. An error ends the run with status 1 and leaves
// the pictures already written in place.
const cv::Size kPhotoSize(4000, 3000);
// Must keep the photo's proportions, or the reduction would distort the frame. At 0.3 of the size,
// an edge line of 18 pixels becomes about 5.
const cv::Size kPictureSize(1200, 900);
// Guides and note are rendered at the same width, so their points share one flat coordinate system
// and one homography fits both.
constexpr int kFlatWidth = 2400;

// BGRA.
const cv::Scalar kOutside(40, 31, 11, 140);
// The colour of the outside with no opacity. The reduction averages each channel by itself, so
// another colour here would tint the border.
const cv::Scalar kInside(40, 31, 11, 0);
const cv::Scalar kHalo(40, 31, 11, 190);
const cv::Scalar kLine(233, 255, 0, 255);

// The straight frame runs past both ends of the photo, so the user also needs shapes within the note.
bool IsGuide(const Element& element) {
  return element.feature == Feature::MovingBand || element.badge == Badge::Shield ||
         element.badge == Badge::Monument || element.name == "check_hall" || element.name == "check_chapel" ||
         element.name == "check_numeral";
}

// Clockwise from the top left. CheckPhotoCorners must give the same order, since the homography
// pairs corners by position.
Outline CornersOf(cv::Size2f size) {
  return {{0, 0}, {size.width, 0}, {size.width, size.height}, {0, size.height}};
}

std::vector<Outline> GuideOutlines(const Layout& layout) {
  cv::Mat alpha;
  cv::extractChannel(RenderElements(layout, IsGuide, kFlatWidth), alpha, 3);
  std::vector<std::vector<cv::Point>> contours;
  // Only outer contours, so holes within a shape do not become guides.
  cv::findContours(alpha > 127, contours, cv::RETR_EXTERNAL, cv::CHAIN_APPROX_SIMPLE);
  std::vector<Outline> outlines;
  // Converted to floating point, which perspectiveTransform requires.
  for (const auto& contour : contours) outlines.emplace_back(contour.begin(), contour.end());
  return outlines;
}

// Drawn at the photo's size and then reduced, which smooths the lines.
cv::Mat Frame(const Outline& edge, const std::vector<Outline>& guides, const cv::Mat& photo_from_flat) {
  const auto in_photo = [&](const Outline& flat) {
    Outline mapped;
    cv::perspectiveTransform(flat, mapped, photo_from_flat);
    return std::vector<cv::Point>(mapped.begin(), mapped.end());
  };
  cv::Mat frame(kPhotoSize, CV_8UC4, kOutside);
  cv::fillConvexPoly(frame, in_photo(edge), kInside);
  // All halos come before all lines, so no halo covers a line. The edge is 30 wide and then 18, a
  // guide 23 and then 11, which leaves a rim of about 6 on each side.
  for (const auto& [colour, widening] : {std::pair(kHalo, 12), {kLine, 0}}) {
    cv::polylines(frame, in_photo(edge), true, colour, 18 + widening);
    for (const Outline& guide : guides) cv::polylines(frame, in_photo(guide), true, colour, 11 + widening);
  }
  return frame;
}

cv::Mat LyingNote(const cv::Mat& flat, const cv::Mat& photo_from_flat) {
  cv::Mat opaque;
  cv::cvtColor(flat, opaque, cv::COLOR_BGR2BGRA);
  cv::Mat note;
  // Pixels beyond the note become zero in all four channels, hence transparent; the conversion
  // above made the note itself opaque.
  cv::warpPerspective(opaque, note, photo_from_flat, kPhotoSize);
  return note;
}

void Write(const std::filesystem::path& path, const cv::Mat& photo) {
  cv::Mat picture;
  cv::resize(photo, picture, kPictureSize, 0, 0, cv::INTER_AREA);
  // Five bits a colour look the same and pack to less than half.
  picture &= cv::Scalar(0xF8, 0xF8, 0xF8, 0xFF);
  std::filesystem::create_directories(path.parent_path());
  // A failed write may only return false, so it is turned into an exception for main.
  if (!cv::imwrite(path.string(), picture, {cv::IMWRITE_PNG_COMPRESSION, 9}))
    throw std::runtime_error("Cannot write " + path.string());
}

void WritePictures(const std::filesystem::path& folder, int value) {
  const Layout& layout = LayoutOf(CheckedFront(value));
  const std::vector<Outline> guides = GuideOutlines(layout);
  for (const View view : {View::Straight, View::Tilted}) {
    const cv::Mat flat = Render(layout, kFlatWidth, RenderOptions::For(view));
    const Outline edge = CornersOf(flat.size());
    const auto corners = CheckPhotoCorners(value, view);
    const cv::Mat photo_from_flat =
        cv::getPerspectiveTransform(edge, Outline(corners.begin(), corners.end()));
    const std::string name = view == View::Straight ? "straight" : "tilted";
    Write(folder / (name + "_frame.png"), Frame(edge, guides, photo_from_flat));
    Write(folder / (name + "_note.png"), LyingNote(flat, photo_from_flat));
  }
}

}  // namespace
}  // namespace valmora::specimens

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "Usage: package_frames FOLDER\n";
    // Status 2 means wrong usage, 1 a failure while writing.
    return 2;
  }
  try {
    for (const int value : {1000, 2000, 5000}) {
      valmora::specimens::WritePictures(std::filesystem::path(argv[1]) / std::to_string(value), value);
    }
  } catch (const std::exception& error) {
    std::cerr << error.what() << '\n';
    return 1;
  }
}
