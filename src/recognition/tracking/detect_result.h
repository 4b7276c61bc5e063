// One detection of a native tracker: the target and the corners that it was found at.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "recognition/detection/pose_data.h"

namespace valmora {

enum class PreviewRotationAngle { Rotate0, Rotate90, Rotate180, Rotate270 };

struct DetectResult {
  // x0, y0 ... x3, y3 in pixels; -1 everywhere when nothing was found.
  using Points = std::optional<std::vector<float>>;

  int TargetId = -3;
  Points rectPoints;
  Points squarePoints;
  PoseData TargetPosition;

  bool IsEmpty() const;
  std::string DebugString() const;

  // The corners in the turned preview of a `width` by `height` image.
  Points GetRectPoints(int width, int height, PreviewRotationAngle angle, bool isReverce) const;
  Points GetSquarePoints(int width, int height, PreviewRotationAngle angle, bool isReverce) const;

  // Both leave anything but four corners as it is.
  static Points GetPoints(Points points, int width, int height, PreviewRotationAngle angle);
  static Points TransformPointsByReverce(Points points, bool isReverce);
};

}  // namespace valmora
