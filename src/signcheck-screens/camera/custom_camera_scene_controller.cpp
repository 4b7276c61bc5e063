/*
 * Logs the size and one sample pixel of each photo that the camera source raises, and returns to
 * the information scene on the back key.
 */
#include "signcheck-screens/camera/custom_camera_scene_controller.h"

#include "platform/base/log.h"
#include "platform/base/text.h"
#include "platform/engine/input/input.h"
#include "platform/engine/scene/scene_manager.h"

namespace valmora {

void CustomCameraSceneController::OnBackClick() { SceneManager::LoadScene("AppInfoScene"); }

void CustomCameraSceneController::Update() {
  if (Input::BackKeyDown()) OnBackClick();
}

void CustomCameraSceneController::OnPhoto(const cv::Mat& photo) {
  const std::string head = "CustomCameraSceneController OnPhoto";
  Log::Info(head);
  Log::Info(head + Format("... {0}:{1}:{2}", photo.cols, photo.rows, photo.channels()));
  // Index 100 needs at least 101 rows and columns: a 100x100 photo stops here, a 101x101 one is
  // sampled.
  if (photo.rows <= 100 || photo.cols <= 100) return;
  const cv::Vec3d pixel = photo.at<cv::Vec3b>(100, 100);
  Log::Info(head + Format(" pixel100 rgb: {0}:{1}:{2}", pixel[0], pixel[1], pixel[2]));
}

}  // namespace valmora
