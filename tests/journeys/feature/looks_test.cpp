// Opens the feature screen for one feature of each kind of show, in its states and in every look. The
// pictures are left in the build's screens/feature-*.png.
#include "feature_journey.h"

namespace valmora {
namespace {

using enum SignShowType;

// Runs its one test once per Look. The Look sets the language, day or night, the window size and
// whether the screen has a cut-out.
class FeatureLooks : public FeatureJourney, public testing::WithParamInterface<Look> {
 protected:
  // Language, night and the frame setting are stored before Launch, so the first scene already
  // opens with them. The cut-out can only be switched on once the app runs, and the three frames
  // after it let the layout take it in.
  void SetUp() override {
    SetRussian(GetParam().russian);
    SetNight(GetParam().night);
    Preferences::SetInt(SettingKeys::kRamkaToggle, 1);
    FeatureJourney::SetUp();
    Launch({.window_size = GetParam().window, .first_scene = "AllSignsScreen"});
    if (GetParam().cut_out) PressKey(Qt::Key_F4);
    Step(3 * kFrame);
  }

  // The qualified call is needed because this shorter form hides the base method of the same name.
  void Capture(const QString& name) { Journey::Capture("feature", GetParam(), name); }
};

TEST_P(FeatureLooks, EachKindOfShowInItsStates) {
  for (const SignShowType type : {OVMI2DMode, WatermarkMode, LoupeMode, TouchSign, KippMode}) {
    // The picture is named after the number of the show type, so renumbering the enum renames the
    // pictures.
    const QString kind = QString::number(static_cast<int>(type));
    Visit(type);
    Step(1500ms);
    Capture(kind + "-preview");
    Tap("ModeSwitch");
    Step(1500ms);
    Capture(kind + "-dynamic");
    Tap("ModeSwitch");
    Step(400ms);
  }
  // Gives an item's rectangle in scene coordinates. Items with different parents can only be
  // compared there.
  const auto bounds = [this](const char* path) { return Get(path).mapRectToScene(Get(path).boundingRect()); };
  Visit(SecurityThread4DModeWithImage);
  // Long enough for the show to end and the invitation to come up. A shorter wait would compare an
  // invitation that is not yet in place.
  Step(10500ms);
  Capture("invitation");
  EXPECT_FALSE(bounds("Invitation").intersects(bounds("Marks")))
      << "the invitation must leave the marks clear";
  // A new visit starts the show again, this time with the text open from the beginning.
  Visit(SecurityThread4DModeWithImage);
  Tap("Button [Description]");
  Step(10500ms);
  Capture("invitation-text");
  EXPECT_FALSE(bounds("Invitation").intersects(bounds("TextBlock")))
      << "the invitation must leave the text clear";
  Visit(SecurityThread4DModeWithImage);
  Tap("Button [Description]");
  Step(1s);
  Capture("text");
  EXPECT_FALSE(bounds("TextBlock").intersects(bounds("SignName"))) << "the text must stay below the name";
  // The second tap puts the text away before the name opens the description panel.
  Tap("Button [Description]");
  Tap("SignName");
  Step(1s);
  Capture("description");
  EXPECT_FALSE(bounds("Marks").intersects(bounds("DescriptionPanel"))) << "the marks must stay in view";
  Tap("CloseDescription");
  Step(600ms);
  Tap("Menu");
  Step(600ms);
  Capture("menu");
}

// The three flags are Russian, night and cut-out: wide_ru_day has true, false, false. The printed
// Look becomes part of the test's name, so it must be unique and hold only letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(, FeatureLooks,
                         testing::Values(Look{"small_en_day", {540, 960}, false, false, false},
                                         Look{"small_ru_night", {540, 960}, true, true, true},
                                         Look{"tall_ru_night", {1080, 2340}, true, true, true},
                                         Look{"tall_en_day", {1080, 2340}, false, false, false},
                                         Look{"wide_en_night", {1600, 1200}, false, true, true},
                                         Look{"wide_ru_day", {1600, 1200}, true, false, false},
                                         Look{"phone_ru_day", {2340, 1080}, true, false, true}),
                         testing::PrintToStringParamName());

}  // namespace
}  // namespace valmora
