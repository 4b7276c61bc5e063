/*
 * Runs small QML stages frame by frame and checks the order of component callbacks, how a failure
 * is contained, and what survives a change of scene. Show replaces the scene, Step runs a frame,
 * and a problem has to be announced with ExpectProblem before the call that logs it. Recorder
 * writes callback names into a list owned by the test body.
 */
#include <gmock/gmock.h>

#include "support/stage.h"

namespace valmora {
namespace {

using Scenes = Stage;
using ::testing::ElementsAre;

class Recorder : public Component {
 public:
  // Keeps a reference to the list, so the list has to outlive the component and its last callback.
  Recorder(Node& node, std::vector<std::string>& calls) : Component(&node), calls_(calls) {}

  // Starts as an empty lambda, because calling an empty std::function would throw.
  std::function<void()> on_update = [] {};

 private:
  void Awake() override { calls_.emplace_back("Awake"); }
  void Start() override { calls_.emplace_back("Start"); }
  void OnDisable() override { calls_.emplace_back("OnDisable"); }
  void OnDestroy() override { calls_.emplace_back("OnDestroy"); }
  void OnApplicationPause(bool paused) override { calls_.emplace_back(paused ? "Paused" : "Resumed"); }
  void Update() override {
    // Noted before the hook runs, so an Update that throws or destroys its node is still on
    // record.
    calls_.emplace_back("Update");
    on_update();
  }

  std::vector<std::string>& calls_;
};

TEST_F(Scenes, AComponentRunsOnlyWhileShownAndNotPaused) {
  Show("Node { objectName: 'A' }");
  std::vector<std::string> calls;
  Node& node = Get("A");
  node.SetActive(false);
  new Recorder(node, calls);
  Step();
  EXPECT_THAT(calls, ElementsAre("Awake"));

  node.SetActive(true);
  Step();
  Engine::Current().SetPaused(true);
  Step();
  Engine::Current().SetPaused(false);
  // The old scene gets one more Update before it ends, hence the second "Update" ahead of
  // "OnDisable".
  Show("");
  EXPECT_THAT(calls, ElementsAre("Awake", "Start", "Update", "Paused", "Resumed", "Update", "OnDisable",
                                 "OnDestroy"));
}

TEST_F(Scenes, AnExceptionOrASelfDestructionEndsOnlyThatCallback) {
  Show("Node { objectName: 'A' } Node { objectName: 'B' } Node { objectName: 'C' }");
  std::vector<std::string> ignored;
  std::vector<std::string> calls;
  (new Recorder(Get("A"), ignored))->on_update = [] { throw std::runtime_error("broken update"); };
  (new Recorder(Get("B"), ignored))->on_update = [this] { SceneManager::Destroy(&Get("B")); };
  new Recorder(Get("C"), calls);
  ExpectProblem("broken update");
  Step();
  EXPECT_THAT(calls, ElementsAre("Awake", "Start", "Update"));
  EXPECT_FALSE(IsShown("B"));
  // A and C still refer to the local lists, which die with this body, so the engine goes down
  // first.
  PowerOff();
}

TEST_F(Scenes, ASceneThatDoesNotLoadLeavesThePresentOne) {
  Show("Node { objectName: 'A' }");
  ExpectProblem("no such scene");
  Open("Nowhere");
  ExpectProblem("Nonsense is not a type");
  Show("Nonsense {}");
  EXPECT_EQ(SceneName(), "Stage1");
  EXPECT_TRUE(IsShown("A"));
}

TEST_F(Scenes, AnInstanceCanOutliveItsSceneAndTakeMessages) {
  Show("");
  const std::filesystem::path file = writable_folder.Path() / "Lamp.qml";
  WriteFile(file,
            "import Valmora.Engine\nNode { id: lamp\n Animator { Clip { name: 'Off'\n"
            "Curve { target: lamp; property: 'opacity'; values: [0] } } } }");
  // The file is given outright, so its name need not follow from the path; the instance is still
  // named after the path's last step.
  SceneManager::AddTemplate("Prefabs/Light [Lamp]", QUrl::fromLocalFile(file.c_str()));
  SceneManager::DontDestroyOnLoad(
      SceneManager::Instantiate("Prefabs/Light [Lamp]", SceneManager::ActiveScene()));
  // Replaces the scene the lamp was made in; the messages below reach it only if it outlived that
  // scene.
  Show("");

  SceneManager::SendMessage("Light [Lamp](Clone)", "Play", "Off");
  EXPECT_EQ(Get("Light [Lamp](Clone)").opacity(), 0);
  ExpectProblem("Nobody takes the message Dance");
  SceneManager::SendMessage("Light [Lamp](Clone)", "Dance");
}

}  // namespace
}  // namespace valmora
