/*
 * Runs a Speech Dispatcher inside a temporary folder that holds its socket, settings and log. The
 * constructor points clients at the socket path; ListenSilently puts a mute socket there, and
 * Start replaces it with the real daemon. Heard then searches the daemon's log.
 */
#include "support/speech_service.h"

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <QFile>
#include <cstring>
#include <thread>

namespace valmora {

SpeechService::SpeechService() { qputenv("SPEECHD_ADDRESS", "unix_socket:" + Path("socket").toUtf8()); }

SpeechService::~SpeechService() {
  if (silent_ >= 0) close(silent_);
}

bool SpeechService::ListenSilently() {
  sockaddr_un address{.sun_family = AF_UNIX};
  const QByteArray path = Path("socket").toUtf8();
  // The path must fit with its closing zero, which the copy below includes: for an array of 108
  // bytes, 107 characters are the most.
  if (path.size() >= std::ssize(address.sun_path)) return false;
  std::memcpy(address.sun_path, path.constData(), path.size() + 1);
  silent_ = socket(AF_UNIX, SOCK_STREAM, 0);
  // Nothing accepts these connections. The kernel queues them, so a client connects and then waits
  // for an answer.
  return silent_ >= 0 && bind(silent_, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0 &&
         listen(silent_, 64) == 0;
}

bool SpeechService::Start() {
  if (silent_ >= 0) {
    // The exchange keeps the destructor from closing the descriptor twice. Closing leaves the
    // socket's file behind, and the loop below would take that for the daemon's.
    close(std::exchange(silent_, -1));
    QFile::remove(Path("socket"));
  }
  WriteFile(Path("speechd.conf").toStdString(),
            "AudioOutputMethod \"libao\"\nAddModule \"espeak-ng\" \"sd_espeak-ng\" \"espeak-ng.conf\"\n");
  WriteFile(Path(".libao").toStdString(), "default_driver=null\n");
  const std::string folder = folder_.Path();
  process_.emplace(
      "speech-dispatcher",
      std::vector<std::string>{"--run-single", "--timeout", "60", "--log-level", "5", "--log-dir", folder,
                               "--config-dir", folder, "--pid-file", folder + "/pid",
                               "--communication-method", "unix_socket", "--socket-path", folder + "/socket"},
      std::vector<std::string>{"HOME=" + folder, "XDG_RUNTIME_DIR=" + folder}, ChildProcess::Output::Discard);
  // Up to 2000 looks, 10 ms apart. A daemon that ends before its socket appears fails at once.
  for (int waited_ms = 0; waited_ms < 20'000; waited_ms += 10) {
    if (QFile::exists(Path("socket"))) return true;
    if (!process_->IsRunning()) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  return false;
}

void SpeechService::Signal(int signal) const {
  if (process_) process_->Signal(signal);
}

bool SpeechService::Heard(const char* words) const {
  QFile record(Path("speech-dispatcher.log"));
  return record.open(QIODevice::ReadOnly) && record.readAll().contains(words);
}

QString SpeechService::Path(const char* name) const { return QString::fromStdString(folder_.Path() / name); }

}  // namespace valmora
