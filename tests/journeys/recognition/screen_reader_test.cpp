/*
 * Tests spoken recognition with a speech service that works, hangs, never answers or does not
 * exist. The fixture owns the service and the folder for the camera picture, and each test brings
 * the service into the state it needs before anything speaks. What the service heard proves
 * speech, while "Audio:" lines in the log prove that recorded clips stood in for it.
 */
#include <csignal>

#include "platform/host/speech.h"
#include "recognition/screens/screen_reader/accessibility_scenes.h"
#include "support/journey.h"
#include "support/note_frames.h"
#include "support/speech_service.h"

namespace valmora {
namespace {

// Each test has a private address for the speech service, where nothing listens until it is started.
class ScreenReaderMode : public Journey {
 protected:
  // The service is started first, so it already listens when the phone is powered on.
  void StartSpeechService() {
    ASSERT_TRUE(service_.Start());
    PowerOn({}, [] { return false; });
  }

  void SilenceService() { ASSERT_TRUE(service_.ListenSilently()); }
  // In place of the silent one.
  bool StartServiceLater() { return service_.Start(); }
  void SignalService(int signal) const { service_.Signal(signal); }
  bool ServiceHeard(const char* words) const { return service_.Heard(words); }

  // The string behind c_str() is a temporary that lives only until Launch returns.
  void LaunchWithNote(const char* note, const simulator::Pose& pose) {
    Launch(
        {.camera = WriteNoteFrame(folder_.Path() / "frame.png", note, pose).c_str(), .screen_reader = true});
    ASSERT_TRUE(WaitForScene("AccessibilityDetectScene"));
  }

 private:
  SpeechService service_;
  TemporaryFolder folder_;
};

TEST_F(ScreenReaderMode, HalfANoteAtAnyRollIsSpokenByTheService) {
  StartSpeechService();
  // With its centre at 0.8 of the height and a span of 0.9, part of the note falls outside the
  // picture.
  LaunchWithNote("100-2015-2", {.span = 0.9, .roll = 75, .centre = {0.5, 0.8}});
  EXPECT_TRUE(WaitUntil([&] { return ServiceHeard("100 rubles, 2015"); }));
  EXPECT_TRUE(ServiceHeard("Hold a banknote"));
  EXPECT_EQ(Get<Label>("Value").Text(), "100");
  // When the service speaks, no clip may play as well.
  EXPECT_EQ(log.Count("Audio: "), 0);
  Screenshot("screen-reader");

  PressBack();
  EXPECT_TRUE(Host().has_quit);
}

// Says the words about once a second until the service has heard them.
bool SayUntilHeard(Phone& phone, const std::function<void()>& say, const std::function<bool()>& heard) {
  int frame = 0;
  return phone.WaitUntil([&] {
    // The count starts at 0, so the words are said at the first check and again at checks 30, 60
    // and so on. Repeating matters because words said before the service is ready may be lost.
    if (frame++ % 30 == 0) say();
    return heard();
  });
}

TEST_F(ScreenReaderMode, AServiceThatHangsIsGivenUpAndUsedAgainOnceItAnswers) {
  ExpectProblem("stopped answering");
  StartSpeechService();
  Speech speech;
  ASSERT_TRUE(SayUntilHeard(
      *this, [&] { speech.Say("50 rubles", "50", false); }, [&] { return ServiceHeard("50 rubles"); }));
  // SIGSTOP freezes the process without closing its connections, so the app meets silence and not
  // a disconnection.
  SignalService(SIGSTOP);
  speech.Say("200 rubles", "200", false);
  EXPECT_TRUE(WaitUntil(
      [&] {
        // No scene drives this Speech object, so the test must call Update itself for the silence
        // to be noticed and the clip played.
        speech.Update();
        return log.Count("Audio: Audio/Eng/Reader/200") == 1;
      },
      2s));
  SignalService(SIGCONT);
  EXPECT_TRUE(SayUntilHeard(
      *this,
      [&] {
        speech.Say("500 rubles", "500", false);
        speech.Update();
      },
      [&] { return ServiceHeard("500 rubles"); }));
}

TEST_F(ScreenReaderMode, AServiceThatNeverAnswersHoldsNothingAndIsUsedOnceItAnswers) {
  ExpectProblem("does not answer");
  SilenceService();
  LaunchWithNote("100-2015-2", {});
  ASSERT_TRUE(WaitUntil([&] { return log.Count("Speech: 100 rubles") == 1; }));
  // The words were logged once, and the clip must follow within two seconds although the service
  // never refuses.
  EXPECT_TRUE(WaitUntil([&] { return log.Count("Audio: Audio/Eng/Reader/100") == 1; }, 2s));
  EXPECT_EQ(log.Count("does not answer"), 1);

  ASSERT_TRUE(StartServiceLater());
  auto& scene = The<AccessibilityDetectSceneController>();
  EXPECT_TRUE(SayUntilHeard(
      *this,
      [&] {
        // The note is taken away for 3 s before it is found again. After a short absence the same
        // value would not be spoken a second time, and the repeats would come to nothing.
        scene.OnBnkLost();
        Step(3s);
        scene.OnBnkNominalFound(Nominal::Bnk200, Modification::Year2017);
      },
      [&] { return ServiceHeard("200 rubles"); }));
  PressBack();
  EXPECT_TRUE(Host().has_quit);
}

TEST_F(ScreenReaderMode, WithoutAServiceClipsSpeakAndAShortDropOutIsNotRepeated) {
  ExpectProblem("no speech service");
  SetRussian(true);
  LaunchWithNote("200-2017-1", {});
  ASSERT_TRUE(WaitUntil([&] { return log.Count("Audio: Audio/Rus/Reader/200") == 1; }));

  auto& scene = The<AccessibilityDetectSceneController>();
  // After half a second away the count stays at 1; after three seconds the note counts as new and
  // the count becomes 2.
  for (const auto& [absence, times_spoken] : {std::pair(500ms, 1), {3000ms, 2}}) {
    scene.OnBnkLost();
    EXPECT_EQ(Get<Label>("Value").Text(), "-");
    Step(absence);
    scene.OnBnkNominalFound(Nominal::Bnk200, Modification::Year2017);
    EXPECT_EQ(log.Count("Speech: 200 рублей"), times_spoken);
  }
  // Without a service the year is not announced, so it must not appear in the log at all.
  EXPECT_EQ(log.Count("2017"), 0);
  EXPECT_EQ(log.Count("no speech service"), 1);
}

}  // namespace
}  // namespace valmora
