// The camera simulator: seeded photos of a note, with the truth about where everything on it went.
//
//   const Print print(specimens::Render(side, 1600));
//   const Photo photo = RandomFrame(print, kRecognitionPoses, kIndoorFrame, seed);
//   const cv::Rect2f box = photo.photo_from_note(box_in_note_fractions);
//
// Every function may be called from several threads at once.
#pragma once

#include <opencv2/core.hpp>
#include <optional>
#include <vector>

#include "simulator/conditions.h"
#include "simulator/pose.h"
#include "simulator/print.h"

namespace valmora::simulator {

struct Shot {
  cv::Size size = kFrameSize;
  Quad corners{};
  Conditions conditions;
  Seed seed = 0;

  // Renders only this part of the photo, which then costs only its own pixels. The scene stays the same.
  std::optional<cv::Rect> region;
  // Below 1, gives what reducing the photo (or its region) by this factor would, at the reduced cost.
  double scale = 1;
  // Stretched over the whole photo in place of a random background.
  cv::Mat background;
  // Boxes in note coordinates over which the conditions' occluders are aimed.
  std::vector<cv::Rect2f> aims;
};

struct Photo {
  cv::Mat image;            // 8-bit BGR.
  Mapping photo_from_note;  // Into `image`, so after the shot's region and scale.
  cv::Mat covered;          // 8-bit, where occluders hide the note; empty when there are none.
};

Photo Photograph(const Print& print, const Shot& shot);

// The share of a box in note coordinates that the photo's occluders hide.
double CoveredShare(const Photo& photo, const cv::Rect2f& box_in_note);

// The shot's scene with the note taken away.
cv::Mat PhotographBackground(const Shot& shot);

// Where the note will be in the full photo, without rendering it: for choosing a region.
Mapping PhotoFromNote(const Shot& shot);

// A frame, 1280x720 unless `size` is given, in a random pose of the range.
Photo RandomFrame(const Print& print, const PoseRange& poses, const Conditions& conditions, Seed seed,
                  std::vector<cv::Rect2f> aims = {}, cv::Size size = kFrameSize);

// A 1280x720 frame that shows half of the note, at any roll: the rest is out of view or covered.
Photo HalfNoteFrame(const Print& print, const Conditions& conditions, Seed seed);

// A 1280x720 frame of a bare background, a page of text, a pattern or a print that resembles a note.
cv::Mat FrameWithoutNote(const Conditions& conditions, Seed seed);

// A 4000x3000 shot of a note that a person holds to `frame`; see HeldTo.
Shot CheckShot(const Quad& frame, const Conditions& conditions, Seed seed, double sloppiness = 1);

}  // namespace valmora::simulator
