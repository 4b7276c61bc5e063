#include "support/speech_service.h"

#include <QFile>
#include <csignal>
#include <thread>

namespace valmora {

SpeechService::SpeechService() { qputenv("SPEECHD_ADDRESS", "unix_socket:" + Path("socket").toUtf8()); }

SpeechService::~SpeechService() {
  process_.terminate();
  process_.waitForFinished();
}

bool SpeechService::Start() {
  WriteFile(Path("speechd.conf").toStdString(),
            "AudioOutputMethod \"libao\"\nAddModule \"espeak-ng\" \"sd_espeak-ng\" \"espeak-ng.conf\"\n");
  WriteFile(Path(".libao").toStdString(), "default_driver=null\n");
  process_.setEnvironment({"HOME=" + Path(""), "XDG_RUNTIME_DIR=" + Path("")});
  process_.setStandardOutputFile(QProcess::nullDevice());
  process_.setStandardErrorFile(QProcess::nullDevice());
  process_.start(
      "speech-dispatcher",
      {"--run-single", "--timeout", "60", "--log-level", "5", "--log-dir", Path(""), "--config-dir", Path(""),
       "--pid-file", Path("pid"), "--communication-method", "unix_socket", "--socket-path", Path("socket")});
  for (int waited_ms = 0; waited_ms < 20'000; waited_ms += 10) {
    if (QFile::exists(Path("socket"))) return true;
    if (process_.state() == QProcess::NotRunning) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  return false;
}

void SpeechService::Signal(int signal) const { kill(static_cast<pid_t>(process_.processId()), signal); }

bool SpeechService::Heard(const char* words) const {
  QFile record(Path("speech-dispatcher.log"));
  return record.open(QIODevice::ReadOnly) && record.readAll().contains(words);
}

QString SpeechService::Path(const char* name) const { return QString::fromStdString(folder_.Path() / name); }

}  // namespace valmora
