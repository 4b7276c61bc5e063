// Writes the frames of the host's simulated camera and the test photos of the checkable notes.

#include <filesystem>
#include <iostream>
#include <opencv2/imgcodecs.hpp>

#include "platform/base/text.h"
#include "simulator/camera.h"
#include "simulator/textures.h"
#include "specimens/render.h"

namespace valmora::simulator {
namespace {

using specimens::NoteSide;
using specimens::View;

// Photographs rendered notes on one wooden table and writes the results as JPEG files. WritePhotos
// makes the table once from a fixed seed and hands it to every shot, so the pictures share their
// background. The sample note gives a pair with and without the note, and each checkable note
// gives a straight and a tilted test photo. A failed write throws up to main, which ends with
// status 1.
constexpr NoteSide kSampleNote{5000, 2010};
// The check benchmark finds the photos by value alone and supplies the year itself, 2017 for 2000
// and 2010 for the others, so the years here must agree with it.
constexpr std::array<NoteSide, 3> kCheckableNotes{{{1000, 2010}, {2000, 2017}, kSampleNote}};

// A steady hand at a well-lit table.
constexpr Conditions kGoodLight{.exposure = {0.96, 0.98},
                                .colour_cast = 0.02,
                                .uneven_light = 0.08,
                                .blur = {0.6, 0.7},
                                .noise = {1.2, 1.6}};

void Write(const std::filesystem::path& path, const cv::Mat& photo) {
  std::filesystem::create_directories(path.parent_path());
  if (!cv::imwrite(path.string(), photo, {cv::IMWRITE_JPEG_QUALITY, 92})) {
    throw std::runtime_error("Cannot write " + path.string());
  }
}

void WriteSampleFrames(const std::filesystem::path& folder, const cv::Mat& table) {
  const Print print(specimens::Render(kSampleNote, 2000));
  // One shot serves both pictures, so the empty table has the same conditions and background as
  // the one with the note.
  const Shot shot{.corners = CornersOf({.span = 0.76, .roll = -1.5, .tilt = 5}, print.Size()),
                  .conditions = kGoodLight,
                  .background = table};
  Write(folder / "Camera/empty_table.jpg", PhotographBackground(shot));
  Write(folder / "Camera/sample_note.jpg", Photograph(print, shot).image);
}

void WriteTestPhoto(const std::filesystem::path& folder, const cv::Mat& table, const NoteSide& note,
                    View view) {
  // The straight view is position 1 and the tilted one position 2, the order in which the check
  // takes its photos.
  const int position = view == View::Straight ? 1 : 2;
  Quad frame;
  std::ranges::copy(specimens::CheckPhotoCorners(note.value, view), frame.begin());
  // Value plus position gives each photo its own repeatable seed, such as 5001 and 5002 for the
  // 5000.
  Shot shot = CheckShot(frame, kGoodLight, note.value + position, 0.25);
  shot.background = table;
  // TestPhoto in the check benchmark reads this same path pattern, so the two must change
  // together.
  Write(folder / Format("Image/TestBnkPhotos/{0}/pos{1}.jpg", note.value, position),
        Photograph(specimens::Render(note, 7000, specimens::RenderOptions::For(view)), shot).image);
}

void WritePhotos(const std::filesystem::path& folder) {
  Random random(3);
  const cv::Mat table = Wood(kFrameSize, random);
  WriteSampleFrames(folder, table);
  for (const NoteSide& note : kCheckableNotes) {
    for (const View view : {View::Straight, View::Tilted}) WriteTestPhoto(folder, table, note, view);
  }
}

}  // namespace
}  // namespace valmora::simulator

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "Usage: package_photos FOLDER\n";
    return 2;
  }
  try {
    valmora::simulator::WritePhotos(argv[1]);
  } catch (const std::exception& error) {
    std::cerr << error.what() << '\n';
    return 1;
  }
}
