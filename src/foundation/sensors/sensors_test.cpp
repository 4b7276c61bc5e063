/*
 * Checks the tilt and heading arithmetic on plain numbers, then runs the sensor components in a
 * scene whose motion the test host supplies. The fixture wires provider, helper and input together
 * by id on one node, and the tests fetch them by type. Steps of the stage move the components on,
 * frame by frame.
 */
#include "foundation/sensors/accelerometer_input.h"
#include "foundation/sensors/compass_input.h"
#include "support/stage.h"

namespace valmora {
namespace {

TEST(SensorArithmetic, TiltsWrapOverTheWholeTurnAndAreLimited) {
  const QVector3D flat(0, 0, -1);
  EXPECT_FLOAT_EQ(TiltAboutX({0, 0.55F, -0.8F}, flat), 60);
  EXPECT_FLOAT_EQ(TiltAboutX({0, -0.9F, -0.4F}, flat), -90);
  EXPECT_FLOAT_EQ(TiltAboutX({0, -0.55F, 0.8F}, {0, 0.55F, 0.8F}), 90);
  EXPECT_FLOAT_EQ(TiltAboutY({0.25F, 0, -0.9F}, flat), -30);
  EXPECT_FLOAT_EQ(TiltAboutY({0.25F, 0, 0.9F}, flat), 30);
}

TEST(SensorArithmetic, HeadingsWrapAtNorth) {
  EXPECT_FLOAT_EQ(HeadingChange(350, 10), 20);
  EXPECT_FLOAT_EQ(HeadingChange(10, 350), -20);
  // A plain average of 340 and 10 would be 175, nearly the opposite direction. The circular mean
  // crosses north and gives 355.
  EXPECT_NEAR(CircularMean(std::vector{340.0F, 10.0F}), 355, 0.001);
  EXPECT_NEAR(CircularMean(std::vector{-170.0F}), 190, 0.001);
}

class Sensors : public Stage {
 protected:
  void SetUp() override {
    Show(R"(Node { objectName: "Sensors"; AccelerometerInput {} AndroidCompassProvider { id: provider }
                   CompassHelper { id: helper; androidCompassProvider: provider }
                   CompassInput { compassHelper: helper } })",
         {"Valmora.Foundation"});
  }
};

TEST_F(Sensors, TheTiltIsTheMeanOfFifteenFramesFromTheStartPose) {
  auto& input = The<AccelerometerInput>();
  input.SetIsPlay(true);
  Step(30 * kFrame);
  Host().GetMotion().SetTilt(0, 30);
  Step(5 * kFrame);
  EXPECT_NEAR(input.AveregeRotY, -20, 0.01);
  input.InitStartValue();
  // Fifteen frames are enough for the mean to rest only on tilts measured from the new start.
  Step(15 * kFrame);
  EXPECT_NEAR(input.AveregeRotY, 0, 0.01);
}

TEST_F(Sensors, TheCompassIgnoresBadAnswersAndGoesWithItsScreen) {
  Host().GetMotion().SetHeading(-25);
  Step(2 * kFrame);
  EXPECT_NEAR(The<CompassInput>().GetCurrentDiffrence(), -25, 0.01);

  // Only the first answer counts, with its decimal comma. The others have another code, an extra
  // field, no number or no separator, and each must leave 123.5 standing.
  for (const char* answer : {"1101;123,5", "1102;7", "1101;7;8", "1101;north", "7"}) {
    // The message finds its node by name, which is why the scene sets objectName.
    SceneManager::SendMessage("Sensors", "CompassCallback", answer);
    EXPECT_EQ(The<CompassHelper>().GetCompassValue(), 123.5F) << answer;
  }
  Show("");
  Host().GetMotion().SetHeading(40);
  Step();
  // The event is static and outlives the scene, so a listener left behind by the destroyed helper
  // would be called here.
  AndroidCompassProvider::CompassCallbackEvent.Raise("50");
}

}  // namespace
}  // namespace valmora
