/*
 * Renders a specimen note flat, then photographs its print in the simulator and saves the frame.
 */
#include "support/note_frames.h"

#include <opencv2/imgcodecs.hpp>

#include "simulator/camera.h"
#include "specimens/render.h"

namespace valmora {

std::string WriteNoteFrame(const std::filesystem::path& file, std::string_view note,
                           const simulator::Pose& pose) {
  // A note name that cannot be parsed throws here.
  const cv::Mat flat = specimens::Render(specimens::ParseNoteSide(note).value(), 1400);
  // The fixed seed makes the same note and pose give the same frame.
  const simulator::Shot shot{
      .corners = simulator::CornersOf(pose, flat.size()), .conditions = simulator::kIndoorFrame, .seed = 7};
  std::filesystem::create_directories(file.parent_path());
  cv::imwrite(file, simulator::Photograph(simulator::Print(flat), shot).image);
  return file;
}

}  // namespace valmora
