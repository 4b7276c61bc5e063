#include <QFile>
#include <QProcess>
#include <csignal>

#include "platform/host/speech.h"
#include "recognition/screens/screen_reader/accessibility_scenes.h"
#include "support/journey.h"
#include "support/note_frames.h"

namespace valmora {
namespace {

// Each test has a private address for the speech service, where nothing listens until it is started.
class ScreenReaderMode : public Journey {
 protected:
  ScreenReaderMode() { qputenv("SPEECHD_ADDRESS", "unix_socket:" + Path("socket").toUtf8()); }

  void TearDown() override {
    Journey::TearDown();
    service_.terminate();
    service_.waitForFinished();
  }

  void StartSpeechService() {
    WriteFile(Path("speechd.conf").toStdString(),
              "AudioOutputMethod \"libao\"\nAddModule \"espeak-ng\" \"sd_espeak-ng\" \"espeak-ng.conf\"\n");
    WriteFile(Path(".libao").toStdString(), "default_driver=null\n");
    service_.setEnvironment({"HOME=" + Path(""), "XDG_RUNTIME_DIR=" + Path("")});
    service_.setStandardOutputFile(QProcess::nullDevice());
    service_.setStandardErrorFile(QProcess::nullDevice());
    service_.start("speech-dispatcher",
                   {"--run-single", "--timeout", "60", "--log-level", "5", "--log-dir", Path(""),
                    "--config-dir", Path(""), "--pid-file", Path("pid"), "--communication-method",
                    "unix_socket", "--socket-path", Path("socket")});
    PowerOn({}, [] { return false; });
    ASSERT_TRUE(WaitUntil([&] { return QFile::exists(Path("socket")); }, 20s));
  }

  void SignalService(int signal) const { kill(static_cast<pid_t>(service_.processId()), signal); }

  bool ServiceHeard(const char* words) const {
    QFile record(Path("speech-dispatcher.log"));
    return record.open(QIODevice::ReadOnly) && record.readAll().contains(words);
  }

  QString Path(const char* name) const { return QString::fromStdString(folder_.Path() / name); }

  void LaunchWithNote(const char* note, const simulator::Pose& pose) {
    Launch(
        {.camera = WriteNoteFrame(folder_.Path() / "frame.png", note, pose).c_str(), .screen_reader = true});
    ASSERT_TRUE(WaitForScene("AccessibilityDetectScene"));
  }

 private:
  TemporaryFolder folder_;
  QProcess service_;
};

TEST_F(ScreenReaderMode, HalfANoteAtAnyRollIsSpokenByTheService) {
  StartSpeechService();
  LaunchWithNote("100-2015-2", {.span = 0.9, .roll = 75, .centre = {0.5, 0.8}});
  EXPECT_TRUE(WaitUntil([&] { return ServiceHeard("100 rubles, 2015"); }));
  EXPECT_TRUE(ServiceHeard("Hold a banknote"));
  EXPECT_EQ(Get<Label>("Value").Text(), "100");
  EXPECT_EQ(log.Count("Audio: "), 0);
  Screenshot("screen-reader");

  PressBack();
  EXPECT_TRUE(Host().has_quit);
}

TEST_F(ScreenReaderMode, AServiceThatHangsIsGivenUp) {
  ExpectProblem("stopped answering");
  StartSpeechService();
  Speech speech;
  SignalService(SIGSTOP);
  speech.Say("200 rubles", "200", false);
  SignalService(SIGCONT);
  EXPECT_EQ(log.Count("Audio: Audio/Eng/Reader/200"), 1);
}

TEST_F(ScreenReaderMode, WithoutAServiceClipsSpeakAndAShortDropOutIsNotRepeated) {
  ExpectProblem("no speech service");
  SetRussian(true);
  LaunchWithNote("200-2017-1", {});
  ASSERT_TRUE(WaitUntil([&] { return log.Count("Audio: Audio/Rus/Reader/200") == 1; }));

  auto& scene = The<AccessibilityDetectSceneController>();
  for (const auto& [absence, times_spoken] : {std::pair(500ms, 1), {3000ms, 2}}) {
    scene.OnBnkLost();
    EXPECT_EQ(Get<Label>("Value").Text(), "-");
    Step(absence);
    scene.OnBnkNominalFound(Nominal::Bnk200, Modification::Year2017);
    EXPECT_EQ(log.Count("Speech: 200 рублей"), times_spoken);
  }
  EXPECT_EQ(log.Count("2017"), 0);
  EXPECT_EQ(log.Count("no speech service"), 1);
}

}  // namespace
}  // namespace valmora
