// Small parts of a check photo, rendered alone: thousands of them cost less than a hundred whole photos.
#pragma once

#include <optional>
#include <vector>

#include "simulator/camera.h"
#include "specimens/render.h"

namespace valmora::training {

// A region of a straight photo, and where the note lay in that photo.
struct Placement {
  cv::Rect in_photo;
  simulator::Mapping photo_from_note;
};

// Inkjet copies are left out of all training, so that measuring on them shows how the check copes with a
// kind of copy that it has never seen.
enum class Subject {
  Genuine,
  Copy,  // By a copier, a printer or a screen, or clearly spoilt in a way of no device in particular.
  // The same, or as sharp as a good scan and with as fine or faint a texture as a good device leaves. The
  // networks learn from these; they would teach a detector of micro-elements to count copies.
  SubtleCopy,
  FlawlessGrey,
  OtherPrint,
};

class CloseUps {
 public:
  explicit CloseUps(const specimens::NoteSide& note);

  // In RGB. The seed picks the picture, the copier and the conditions, so the regions of one seed could be
  // parts of one photo.
  cv::Mat Take(const Placement& placement, Subject subject, simulator::Seed seed) const;

 private:
  cv::Size2d note_size_;
  std::vector<cv::Mat> pictures_;  // Of the note, from coarse to fine.
};

}  // namespace valmora::training
