/*
 * Plays the application with random taps, drags, turns, pauses, pushes and messages until it has
 * made enough actions and seen the requested scenes. Each round notes the scene, draws one action
 * by weight, waits for a running check and starts the application again if it has quit or been
 * killed. All choices come from one seeded generator, so the order of draws is part of what a seed
 * reproduces. The camera is shown a note for recognition and an empty table otherwise.
 */
#include "abuse/monkey.h"

#include <QQuickWindow>
#include <QRegularExpression>

#include "abuse/background_jobs.h"
#include "platform/push/push_message.h"
#include "shell/news/push_listener.h"

namespace valmora {
namespace {

constexpr int kPatience = 4;        // How many times longer it may play to reach the last scenes.
constexpr int kLongestStay = 1000;  // Actions on one screen.

constexpr const char* kPhotos[] = {"Image/TestBnkPhotos/5000/pos1.jpg", "Image/TestBnkPhotos/5000/pos2.jpg",
                                   "Image/TestBnkPhotos/2000/pos1.jpg", "Camera/empty_table.jpg"};

struct Control {
  QString name;  // Its scene, and the names and types of its ancestors.
  QPointF position;
};

void CollectControls(const QQuickItem& item, const QString& path, std::vector<Control>& controls) {
  int index = 0;
  for (const QQuickItem* child : item.childItems()) {
    // Counted before the skip, so an unnamed item keeps its number when a sibling is hidden, and
    // its tap count stays with it.
    ++index;
    // A hidden or disabled item takes its whole subtree out of the list.
    if (!child->isVisible() || !child->isEnabled()) continue;
    const QString name =
        path + '/' + (child->objectName().isEmpty() ? QString::number(index) : child->objectName());
    const QPointF centre = child->mapToScene(child->boundingRect().center());
    // A tap goes to the centre, so a control whose centre lies outside the window is of no use.
    // Its children are still visited.
    if (child->inherits("QQuickMouseArea") && QRectF({}, child->window()->size()).contains(centre)) {
      controls.push_back({name, centre});
    }
    CollectControls(*child, name, controls);
  }
}

void PutBeforeCamera(const char* picture, const std::filesystem::path& view) {
  // In one step, because a camera may be opening the view.
  const std::filesystem::path next = view.string() + ".next";
  // Creating a link fails if the name is taken, so the new one is made beside the old and then
  // renamed over it.
  std::filesystem::create_symlink(Folders::Packaged() / "Camera" / picture, next);
  std::filesystem::rename(next, view);
}

}  // namespace

void Monkey::Play(HostOptions options, unsigned seed, int actions, std::set<std::string> scenes) {
  random_.seed(seed);
  // The camera runs in real time. While it sees nothing, the seed alone decides what happens.
  camera_view_ = writable_folder.Path() / "view.jpg";
  PutBeforeCamera("empty_table.jpg", camera_view_);
  options.camera = camera_view_.c_str();
  for (int photo = 0; photo < actions; ++photo) {
    // The photos repeat in a cycle of four, and the list has one for each planned action.
    const char* file = kPhotos[photo % std::size(kPhotos)];
    options.photos.append((Folders::Packaged() / file).c_str());
  }
  Launch(options);

  int stay = 0;
  // Goes on past the planned number while scenes are missing. With 100 actions, the assertion
  // below ends the search at 400.
  for (int action = 0; action < actions || !scenes.empty(); ++action) {
    ASSERT_LT(action, kPatience * actions) << "Not reached: " << ::testing::PrintToString(scenes);
    const std::string scene = SceneName();
    scenes.erase(scene);
    Act();
    AwaitWorkers();
    // Counts actions in a row that left the scene unchanged. One that leads elsewhere starts it
    // from zero.
    stay = SceneName() == scene ? stay + 1 : 0;
    if (Host().has_quit || Host().was_killed) {
      Launch(options);
      stay = 0;
    }
    ASSERT_LT(stay, kLongestStay) << scene << " cannot be left";
  }
}

void Monkey::TearDown() {
  PowerOff();
  // It has no broker, presses the shutter before the camera is ready, and scans the tilted test photo first.
  const QRegularExpression provoked(
      "push client's dependencies|photo does not decode|camera is not open|no speech "
      "service|no straight photo");
  // A problem in the log that does not match one of these phrases fails the test, even if the play
  // itself went through.
  for (const std::string& problem : log.Problems()) {
    EXPECT_TRUE(QString::fromStdString(problem).contains(provoked)) << problem;
  }
}

QPointF Monkey::Anywhere() {
  const QSize size = Engine::Current().Window().size();
  // Drawn in a statement of its own, because C++ does not fix the order in which arguments are
  // evaluated. Two draws in one call could swap x and y between compilers and break the replay of
  // a seed. The drag, wheel and tilt below do the same.
  const int x = Below(size.width());
  return QPointF(x, Below(size.height()));
}

void Monkey::Act() {
  // The weights add up to 1000, the range of the draw. If one is changed, another must make up for
  // it, or some draws would do nothing or the last kinds would come up less often.
  const std::pair<int, std::function<void()>> kinds[] = {{320, [&] { TapAControl(); }},
                                                         {200, [&] { Tap(Anywhere()); }},
                                                         {120,
                                                          [&] {
                                                            const QPointF from = Anywhere();
                                                            Drag(from, Anywhere(), 100ms);
                                                          }},
                                                         {100, [&] { Step(kFrame * (1 + Below(40))); }},
                                                         {30,
                                                          [&] {
                                                            const QPointF where = Anywhere();
                                                            Wheel(where, Below(11) - 5);
                                                          }},
                                                         {30,
                                                          [&] {
                                                            const int pitch = Below(180) - 90;
                                                            Tilt(pitch, Below(180) - 90);
                                                          }},
                                                         {40, [&] { Interrupt(); }},
                                                         {30,
                                                          [&] {
                                                            // The finger stays down during the interruption, so
                                                            // a turn, a pause or a change of scene hits an
                                                            // unfinished touch.
                                                            Press(Anywhere());
                                                            Interrupt();
                                                            Release();
                                                          }},
                                                         {20, [&] { SendHostMessage(); }},
                                                         {10, [&] { Grab(); }},
                                                         {15, [&] { PressBack(); }},
                                                         {85, [&] { HeadForAVerdict(); }}};
  int draw = Below(1000);
  for (const auto& [per_thousand, act] : kinds) {
    // Takes off each weight until the draw falls below zero. A draw of 600 becomes 280 after the
    // first kind, 80 after the second and -40 at the third, which is the drag.
    if ((draw -= per_thousand) < 0) return act();
  }
}

// Prefers what it has tapped least, which leads it into every corner.
void Monkey::TapAControl() {
  std::vector<Control> controls;
  CollectControls(Engine::Current().Canvas(), SceneManager::ActiveSceneName(), controls);
  if (controls.empty()) return Tap(Anywhere());
  const Control* chosen = nullptr;
  for (int look = 0; look < 3; ++look) {
    const Control& other = controls[Below(static_cast<int>(controls.size()))];
    // Of three random looks, the least tapped wins: counts of 5, 2 and 7 choose the second. A
    // control not seen before counts as zero, and a tie keeps the earlier look.
    if (!chosen || taps_by_control_[other.name] < taps_by_control_[chosen->name]) chosen = &other;
  }
  ++taps_by_control_[chosen->name];
  Tap(chosen->position);
  // Half of the taps get time to take effect; after the others, the next action can fall in the
  // middle of a transition.
  if (Below(2) == 0) Step(400ms);
}

// What may also happen with a finger down.
void Monkey::Interrupt() {
  using enum DeviceOrientation;
  // Portrait is listed twice, which gives it two chances in five.
  constexpr DeviceOrientation kOrientations[] = {Portrait, Portrait, LandscapeLeft, LandscapeRight, FaceUp};
  // Of 20 draws, 8 turn the device, 3 go back, 2 press the key, 1 sends news and the remaining 6
  // pause and resume.
  const int draw = Below(20);
  if (draw < 8) return Turn(kOrientations[Below(std::size(kOrientations))]);
  if (draw < 11) return PressBack();
  if (draw < 13) return PressKey(Qt::Key_F4);  // The cut-out.
  if (draw < 14) return SendNews();
  Engine::Current().SetPaused(true);
  // A step on either side of the resume lets the application run both while paused and after it.
  Step();
  Engine::Current().SetPaused(false);
  Step();
}

void Monkey::SendNews() {
  // An empty text, one with markup, one of 3000 characters and one long word without a place to
  // break.
  const QString bodies[] = {"", R"(<b>See</b> <link="https://example.org">this</link>)",
                            QString("Long. ").repeated(500), QString(300, 'W')};
  const QString& body = bodies[Below(std::size(bodies))];
  // Draws inside braces are evaluated from left to right, so they need no separate statements.
  // With 30 identifiers to draw from, the same message can arrive more than once.
  PushListener::MessageReceived({.Data = PushData{{"MessageType", Below(5) == 0 ? "Update" : "News"},
                                                  {"MessageGUID", QString::number(Below(30))},
                                                  {"NewsTitleEng", body.left(200)},
                                                  {"NewsTitleRus", "Тема"},
                                                  {"NewsBodyEng", body},
                                                  {"NewsBodyRus", body},
                                                  {"NewsSentDate", "637505320200000000"}}});
  Step();
}

void Monkey::SendHostMessage() {
  // One ordinary ratio among extreme ones: the largest 32-bit integer, zeros, missing numbers, a
  // negative one and a number too large for 32 bits.
  const char* texts[] = {"16:9", "1:2147483647", "0:0", ":", "", "-4:3", "99999999999:1"};
  SceneManager::SendMessage("CameraAspectRatio", "SetCameraAspectRatio", texts[Below(std::size(texts))]);
  Step();
}

// Chance alone would rarely get through recognition, the help and both photos.
void Monkey::HeadForAVerdict() {
  if (SceneName() == "DetectScene") return ShowANote();
  // Listed in the order in which a check shows them. Those not on the screen are skipped, so the
  // walk can also begin halfway through.
  for (const char* control : {"Check", "Help/Next", "Help/Next", "Warning/Close", "Capture1", "Help/Next",
                              "Help/Next", "Capture2"}) {
    if (!IsShown(control)) continue;
    Tap(control);
    Step(3 * kFrame);
    AwaitWorkers();
  }
}

void Monkey::ShowANote() {
  PutBeforeCamera("sample_note.jpg", camera_view_);
  Open("PreDetectScreenScene");  // The camera reads its picture as it opens.
  EXPECT_TRUE(WaitForScene("DetectResultScene"));
  // Put back only after the wait, since an earlier swap could take the note away before it is
  // recognised.
  PutBeforeCamera("empty_table.jpg", camera_view_);
}

// A check takes real time, which must not decide on which screen the next action falls.
void Monkey::AwaitWorkers() {
  if (SceneName() != "SignCheckScene") return;
  WaitForBackgroundJobs();
  // After the wait, a step lets the scene take up the finished result before the next action is
  // drawn.
  Step();
}

}  // namespace valmora
