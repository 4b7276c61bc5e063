// The demonstrations on the packaged pictures, drawn by the real shaders on a bare note picture.
#include <QBitmap>

#include "catalogue/demonstrations/demonstration_builder.h"
#include "catalogue/demonstrations/lumen_demonstration.h"
#include "catalogue/demonstrations/moving_demonstrations.h"
#include "catalogue/demonstrations/tilt_demonstrations.h"
#include "foundation/database/sign_db_helper.h"
#include "foundation/files/texture_manager.h"
#include "support/stage.h"

namespace valmora {
namespace {

using enum SignShowType;

// Apply sets the picture's pivot to the feature and its anchored position to zero, so the chosen
// feature lies here in window pixels.
constexpr QPointF kMiddle(270, 480);

// Stands in for the feature screen: the tests set the light reading by hand and count the calls to
// OnAnimationEnds.
class BareScreen : public DemonstrationScreen {
 public:
  QImage GetLoadedTexture(const QString& path) override { return TextureManager::GetTexture(path); }
  float FaceUpValue() const override { return face_up; }
  void OnAnimationEnds() override { ++endings; }

  float face_up = 0;
  int endings = 0;
};

// A test calls Choose first, which fills `shown`, `group` and the screen's note data, and then
// Apply, which builds from them. Between the two it may alter the features or set a pose.
class Demonstrations : public Stage {
 protected:
  void SetUp() override {
    Show(R"(
      background: "#e9eef1"
      RawImage {
          id: picture
          objectName: "Picture"
          BanknoteTransformer { signPicture: picture }
          Node { objectName: "Frame"; dock: Node.Fill }
          Node { objectName: "Elements"; dock: Node.Fill }
      })",
         {"Valmora.Demonstrations"});
    // The active scene becomes the parent and so deletes the screen; the fixture keeps a plain
    // pointer.
    screen = new BareScreen;
    screen->setParent(SceneManager::ActiveScene());
    Pose().SignInfoScreen = screen;
  }

  BanknoteTransformer& Pose() { return The<BanknoteTransformer>(); }

  // Reads the note's group of features that holds the first of that show type and kind.
  void Choose(const QString& note, SignShowType type, SignType kind = SignType::Null) {
    // The note's name splits at its first hyphen: "100-2018" asks for "100" and "2018".
    screen->BanknoteData =
        BanknoteDbHelper::GetBanknoteData(note.section('-', 0, 0), note.section('-', 1), "1");
    const std::int64_t modification = screen->BanknoteData->modification_id;
    for (const SignInfoResult& sign : SignDbHelper::GetSignInfoItemsForBnk(modification)) {
      // A kind of Null accepts whatever kind comes first with that show type.
      if (sign.ShowType() != type || (kind != SignType::Null && sign.SignType() != kind)) continue;
      shown = sign;
      group = SignDbHelper::GetSignInfoItemsForBnkByType(modification, sign.sign_id);
      return;
    }
    // Without the exception, a second Choose that finds nothing would leave the previous feature
    // in place and test that one again.
    throw std::runtime_error("no such feature on " + note.toStdString());
  }

  // Zooms to the chosen feature, as the feature screen does.
  void Apply(void (DemonstrationBuilder::*operation)() = &DemonstrationBuilder::Rebuild) {
    // The builder's stage holds references, so this picture data has to outlive the builder below.
    const BanknoteImage pictures =
        BanknoteDbHelper::GetBanknoteImage(shown.modification_id, QString::number(shown.sign_side));
    const QVector2D size = pictures.BnkSize;
    // In the database y runs across the picture and x runs up it, hence the swapped order here and
    // in the frame's offsets.
    const QPointF pivot = shown.ShowType() == TouchSign && shown.sign_res1
                              ? shown.sign_res1->GetPivot().toPointF()
                              : QPointF(shown.sign_y, shown.sign_x);
    auto& picture = Get<RawImage>("Picture");
    picture.SetTexture(TextureManager::GetTexture(pictures.ImagePath));
    picture.SetSizeDelta(size.toPointF());
    picture.SetPivot(pivot);
    picture.SetAnchoredPosition({});
    picture.SetLocalScale(2.75f * shown.GetScaleValue());
    // The far offsets count inwards from the picture's far edges: a sign_max_y of 0.75 on a
    // picture 1000 wide gives -250.
    Get("Frame").SetOffsets((size * QVector2D(shown.sign_min_y, shown.sign_min_x)).toPointF(),
                            (size * QVector2D(shown.sign_max_y - 1, shown.sign_max_x - 1)).toPointF());
    screen->CurrentSignShowType = shown.ShowType();
    // These are also the two types that kShowings poses with a z rotation.
    Pose().IsRotateByZ = shown.ShowType() == KippMode || shown.ShowType() == OVIKippMode;
    DemonstrationBuilder builder({Pose(), Get("Elements"), Get("Frame"), group, shown, pictures, pivot});
    (builder.*operation)();
    Step();
  }

