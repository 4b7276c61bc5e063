// Walks the check's real chains of searches with answers taken from the note's description, and keeps what
// each detector was handed.
#pragma once

#include <optional>
#include <vector>

#include "signcheck/search/bnk_analyser.h"
#include "simulator/camera.h"
#include "specimens/render.h"
#include "training/hog/hog_trainer.h"

namespace valmora::training {

struct Sighting {
  SignCheckVq::HogFinder finder;
  cv::Rect in_photo;
  SignCheckVq::Working working;
  HogScene scene;
};

// The image that a search gets, with the true windows in it. No `note` means that there is nothing to find.
HogScene SceneOf(const SignCheckVq::Search& search, const std::optional<specimens::NoteSide>& note,
                 const simulator::Mapping& photo_from_note);

struct Walk {
  int value;  // Whose chains to walk.
  specimens::View view;
  std::optional<specimens::NoteSide> note;  // What the photo shows.
  double error = 0;                         // Of each answer, in window pixels.
  simulator::Seed seed = 0;
};

// In the straight view: the pre-check, the cropper and the emblem measurer. In the tilted: the last only.
std::vector<Sighting> WalkChains(const Walk& walk, const simulator::Photo& photo);

// Whether the detector counts micro-elements, in place of finding one landmark.
bool CountsMicroPrint(const SignCheckVq::HogFinder& finder);

}  // namespace valmora::training
