// How the pose of a note becomes the opacities and positions of a demonstration's images. Angles are in
// degrees. An alpha above 1 displays like 1.
#pragma once

#include <QImage>
#include <QPointF>
#include <QRectF>

#include "foundation/database/sign_info.h"

namespace valmora::effects {

// The tilt at which an ink or a foil has changed completely.
inline constexpr float kFullTilt = 30;

struct AlphaPair {
  float first = 0;
  float second = 0;
};

// One image for a negative tilt and one for a positive, each opaque at `full_tilt`.
AlphaPair ByTiltDirection(float tilt, float full_tilt);

// As the phone is raised to the light (`face_up` from 0 to 1), the first image comes and yields to the
// second.
AlphaPair LightBands(float face_up);

// A latent image shows only when the note is seen almost edge on.
float GrazingAlpha(float tilt);

// While the phone is tilted: the first image after half a turn, the second without one.
AlphaPair HalfTurnAlphas(float tilt, float turn);

// While the phone is tilted: the first image after an odd number of quarter turns, the second after an even.
AlphaPair QuarterTurnAlphas(float tilt, float turn);

// The first image 45 degrees to the left, the second 45 degrees to the right.
AlphaPair SideTurnAlphas(float turn);

// From the second image at a tilt of -30 to the first at 30.
AlphaPair CrossFade(float tilt);

// The tilt as a share of `full_tilt`, from -1 to 1.
float TiltShare(float tilt, float full_tilt);

// The resource's position, moved by signed shares of its ranges.
QPointF Moved(const SignResource& resource, QPointF share);

struct ThreadLayers {
  float top = 0;
  float bottom = 0;
  float gloss = 0;
};

// From -`full_tilt` to `full_tilt`, a layered thread shows its top sets, its bottom sets, then its gloss.
ThreadLayers ThreadLayersAt(float tilt, float full_tilt);

// Where the glossy line of a colour-shifting ink lies, in fractions of its picture from the middle.
struct GlossyLine {
  QPointF position;
  bool moved_far = false;
};
GlossyLine GlossyLineAt(const SignResource& line, float tilt_x, float tilt_y, bool two_axes);

// Whether a finger is on a white pixel of the mask, which covers `area`. Both count y upwards.
bool TouchesRelief(const QImage& mask, const QRectF& area, QPointF finger);

}  // namespace valmora::effects