  BareScreen* screen = nullptr;
  std::vector<SignInfoResult> group;
  SignInfoResult shown;
};

TEST(TiltOfTurnedPicture, PassesFromOneAxisToTheOther) {
  // The tilt is shared out linearly, not by sine and cosine: at 45 degrees each axis gets half of
  // 20, where a cosine would give 14.1. At -30 degrees, two thirds stay on x and one third goes to
  // y.
  EXPECT_EQ(TiltOfTurnedPicture(20, 45), QPointF(10, -10));
  EXPECT_EQ(TiltOfTurnedPicture(20, 180), QPointF(-20, 0));
  EXPECT_NEAR(TiltOfTurnedPicture(20, -30).x(), 13.33, 0.01);
  EXPECT_NEAR(TiltOfTurnedPicture(20, -30).y(), 6.67, 0.01);
}

// The pixels that plainly differ.
QRegion Changes(const QImage& before, const QImage& after) {
  // Both images must have the same size, because the loops run over the first and read the second
  // at the same places.
  QImage changed(before.size(), QImage::Format_Mono);
  // A region made from a bitmap consists of its black pixels, so index 1, written for a
  // difference, has to be black.
  changed.setColorTable({qRgb(255, 255, 255), qRgb(0, 0, 0)});
  for (int y = 0; y < before.height(); ++y) {
    for (int x = 0; x < before.width(); ++x) {
      const QRgb a = before.pixel(x, y);
      const QRgb b = after.pixel(x, y);
      // The three channel differences are added: 15 in each makes 45 and is ignored, while 16 in
      // each makes 48 and counts.
      changed.setPixel(
          x, y, qAbs(qRed(a) - qRed(b)) + qAbs(qGreen(a) - qGreen(b)) + qAbs(qBlue(a) - qBlue(b)) > 45);
    }
  }
  return QBitmap::fromImage(changed);
}

// The rectangles of a QRegion don't overlap, so their sum is the exact number of pixels.
int Area(const QRegion& region) {
  int area = 0;
  for (const QRect& part : region) area += part.width() * part.height();
  return area;
}

// The default stance is a flat note without light or touch, so a showing names just the values it
// changes.
struct Stance {
  float x = 0, y = 0, z = 0;
  float light = 0;
  float touch = 0;
};

struct Showing {
  SignShowType type;
  const char* note;
  Stance a, b;
};

// GoogleTest finds this by argument lookup and prints the note's name where it would otherwise
// dump the bytes of the struct.
void PrintTo(const Showing& showing, std::ostream* out) { *out << showing.note; }

class EveryShowType : public Demonstrations, public ::testing::WithParamInterface<Showing> {
 protected:
  void Take(const Stance& stance) {
    Pose().RotationX = stance.x;
    Pose().RotationY = stance.y;
    Pose().RotationZ = stance.z;
    Pose().LumenValue = stance.light;
    Pose().TouchSignImageSize = Pose().TouchSignFingerScale = stance.touch;
    // A full second also lets things move that run by themselves. LoupeMode depends on it, since
    // its two stances are equal.
    Step(1s);
  }

