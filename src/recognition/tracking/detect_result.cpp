/*
 * Reads the corner points of a detection and maps them from the camera picture to the turned
 * preview. Points are a flat list x0, y0, x1, y1 and so on, eight numbers for four corners, with
 * -1 throughout meaning not found. The getters first turn the points by the preview angle, then
 * renumber the corners if the note is reversed.
 */
#include "recognition/tracking/detect_result.h"

#include <algorithm>
#include <cmath>

#include "platform/base/text.h"

namespace valmora {
namespace {

using Points = DetectResult::Points;

bool AreFourCorners(const Points& points) { return points && points->size() == 8; }

bool AreNotFound(const std::vector<float>& points) {
  // Compared with a tolerance because the values are floats. An empty list also counts as not
  // found.
  return std::ranges::all_of(points, [](float value) { return std::abs(value + 1) < 0.001f; });
}

std::string Joined(const Points& points) {
  if (!points) return "null";
  std::string text;
  for (const float value : *points) text += (text.empty() ? "" : "; ") + ToText(value);
  return text;
}

}  // namespace

bool DetectResult::IsEmpty() const { return !squarePoints || AreNotFound(*squarePoints); }

std::string DetectResult::DebugString() const {
  return Format("{0}. ({1} + {2})", TargetId, Joined(rectPoints), Joined(squarePoints));
}

Points DetectResult::GetRectPoints(int width, int height, PreviewRotationAngle angle, bool isReverce) const {
  return TransformPointsByReverce(GetPoints(rectPoints, width, height, angle), isReverce);
}

Points DetectResult::GetSquarePoints(int width, int height, PreviewRotationAngle angle,
                                     bool isReverce) const {
  return TransformPointsByReverce(GetPoints(squarePoints, width, height, angle), isReverce);
}

Points DetectResult::GetPoints(Points points, int width, int height, PreviewRotationAngle angle) {
  // Not-found points must pass through unchanged: turned, a -1 in a picture 50 high would become
  // 51 and look like a real corner.
  if (!AreFourCorners(points) || AreNotFound(*points)) return points;
  for (std::size_t index = 0; index < points->size(); index += 2) {
    float& x = (*points)[index];
    float& y = (*points)[index + 1];
    switch (angle) {
      case PreviewRotationAngle::Rotate0:
        break;
      case PreviewRotationAngle::Rotate90:
        std::swap(x, y);
        // Width and height are those before the turn. In a 100 by 50 picture, (10, 20) is swapped
        // to (20, 10) and ends as (30, 10).
        x = height - x;
        break;
      case PreviewRotationAngle::Rotate180:
        x = width - x;
        y = height - y;
        break;
      case PreviewRotationAngle::Rotate270:
        std::swap(x, y);
        break;
    }
  }
  return points;
}

Points DetectResult::TransformPointsByReverce(Points points, bool isReverce) {
  // Four numbers are two corners, so A B C D becomes C D A B: the same outline, numbered from the
  // opposite corner.
  if (isReverce && AreFourCorners(points)) std::ranges::rotate(*points, points->begin() + 4);
  return points;
}

}  // namespace valmora
