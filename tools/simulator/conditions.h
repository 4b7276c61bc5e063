// How much the light, the hand and the camera may spoil a photo. Each photo draws its own share of it.
#pragma once

#include "simulator/random.h"

namespace valmora::simulator {

// A number is the most that a photo gets. The defaults spoil nothing.
struct Conditions {
  double clean_chance = 0;    // Of a photo that ignores everything below but the aliasing.
  double aliased_chance = 0;  // Of sampling the print bilinearly, without a filter against aliasing.

  double curl = 0;  // In note heights.
  double wear = 0;  // 0 to 1: fading, stains and creases.
  double finger_chance = 0;
  double finger_reach = 0.15;  // Over the note's edge, in note heights.
  double occluder_chance = 0;  // Of things over any part of the note: fingers, pens, coins, stickers.
  int most_occluders = 3;
  double aimed_occluders = 0.5;  // Share of them that lie over one of the shot's aims.

  Range exposure{1, 1};
  double colour_cast = 0;   // Gain of red against blue, either way.
  double uneven_light = 0;  // Change of gain from the middle to the edge.
  double shadow = 0;        // Share of the light that a shadow takes; on some photos.
  double glare = 0;         // Share of white in a highlight; on some photos.
  double tone = 0;          // Change of gamma, contrast and saturation, either way.

  Range blur{0, 0};        // Gaussian sigma in pixels of the full photo.
  double motion_blur = 0;  // Length in pixels of the full photo; on some photos.
  Range noise{0, 0};       // Sigma in grey levels.
  double sharpening = 0;   // Gain of an unsharp mask; on some photos.
  double jpeg_chance = 0;
  Range jpeg_quality{95, 95};
};

// An exact, evenly lit picture of the flat note on its background.
inline constexpr Conditions kClean{};

// Preview frames in ordinary indoor light.
inline constexpr Conditions kIndoorFrame{.clean_chance = 0.04,
                                         .aliased_chance = 0.3,
                                         .curl = 0.012,
                                         .wear = 0.35,
                                         .finger_chance = 0.25,
                                         .finger_reach = 0.1,
                                         .exposure = {0.7, 1.1},
                                         .colour_cast = 0.08,
                                         .uneven_light = 0.18,
                                         .shadow = 0.25,
                                         .glare = 0.15,
                                         .tone = 0.1,
                                         .blur = {0.3, 1.3},
                                         .motion_blur = 3,
                                         .noise = {1, 5},
                                         .sharpening = 0.6,
                                         .jpeg_chance = 0.8,
                                         .jpeg_quality = {70, 95}};

// Preview frames for training: everything from flawless to clearly worse than indoors.
inline constexpr Conditions kHarshFrame{.clean_chance = 0.08,
                                        .aliased_chance = 0.4,
                                        .curl = 0.03,
                                        .wear = 0.8,
                                        .finger_chance = 0.3,
                                        .finger_reach = 0.22,
                                        .exposure = {0.45, 1.25},
                                        .colour_cast = 0.18,
                                        .uneven_light = 0.35,
                                        .shadow = 0.45,
                                        .glare = 0.35,
                                        .tone = 0.25,
                                        .blur = {0, 2},
                                        .motion_blur = 6,
                                        .noise = {0, 10},
                                        .sharpening = 1.3,
                                        .jpeg_chance = 0.6,
                                        .jpeg_quality = {40, 97}};

// Preview frames in indoor light with things over the note, half of them over the marks that tell the years
// apart, and folds, glare and shadows more often than indoors.
inline constexpr Conditions kOccludedFrame = [] {
  Conditions conditions = kIndoorFrame;
  conditions.clean_chance = 0;
  conditions.wear = 0.6;
  conditions.occluder_chance = 1;
  conditions.shadow = 0.4;
  conditions.glare = 0.3;
  return conditions;
}();

// The same with the things anywhere over the note, the marks as likely as any other part of it.
inline constexpr Conditions kOccludedAnywhereFrame = [] {
  Conditions conditions = kOccludedFrame;
  conditions.aimed_occluders = 0;
  return conditions;
}();

// Harsh frames of which half have things over the note.
inline constexpr Conditions kHarshOccludedFrame = [] {
  Conditions conditions = kHarshFrame;
  conditions.occluder_chance = 0.5;
  return conditions;
}();

// Harsh frames for training, each with things over the note, most of them over the marks that tell the years
// apart.
inline constexpr Conditions kOccludedTrainingFrame = [] {
  Conditions conditions = kHarshFrame;
  conditions.occluder_chance = 1;
  conditions.aimed_occluders = 0.7;
  return conditions;
}();

// Check photos in ordinary indoor light.
inline constexpr Conditions kIndoorCheckPhoto{.clean_chance = 0.04,
                                              .aliased_chance = 0.3,
                                              .curl = 0.004,
                                              .wear = 0.2,
                                              .exposure = {0.72, 1.08},
                                              .colour_cast = 0.07,
                                              .uneven_light = 0.15,
                                              .shadow = 0.15,
                                              .glare = 0.06,
                                              .tone = 0.08,
                                              .blur = {0.5, 1.5},
                                              .motion_blur = 2,
                                              .noise = {1, 4.5},
                                              .sharpening = 0.6,
                                              .jpeg_chance = 1,
                                              .jpeg_quality = {82, 96}};

// Check photos for training.
inline constexpr Conditions kHarshCheckPhoto{.clean_chance = 0.08,
                                             .aliased_chance = 0.4,
                                             .curl = 0.01,
                                             .wear = 0.45,
                                             .exposure = {0.55, 1.18},
                                             .colour_cast = 0.14,
                                             .uneven_light = 0.28,
                                             .shadow = 0.3,
                                             .glare = 0.15,
                                             .tone = 0.18,
                                             .blur = {0, 2},
                                             .motion_blur = 3.5,
                                             .noise = {0, 7},
                                             .sharpening = 1.1,
                                             .jpeg_chance = 0.8,
                                             .jpeg_quality = {68, 98}};

}  // namespace valmora::simulator