  // The feature's frame in the window, while the picture lies flat.
  QRect FrameOf(const SignInfoResult& sign) {
    const Node& picture = Get("Picture");
    // Window y runs downwards and sign x upwards, so the top edge comes from sign_max_x: 0.8 on a
    // height of 100 puts it at 20.
    const QRectF frame(QPointF(sign.sign_min_y * picture.width(), (1 - sign.sign_max_x) * picture.height()),
                       QPointF(sign.sign_max_y * picture.width(), (1 - sign.sign_min_x) * picture.height()));
    // The rectangle is rounded outwards, so that pixels partly covered by the frame belong to it.
    return picture.mapRectToScene(frame).toAlignedRect();
  }
};

TEST_P(EveryShowType, ChangesItsElementWithThePose) {
  const auto& [type, note, a, b] = GetParam();
  Choose(note, type);
  Apply();

  // With the picture held flat, whatever changes is the demonstration's doing.
  Pose().IsFreezeMovement = true;
  Take(a);
  const QImage before = Grab();
  Take(b);
  const QRegion changed = Changes(before, Grab());
  // At this zoom a frame can reach beyond the window. Without the cut, the share demanded below
  // would count pixels that can't be grabbed.
  const QRect frame = FrameOf(shown) & before.rect();
  // For these two types the pose must draw nothing over the flat picture; their change is left to
  // the second half of the test.
  if (type == Model3DMode || type == Model3DModeLong) {
    EXPECT_EQ(Area(changed & frame), 0);
  } else {
    EXPECT_GT(Area(changed & frame), Area(frame) / 16);
  }
  // Inclined features may change together, but nothing outside their frames may. The group can
  // hold features of the other side, whose frames don't apply to this picture, so they excuse no
  // change.
  if (shown.SignType() == SignType::InclineSign) {
    QRegion stray = changed;
    for (const SignInfoResult& sign : group) {
      if (sign.sign_side == shown.sign_side) stray -= FrameOf(sign);
    }
    EXPECT_EQ(Area(stray), 0);
  }

  // Now the picture itself may move with the pose, and the whole window is compared.
  Pose().IsFreezeMovement = false;
  const QString name = QString("demo-%1-").arg(static_cast<int>(type));
  Take(a);
  const QImage first = Screenshot(name + "a");
  Take(b);
  EXPECT_GT(Area(Changes(first, Screenshot(name + "b"))), 1000);
}

// Each row holds two stances between which the feature has to look plainly different. A new row
// must keep them far enough apart to alter a sixteenth of the frame, except for the two 3D types.
const Showing kShowings[] = {
    {Model3DMode, "100-1997", {}, {.x = 30}},
    {Model3DModeLong, "500-1997", {}, {.x = 30}},
    {WatermarkMode, "500-2010", {}, {.light = 1}},
    {PerforationMode, "5000-2023", {}, {.light = 1}},
    {LoupeMode, "500-2010", {}, {}},
    {KippMode, "1000-2010", {.x = 75}, {.x = 75, .z = 90}},
    {HMCMode, "100-2018", {.x = -50}, {.x = 50}},
    {OVMI1DMode, "5000-2010", {.x = -25}, {.x = 25}},
    {OVMI2DMode, "5000-2023", {.x = -25, .y = 25}, {.x = 25, .y = -25}},
    {SecurityThread2DMode, "100-2014", {.x = -15, .y = -15}, {.x = 15, .y = 15}},
    {SecurityThread2DModeWithImage, "2000-2017", {.x = -30}, {.x = 10, .y = 10}},
    {SecurityThread1DMode, "1000-2010", {}, {.x = 10}},
    {SecurityThread1DModeWithImage, "5000-2010", {.x = -30}, {}},
    {TouchSign, "5000-2023", {.touch = 0.5}, {.touch = 1}},
    {OVIMode, "200-2017", {}, {.x = 30}},
    {RotateByXWith2Images, "100-2014", {.x = -30}, {.x = 30}},
    {RotateByXYWith4Images, "1000-2025", {.y = -30}, {.y = 30}},
    {OVIKippMode, "5000-2023", {.x = 75, .z = -45}, {.x = 75, .z = 45}},
    {SecurityThread4DModeWithImage, "5000-2023", {.x = -30}, {.x = 15}},
};
// The type's number serves as the test name, because GoogleTest allows no hyphen there. Names must
// be unique, so a show type can have one row only.
INSTANTIATE_TEST_SUITE_P(Demonstrations, EveryShowType, ::testing::ValuesIn(kShowings),
                         [](const auto& test) { return std::to_string(static_cast<int>(test.param.type)); });

TEST_F(Demonstrations, TheGlossyBandRisesAsTheNoteTiltsAway) {
  Choose("500-2010", OVMI1DMode);
  Apply();
  // The picture then stays still whatever the tilt, which keeps the two sampled pixels on the same
  // spots of the note.
  Pose().IsImageStatic = true;
  // The result is positive when the upper point is the brighter one, as window y grows downwards.
  const auto brightness_above_less_below = [&](float tilt) {
    Pose().RotationX = tilt;
    Step();
    const QImage window = Grab();
    return qGray(window.pixel(215, 410)) - qGray(window.pixel(235, 555));
  };
  // The flag is global and may still be set by an earlier test, so it is cleared before it is
  // checked.
  IsActionHappen = false;
  const int level = brightness_above_less_below(0);
  EXPECT_FALSE(IsActionHappen);
  EXPECT_GT(brightness_above_less_below(25), level + 50);
  EXPECT_LT(brightness_above_less_below(-25), level - 50);
  EXPECT_TRUE(IsActionHappen);
}

TEST_F(Demonstrations, OnlyAOneAxisThreadMovesPastTheFullTilt) {
  const auto moved = [&](const char* note, SignShowType type, bool first_set) {
    Choose(note, type);
    // The pose is set before Apply, whose single frame then already places the thread for this
    // tilt.
    Pose().RotationX = -45;
    Apply();
    const auto& thread = The<SecurityThreadDemonstration>();
    const SignResource& resource = first_set ? *thread.Set1SignResource : *thread.Set2SignResource;
    // The way from the resting position is divided by the resource's own ranges, so both must be
    // present and not zero. Rounding to tenths turns -1.496 into -1.5.
    const QVector3D way =
        (first_set ? thread.Set1RawImage : thread.Set2RawImage)->LocalPosition() - resource.GetPosition();
    return QPointF(std::round(10 * way.x() / *resource.move_max_x),
                   std::round(10 * way.y() / *resource.move_max_y)) /
           10;
  };
  // A tilt of -45 is 1.5 times the full tilt of 30. The two sets go that far in opposite
  // directions, while the two-axis thread stops at its whole range.
  EXPECT_EQ(moved("1000-2010", SecurityThread1DMode, true), QPointF(0, -1.5));
  EXPECT_EQ(moved("1000-2010", SecurityThread1DMode, false), QPointF(0, 1.5));
  EXPECT_EQ(moved("500-2010", SecurityThread2DMode, true), QPointF(-1, 0));
}

TEST_F(Demonstrations, InDynamicModeTheCompassAndTheLampTakeOver) {
  Choose("1000-2010", KippMode);
  Apply();
  Pose().IsImageStatic = true;
  Pose().RotationX = 75;
  Pose().CompassValue = 100;
  Step();
  const auto& kipp = The<KippDemonstration>();
  // Alphas aren't negative here, so a sum of zero means that neither image shows while the compass
  // is off.
  EXPECT_EQ(kipp.KippRawImageX->Alpha() + kipp.KippRawImageY->Alpha(), 0);
  EXPECT_TRUE(Get("Picture").EulerAngles().isNull());
  screen->IsCompassEnabled = true;
  Step();
  // QuarterTurnAlphas(75, 100) gives the same pair: 100 is 10 degrees from 90, and more than 40
  // from 0 and 180.
  EXPECT_EQ(kipp.KippRawImageX->Alpha(), 1);
  EXPECT_EQ(kipp.KippRawImageY->Alpha(), 0);

  screen->face_up = 0.5;
  // The kind is given too, because the show type alone would settle for the first HMCMode feature
  // of any kind.
  Choose("100-2018", HMCMode, SignType::LumenSign);
  Apply();
  // LightBands(0.5) lies on the plateau between 0.4 and 0.6, where the first image is fully
  // opaque.
  EXPECT_EQ(The<HMCDemonstration>().HMCRawImageTop->Alpha(), 1);
  EXPECT_FALSE(The<LumenDemonstration>().GrayMask->IsActive());  // polymer
}

TEST_F(Demonstrations, AHiddenFeatureIsShownOnlyWhenItIsAGlossyInk) {
  Choose("5000-2023", OVMI1DMode);
  ASSERT_TRUE(shown.is_hide);
  // With the whole group hidden, a single child under the elements proves that the exception
  // covers the glossy ink alone.
  for (SignInfoResult& sign : group) sign.is_hide = true;
  Apply();
  EXPECT_EQ(Get("Elements").Children().size(), 1);
  EXPECT_TRUE(IsShown("OVMISign(Clone)"));
}

TEST_F(Demonstrations, AFeatureWithoutItsPicturesIsLoggedAndShowsTheBareNote) {
  ExpectProblem("lacks its picture");
  for (const SignShowType type : {OVMI2DMode, TouchSign}) {
    Choose("5000-2023", type);
    // A copy joins the group so that the loop strips it along with the rest; `shown` is then read
    // back from it.
    group.push_back(shown);
    for (SignInfoResult& sign : group) sign.sign_res1 = sign.sign_res2 = sign.sign_res3 = sign.sign_res7 = {};
    shown = group.back();
    // Tilt and touch are set so that a demonstration with its pictures would be visible, which
    // gives the comparison below its meaning.
    Pose().RotationX = 20;
    Pose().TouchSignImageSize = 1;
    Apply();
    const QImage built = Grab();
    Get("Elements").SetActive(false);
    // The square is centred on kMiddle. Hiding all elements must not alter it, so nothing was
    // drawn there.
    EXPECT_EQ(Area(Changes(built, Grab()) & QRect(200, 410, 140, 140)), 0);
    Get("Picture").Find("Elements")->SetActive(true);
  }
}

TEST_F(Demonstrations, ThePhoneVibratesWhileAFingerIsOnTheRelief) {
  Choose("5000-2023", TouchSign);
  Apply();
  Tap(kMiddle);
  EXPECT_EQ(Host().vibrations, 0);  // a preview

  Pose().IsImageStatic = true;
  IsActionHappen = false;
  // This point is 120 pixels below the feature's pivot and off the relief, so it must neither
  // vibrate nor count as the user's action.
  Tap(kMiddle + QPointF(0, 120));
  EXPECT_EQ(Host().vibrations, 0);
  EXPECT_FALSE(IsActionHappen);
  Tap(kMiddle);
  EXPECT_GT(Host().vibrations, 0);
  EXPECT_TRUE(IsActionHappen);
}

TEST_F(Demonstrations, TheMagnifierPausesAfterItsRunAndThenFollowsAFingerWithinItsFrame) {
  Choose("500-2010", LoupeMode);
  Apply();
  // The reference is used again after Retarget, which has to keep this magnifier and not build a
  // new one.
  LoupeScript& loupe = *FindLoupe(Get("Elements"));
  // The two steps bracket the pause: it comes later than 15.5 seconds and by 18.5, and is reported
  // once.
  Step(15500ms);
  EXPECT_EQ(screen->endings, 0);
  Step(3s);
  EXPECT_EQ(screen->endings, 1);
  EXPECT_TRUE(loupe.IsPause());

  Apply(&DemonstrationBuilder::Retarget);
  EXPECT_FALSE(loupe.IsPause());
  // With the automatic movement off and the magnifier centred, its place depends on the finger
  // alone.
  loupe.SetIsAutoMove(false);
  loupe.CenterLoupe();
  Press(kMiddle);
  MoveTo(kMiddle + QPointF(30, 0));
  EXPECT_NEAR(CentreOf("Canvas [Loupe](Clone)").x(), kMiddle.x() + 30, 1);
  // The finger goes 20 back and 300 down. The downward part would leave the frame and is dropped,
  // while x still follows, to 10 right of the middle.
  MoveTo(kMiddle + QPointF(10, 300));
  EXPECT_LT((CentreOf("Canvas [Loupe](Clone)") - kMiddle - QPointF(10, 0)).manhattanLength(), 1);
}

}  // namespace
}  // namespace valmora
