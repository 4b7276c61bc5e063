/*
 * Tests the two players with silent clips of known length, written to a temporary package before
 * each test, while Step moves time on. The log shows which clips were started, and the slider
 * shows the narration's position in seconds across its clips.
 */
#include <sndfile.hh>

#include "foundation/audio/audio_control_script.h"
#include "foundation/audio/two_audio_clips_controller.h"
#include "support/stage.h"

namespace valmora {
namespace {

// The clips "2", "3" and "4" last that many seconds.
class Players : public Stage {
 protected:
  void SetUp() override {
    for (const int seconds : {2, 3, 4}) {
      // One channel at 8000 samples a second, so the clip "3" has 24000 samples.
      const std::vector<float> silence(static_cast<std::size_t>(seconds) * 8000);
      // The handle is a temporary, so the file is closed at the end of this statement, before a
      // test loads it.
      SndfileHandle(data_.Path() / (std::to_string(seconds) + ".ogg"), SFM_WRITE,
                    SF_FORMAT_OGG | SF_FORMAT_VORBIS, 1, 8000)
          .write(silence.data(), std::ssize(silence));
    }
    Show(R"(Node { objectName: "Player"; dock: Node.Fill
                   AudioControlScript { id: player }
                   IconButton { objectName: "PlayPause"; y: 200; onClicked: player.PlayPause() }
                   SeekSlider { objectName: "Slider"; onPointerDown: player.LockPointer()
                                onValueChanged: player.OnSliderValueChanged(); onPointerUp: player.ReleasePointer() } })",
         {"Valmora.Foundation"});
  }

  float Position() const { return Get<Slider>("Slider").Value(); }

 private:
  TemporaryPackagedFolder data_;
};

TEST_F(Players, TwoClipsPlayInTurnUnlessStopped) {
  TwoAudioClipsController player;
  int ends = 0;
  player.OnAudioEnds.Subscribe(&player, [&] { ++ends; });
  player.Init(AudioClip::Load("2"), AudioClip::Load("3"));
  player.PlayAudio();
  Step(1s);
  // The stop comes 1 second into the 2-second clip. The next 3 seconds would have reached the
  // second clip, had the stop not broken the chain.
  player.StopAudio();
  Step(3s);
  EXPECT_EQ(log.Count("Audio: 3"), 0);
  EXPECT_EQ(ends, 1);

  player.PlayAudio();
  // Both clips last 2 + 3 = 5 seconds: 4.8 is still inside the second one, and 5.2 is past its
  // end.
  Step(4800ms);
  EXPECT_TRUE(player.IsPlay);
  Step(400ms);
  EXPECT_EQ(log.Count("Audio: 3"), 1);
  EXPECT_EQ(ends, 2);
}

TEST_F(Players, ANarrationPausesSeeksAcrossClipsAndRewindsAtItsEnd) {
  auto& player = The<AudioControlScript>();
  player.Initialize({"2", "3", "4"});
  EXPECT_EQ(Get<Slider>("Slider").MaxValue(), 9);
  player.PlayPause();
  // This ends 0.5 seconds into the second clip. The paused second adds nothing, and the last half
  // second brings the position to 3.
  Step(2500ms);
  player.PlayPause();
  Step(1s);
  player.PlayPause();
  Step(500ms);
  EXPECT_NEAR(Position(), 3, 0.1);

  player.LockPointer();
  // 6.5 lies 1.5 seconds into the third clip, which starts at 5. The pointer is locked around the
  // change because a free pointer's changes do not seek.
  Get<Slider>("Slider").SetValue(6.5F);
  player.ReleasePointer();
  Step(1s);
  EXPECT_NEAR(Position(), 7.5, 0.1);
  // 7.5 + 2 is beyond the total of 9, so the narration has ended and rewound.
  Step(2s);
  EXPECT_EQ(Position(), 0);
  EXPECT_FALSE(player.IsPlaying);
}

TEST_F(Players, AHiddenOrIncompleteNarrationIsSilent) {
  auto& player = The<AudioControlScript>();
  player.Initialize({"2", "3"});
  player.PlayPause();
  Get("Player").SetActive(false);
  Step();
  EXPECT_FALSE(player.IsPlaying);

  ExpectProblem("Cannot read the clip missing");
  // The clip "4" can be read, yet it must not play, since one missing clip empties the whole
  // narration.
  player.Initialize({"4", "missing"});
  player.PlayPause();
  EXPECT_EQ(log.Count("Audio: 4"), 0);
}

}  // namespace
}  // namespace valmora
