/*
 * Applies one of two fixed layouts when the orientation changes and keeps the gallery in step with
 * the screen's size. Each layout first updates the gallery, then moves the buttons, the name label
 * and the carousel's areas. Nothing is reset in between, so each layout must set again what the
 * other one changed.
 */
#include "shell/main_screen/first_scene_imposer.h"

#include "foundation/layout/status_bar.h"

namespace valmora {
namespace {

void Pin(Node* node, QPointF anchor, QPointF position) {
  node->SetAnchors(anchor, anchor);
  node->SetAnchoredPosition(position);
}

}  // namespace

void FirstSceneImposer::OnStart() {
  ApplyStandardScreenPolicy();
  const auto update_gallery = [this] { FirstSceneController->UpdateGallery(Screen::Orientation()); };
  // InitParams reads the screen's size, so a change of either side runs it again. Passing this as
  // the context ends the connection along with the imposer.
  connect(GetNode(), &Node::widthChanged, this, update_gallery);
  connect(GetNode(), &Node::heightChanged, this, update_gallery);
}

void FirstSceneImposer::OnNewOrientation(DisplayOrientation orientation,
                                         const SafeAreaValues& /*safe_area*/) {
  if (orientation == DisplayOrientation::Portrait) {
    LayOutPortrait();
  } else {
    LayOutLandscape();
  }
  StatusBarUiMover::InitAll();
}

void FirstSceneImposer::LayOutPortrait() {
  FirstSceneController->UpdateGallery(ScreenOrientation::Portrait);
  Pin(SettingsButton, {0, 0}, {0, 200});
  Pin(AppInfoButton, {1, 0}, {0, 200});
  AutoDetectButton->SetAnchoredPosition({0, 200});
  TextAppName->SetAnchoredPosition({0, -80});

  TextBnkNameContainer->SetAnchors({0, 0.8327}, {1, 1});
  TextBnkName->SetAnchors({0, 0}, {1, 1});
  TextBnkName->SetPivot({0.5, 0});
  TextBnkName->SetAlignment(Qt::AlignHCenter | Qt::AlignBottom);
  TextBnkName->SetOffsets({0, 30}, {0, 0});

  Gallery->SetOffsets({0, 320}, {0, -320});
  // 0.4444 is 1 / 2.25, the landscape ratio turned on its side.
  GalleryItemArea->SetAspectRatio(0.4444);
  GalleryItemArea->SetOffsets({0, 400}, {0, -400});
  GalleryItemArea->SetAnchoredPosition({0, 0});
}

void FirstSceneImposer::LayOutLandscape() {
  // UpdateGallery only asks whether the orientation is landscape, so LandscapeLeft serves for
  // either turn.
  FirstSceneController->UpdateGallery(ScreenOrientation::LandscapeLeft);
  Pin(SettingsButton, {0.5, 0}, {-750, 170});
  Pin(AppInfoButton, {0.5, 0}, {750, 170});
  AutoDetectButton->SetAnchoredPosition({0, 170});
  TextAppName->SetAnchoredPosition({0, -40});

  TextBnkNameContainer->SetAnchors({0, 0.2688}, {1, 0.805});
  TextBnkName->SetPivot({0, 0.5});
  TextBnkName->SetAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  Pin(TextBnkName, {-0.267, -0.6108}, {2222, 370});
  // Portrait stretches the label from {0, 0} to {1, 1}; pinned to a single point, it needs a size
  // of its own.
  TextBnkName->SetSizeDelta({700, 200});

  Gallery->SetOffsets({0, 255}, {0, -135});
  GalleryItemArea->SetAspectRatio(2.25);
  GalleryItemArea->SetOffsets({0, 390}, {0, -260});
  GalleryItemArea->SetAnchoredX(0);
}

}  // namespace valmora
