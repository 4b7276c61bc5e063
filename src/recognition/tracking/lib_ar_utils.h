// Poses, matrices, projections and preview sizes for a native tracker. Angles are in degrees.
//
// A null pointer stands for an absent argument. That and too few values throw std::invalid_argument.
#pragma once

#include <cstdint>
#include <map>
#include <opencv2/core/types.hpp>
#include <span>
#include <string>
#include <vector>

#include "recognition/detection/pose_data.h"

namespace valmora::LibARUtils {

using Floats = std::vector<float>;
using PoseDataDict = std::map<int, PoseData>;

// A place within a parent.
struct Transform {
  cv::Vec3f localPosition;
  cv::Vec4f localRotation{0, 0, 0, 1};
  cv::Vec3f localScale{1, 1, 1};
};

inline const cv::Vec3f vector_one(1, 1, 1);
inline const cv::Matx44f invertYMatrix = cv::Matx44f::diag({1, -1, 1, 1});

cv::Vec4f ConvertRvecToRot(const Floats* rvec);
cv::Vec3f ConvertTvecToPos(const Floats* tvec);
PoseData ConvertRvecTvecToPoseData(const Floats* rvec, const Floats* tvec);
// Empty unless there are three values of each kind for every id.
PoseDataDict CreatePoseDataDict(const std::vector<int>* ids, const Floats* rvecs, const Floats* tvecs);

// Keeps the old position, or rotation, when the new one differs by less than its threshold.
void LowpassPoseData(const PoseData& oldPose, PoseData& newPose, float posThreshold, float rotThreshold);
void LowpassPoseDataDict(const PoseDataDict* oldDict, PoseDataDict* newDict, float posThreshold,
                         float rotThreshold);

cv::Matx44f ConvertPoseDataToMatrix(const PoseData& pose, bool toLeftHand = false);
PoseData ConvertMatrixToPoseData(const cv::Matx44f& matrix);
cv::Vec3f ExtractTranslationFromMatrix(const cv::Matx44f& matrix);
cv::Vec4f ExtractRotationFromMatrix(const cv::Matx44f& matrix);
// A mirrored basis gives a negative x.
cv::Vec3f ExtractScaleFromMatrix(const cv::Matx44f& matrix);
cv::Matx44f ComposeMatrix(const cv::Vec3f& position, const cv::Vec4f& rotation, const cv::Vec3f& scale);
Transform DecomposeMatrix(const cv::Matx44f& matrix);
void SetTransformFromMatrix(Transform& transform, const cv::Matx44f& matrix);

cv::Matx44f CalculateProjectionMatrixFromCameraMatrixValues(float fx, float fy, float cx, float cy,
                                                            float width, float height, float near, float far);
// The camera matrix, in the upper left three rows and columns.
cv::Matx44f CameraMatrixValuesFromCalculateProjectionMatrix(const cv::Matx44f& projection, float width,
                                                            float height, float fovV);
float CalculateDistance(float frustumSize, float fov);
float CalculateFrustumSize(float distance, float fov);
float CalculateFOVAngle(float frustumSize, float distance);

// The share of the screen's width that the preview takes when it is fitted into the screen.
float GetPreviewImageScale(cv::Size preview, cv::Size screen);
// `requested` is upright and the camera's sizes lie on their side, so their proportions are compared
// crosswise.
cv::Size SelectBestPreviewResolution(std::vector<cv::Size> available, cv::Size requested, int maxWidth);
std::string GetResolutionsStr(const std::vector<cv::Size>* resolutions);

// Dumps a 1280x720 image of four channels into "images" in the writable folder. Errors, a shorter buffer
// among them, are only logged.
void SaveInputImage(std::span<const std::uint8_t> buffer);

}  // namespace valmora::LibARUtils
