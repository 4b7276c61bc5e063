/*
 * Checks the tracker's helpers against values worked out by hand and by converting there and back.
 * The cases cover turned corners, poses and their matrices, smoothing, camera projections, preview
 * sizes and the image dump. The dump is tested through a temporary writable folder and the
 * captured log, since its errors aren't thrown to the caller.
 */
#include <gmock/gmock.h>

#include <opencv2/core.hpp>

#include "recognition/tracking/detect_result.h"
#include "recognition/tracking/lib_ar_utils.h"
#include "support/fixtures.h"

namespace valmora {
namespace {

using namespace LibARUtils;
using enum PreviewRotationAngle;

TEST(DetectResult, TurnsFoundCornersWithThePreview) {
  const DetectResult result{7, Floats{1, 2, 3, 4, 5, 6, 7, 8}, Floats(8, -1)};
  // In a 100 by 50 image, Rotate90 takes (x, y) to (50 - y, x), so (1, 2) becomes (48, 1).
  EXPECT_EQ(result.GetRectPoints(100, 50, Rotate90, false), (Floats{48, 1, 46, 3, 44, 5, 42, 7}));
  EXPECT_EQ(result.GetRectPoints(100, 50, Rotate180, false), (Floats{99, 48, 97, 46, 95, 44, 93, 42}));
  // With the reverse flag, each pair is swapped and the third corner comes first: (5, 6) leads as
  // (6, 5).
  EXPECT_EQ(result.GetRectPoints(100, 50, Rotate270, true), (Floats{6, 5, 8, 7, 2, 1, 4, 3}));
  EXPECT_EQ(result.GetSquarePoints(100, 50, Rotate180, false), Floats(8, -1));
  // Counts as empty although the rectangle has corners; here only the square's are all -1.
  EXPECT_TRUE(result.IsEmpty());

  // Two values aren't four corners, so neither the turn nor the reverse may change them.
  const DetectResult odd{7, std::nullopt, Floats{1.5, 2}};
  EXPECT_EQ(odd.GetSquarePoints(100, 50, Rotate90, true), odd.squarePoints);
  EXPECT_FALSE(odd.IsEmpty());
  EXPECT_EQ(odd.DebugString(), "7. (null + 1.5; 2)");
}

TEST(LibARUtils, PoseSurvivesItsMatrix) {
  const Floats quarter_turn_about_z{0, 0, CV_PI / 2};
  const Floats position{1, 2, 3};
  const PoseData pose = ConvertRvecTvecToPoseData(&quarter_turn_about_z, &position);
  const cv::Vec4f on_x_axis(1, 0, 0, 1);
  // The quarter turn takes (1, 0, 0) to (0, 1, 0), and adding the position (1, 2, 3) gives (1, 3,
  // 3). The left-handed matrix below negates y only, as this point has no y of its own.
  EXPECT_LT(cv::norm(ConvertPoseDataToMatrix(pose) * on_x_axis - cv::Vec4f(1, 3, 3, 1)), 1e-5);
  EXPECT_LT(cv::norm(ConvertPoseDataToMatrix(pose, true) * on_x_axis - cv::Vec4f(1, -3, 3, 1)), 1e-5);

  const Floats oblique{0.3, -1.1, 0.7};
  const cv::Vec4f rotation = ConvertRvecToRot(&oblique);
  // The mirrored scale has its minus on x because that is where ExtractScaleFromMatrix puts it; a
  // minus on y wouldn't come back in place.
  for (const cv::Vec3f& scale : {cv::Vec3f(2, 3, 4), cv::Vec3f(-2, 3, 4)}) {
    const Transform parts = DecomposeMatrix(ComposeMatrix(pose.pos, rotation, scale));
    EXPECT_EQ(parts.localPosition, pose.pos);
    // The rotation may come back with all four signs flipped, which is the same rotation.
    EXPECT_NEAR(std::abs(parts.localRotation.dot(rotation)), 1, 1e-5);
    EXPECT_LT(cv::norm(parts.localScale - scale), 1e-5);
  }
}

TEST(LibARUtils, ChecksListsAndSmoothsSmallChangesOnly) {
  const std::vector ids{4, 9};
  const Floats still(6, 0);
  const Floats short_list{1, 2};
  EXPECT_THAT([&] { ConvertTvecToPos(&short_list); },
              testing::ThrowsMessage<std::invalid_argument>("tvec.Count < 3"));
  EXPECT_THROW(CreatePoseDataDict(&ids, nullptr, &still), std::invalid_argument);
  EXPECT_TRUE(CreatePoseDataDict(&ids, &short_list, &still).empty());

  const PoseDataDict before = CreatePoseDataDict(&ids, &still, &still);
  // Id 4 turns by 0.5 radians, about 28.6 degrees, but moves only 0.05. Id 9 turns by about 0.57
  // degrees but moves 0.5. Against thresholds of 0.1 and 2 degrees, each id has one part held and
  // one let through.
  const Floats turns{0.5, 0, 0, 0.01, 0, 0};
  const Floats moves{0.05, 0, 0, 0.5, 0, 0};
  PoseDataDict after = CreatePoseDataDict(&ids, &turns, &moves);
  LowpassPoseDataDict(&before, &after, 0.1, 2);
  EXPECT_EQ(after[4].pos, before.at(4).pos);
  EXPECT_NE(after[4].rot, before.at(4).rot);
  EXPECT_NE(after[9].pos, before.at(9).pos);
  EXPECT_EQ(after[9].rot, before.at(9).rot);
}

TEST(LibARUtils, CameraMatrixSurvivesItsProjection) {
  const cv::Matx44f projection =
      CalculateProjectionMatrixFromCameraMatrixValues(900, 900, 620, 370, 1280, 720, 1, 9);
  const float fov = CalculateFOVAngle(720, 900);
  const cv::Matx44f camera(900, 0, 620, 0, 0, 900, 370, 0, 0, 0, 1, 0, 0, 0, 0, 0);
  EXPECT_LT(cv::norm(CameraMatrixValuesFromCalculateProjectionMatrix(projection, 1280, 720, fov) - camera),
            1e-2);
  EXPECT_NEAR(CalculateFrustumSize(900, fov), 720, 1e-2);
}

TEST(LibARUtils, ChoosesThePreviewSize) {
  const std::vector<cv::Size> sizes{{640, 480}, {1920, 1080}, {1280, 720}, {1280, 960}};
  EXPECT_EQ(SelectBestPreviewResolution(sizes, {720, 1280}, 1280), cv::Size(1280, 720));
  // No size is within 0.1 of a square, so the fallback applies, and 1280x960 isn't narrower than
  // 1280.
  EXPECT_EQ(SelectBestPreviewResolution(sizes, {500, 500}, 1280), cv::Size(640, 480));
  EXPECT_EQ(SelectBestPreviewResolution(sizes, {500, 500}, 100), cv::Size(1920, 1080));
  EXPECT_EQ(SelectBestPreviewResolution({}, {500, 400}, 100), cv::Size(500, 400));
  EXPECT_FLOAT_EQ(GetPreviewImageScale({640, 480}, {1280, 720}), 0.75);
  EXPECT_EQ(GetPreviewImageScale({1280, 720}, {640, 480}), 1);
}

TEST(LibARUtils, SavesOnlyAWholeImage) {
  const TemporaryWritableFolder folder;
  const LogCapture log;
  // One byte short of 1280 * 720 * 4. The folder must stay empty, without even "images" in it.
  SaveInputImage(std::vector<std::uint8_t>(3'686'399));
  EXPECT_EQ(log.Count("SaveInputImage Exception: "), 1);
  EXPECT_TRUE(std::filesystem::is_empty(folder.Path()));

  SaveInputImage(std::vector<std::uint8_t>(4'000'000, 65));
  EXPECT_EQ(log.Count("SaveInputImage arr=3686400:65,65,65"), 1);
  EXPECT_EQ(std::filesystem::directory_iterator(folder.Path() / "images")->file_size(), 3'686'400u);
}

}  // namespace
}  // namespace valmora
