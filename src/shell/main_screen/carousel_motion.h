// How a finger's movement turns the carousel, and where the carousel comes to rest. Positions are in items.
#pragma once

#include <QSizeF>
#include <QVector2D>

namespace valmora::Carousel {

// Layout units per pixel, as the drag counts them.
float GetAspectRatioCf(QSizeF screen);

// The movement along the carousel (y in landscape, else x), or 0 when there is more of it across.
float Along(QVector2D movement, bool landscape);

// The item that a flick reaches from `position`: at most one away from where the drag started.
float FlickTarget(float position, float drag_start, bool forwards);

// The nearest item, halves going up.
float SnapTarget(float position);

// A short way is played faster: 1 to 10 times the clip's speed.
float AnimationSpeed(float from, float to);

}  // namespace valmora::Carousel
