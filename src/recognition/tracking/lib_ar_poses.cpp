// The poses and matrices of LibARUtils.

#include <algorithm>
#include <opencv2/core.hpp>
#include <opencv2/core/quaternion.hpp>
#include <stdexcept>

#include "recognition/tracking/lib_ar_utils.h"

namespace valmora::LibARUtils {
namespace {

// Bounds both the length of a degenerate axis and the distance between two unit normals, so it
// doesn't depend on the matrix's scale.
constexpr float kTolerance = 1e-5f;
// Rotations are stored as x, y, z, w, so the 1 of the identity comes last.
const cv::Vec4f kNoRotation(0, 0, 0, 1);

// Turns a pointer argument into a reference, or throws with the argument's own name in the
// message.
template <typename T>
T& Required(T* argument, const std::string& name) {
  if (!argument) throw std::invalid_argument(name + " is null");
  return *argument;
}

cv::Vec3f FirstThree(const Floats* values, const std::string& name) {
  if (Required(values, name).size() < 3) throw std::invalid_argument(name + ".Count < 3");
  return cv::Vec3f(values->data());
}

// The direction of `rvec` is the axis and its length is the angle in radians. {0, 0, pi/2} gives
// {0, 0, 0.7071, 0.7071}. A zero vector stays zero in cv::normalize and so gives the identity.
cv::Vec4f RotationAbout(const cv::Vec3f& rvec) {
  const float radians = static_cast<float>(cv::norm(rvec));
  const cv::Vec3f axis = cv::normalize(rvec) * std::sin(radians / 2);
  return {axis[0], axis[1], axis[2], std::cos(radians / 2)};
}

// A quaternion and its negative are the same rotation, hence the absolute value. Rounding can lift
// the product of two unit quaternions above 1, where acos would give NaN, hence the minimum.
float DegreesBetween(const cv::Vec4f& a, const cv::Vec4f& b) {
  return static_cast<float>(2 * std::acos(std::min(std::abs(a.ddot(b)), 1.0)) * 180 / CV_PI);
}

cv::Vec3f Axis(const cv::Matx44f& matrix, int column) {
  return {matrix(0, column), matrix(1, column), matrix(2, column)};
}

}  // namespace

cv::Vec4f ConvertRvecToRot(const Floats* rvec) { return RotationAbout(FirstThree(rvec, "rvec")); }

cv::Vec3f ConvertTvecToPos(const Floats* tvec) { return FirstThree(tvec, "tvec"); }

PoseData ConvertRvecTvecToPoseData(const Floats* rvec, const Floats* tvec) {
  return {ConvertTvecToPos(tvec), ConvertRvecToRot(rvec)};
}

PoseDataDict CreatePoseDataDict(const std::vector<int>* ids, const Floats* rvecs, const Floats* tvecs) {
  const std::size_t count = Required(ids, "ids").size();
  const Floats& rotations = Required(rvecs, "rvecs");
  const Floats& translations = Required(tvecs, "tvecs");
  // A null list throws above, but a wrong length only gives an empty result. The values of entry i
  // start at 3 * i, and a repeated id keeps its last pose.
  if (rotations.size() != 3 * count || translations.size() != 3 * count) return {};
  PoseDataDict poses;
  for (std::size_t index = 0; index < count; ++index) {
    poses[(*ids)[index]] = {cv::Vec3f(&translations[3 * index]),
                            RotationAbout(cv::Vec3f(&rotations[3 * index]))};
  }
  return poses;
}

// Position and rotation are decided separately, so one can be held while the other moves on. Both
// comparisons are strict: a threshold of 0 lets every change through.
void LowpassPoseData(const PoseData& oldPose, PoseData& newPose, float posThreshold, float rotThreshold) {
  const cv::Vec3f moved = newPose.pos - oldPose.pos;
  if (moved.dot(moved) < posThreshold * posThreshold) newPose.pos = oldPose.pos;
  if (DegreesBetween(oldPose.rot, newPose.rot) < rotThreshold) newPose.rot = oldPose.rot;
}

void LowpassPoseDataDict(const PoseDataDict* oldDict, PoseDataDict* newDict, float posThreshold,
                         float rotThreshold) {
  const PoseDataDict& old_poses = Required(oldDict, "oldDict");
  // Only ids in both maps are smoothed. A new id keeps its pose, and one that has vanished isn't
  // brought back.
  for (auto& [id, pose] : Required(newDict, "newDict")) {
    if (old_poses.contains(id)) LowpassPoseData(old_poses.at(id), pose, posThreshold, rotThreshold);
  }
}

cv::Matx44f ConvertPoseDataToMatrix(const PoseData& pose, bool toLeftHand) {
  const cv::Matx44f matrix = ComposeMatrix(pose.pos, pose.rot, vector_one);
  // Flipping y on both sides changes the handedness of the input and of the output, so the result
  // is still a rotation and not a mirror image.
  return toLeftHand ? invertYMatrix * matrix * invertYMatrix : matrix;
}

PoseData ConvertMatrixToPoseData(const cv::Matx44f& matrix) {
  return {ExtractTranslationFromMatrix(matrix), ExtractRotationFromMatrix(matrix)};
}

cv::Vec3f ExtractTranslationFromMatrix(const cv::Matx44f& matrix) { return Axis(matrix, 3); }

// Builds a right-handed basis from columns 2 and 1 alone. Column 0 isn't read, so a mirrored x
// can't disturb the rotation; ExtractScaleFromMatrix reports it as a sign instead.
cv::Vec4f ExtractRotationFromMatrix(const cv::Matx44f& matrix) {
  const cv::Vec3f forward = cv::normalize(Axis(matrix, 2));
  const cv::Vec3f right = cv::normalize(Axis(matrix, 1).cross(forward));
  // Columns that are zero or parallel have a zero cross product and define no rotation.
  if (cv::norm(right) < kTolerance) return kNoRotation;
  const cv::Vec3f up = forward.cross(right);
  const cv::Matx33f basis(right[0], up[0], forward[0],  //
                          right[1], up[1], forward[1],  //
                          right[2], up[2], forward[2]);
  const cv::Quatf rotation = cv::Quatf::createFromRotMat(basis);
  return {rotation.x, rotation.y, rotation.z, rotation.w};
}

cv::Vec3f ExtractScaleFromMatrix(const cv::Matx44f& matrix) {
  cv::Vec3f scale;
  for (int column = 0; column < 3; ++column) scale[column] = static_cast<float>(cv::norm(matrix.col(column)));
  const cv::Vec3f normal = cv::normalize(Axis(matrix, 0).cross(Axis(matrix, 1)));
  // The cross product of x and y points along z unless the basis is mirrored. The sign goes to x
  // whichever axis was flipped: a scale of (2, -3, 4) comes back as (-2, 3, 4), with a rotation
  // that makes up for it.
  if (cv::norm(normal - cv::normalize(Axis(matrix, 2))) > kTolerance) scale[0] = -scale[0];
  return scale;
}

// Scales first, then turns, then moves. The rotation must have unit length, since QUAT_ASSUME_UNIT
// skips the normalization. The position is written in after the product, so the scale doesn't
// touch it.
cv::Matx44f ComposeMatrix(const cv::Vec3f& position, const cv::Vec4f& rotation, const cv::Vec3f& scale) {
  const cv::Quatf turn(rotation[3], rotation[0], rotation[1], rotation[2]);
  cv::Matx44f matrix =
      turn.toRotMat4x4(cv::QUAT_ASSUME_UNIT) * cv::Matx44f::diag({scale[0], scale[1], scale[2], 1});
  for (int row = 0; row < 3; ++row) matrix(row, 3) = position[row];
  return matrix;
}

Transform DecomposeMatrix(const cv::Matx44f& matrix) {
  return {ExtractTranslationFromMatrix(matrix), ExtractRotationFromMatrix(matrix),
          ExtractScaleFromMatrix(matrix)};
}

void SetTransformFromMatrix(Transform& transform, const cv::Matx44f& matrix) {
  transform = DecomposeMatrix(matrix);
}

}  // namespace valmora::LibARUtils
