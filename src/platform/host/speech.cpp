#include "platform/host/speech.h"

#include <netdb.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <cstring>
#include <memory>

#include "platform/base/log.h"

namespace valmora {
namespace {

using SteadyClock = std::chrono::steady_clock;

// How long words wait for the service before their clip speaks, and a silent service is logged.
constexpr auto kPatience = std::chrono::seconds(1);
constexpr auto kBetweenAttempts = std::chrono::seconds(1);
// The longest that one call may wait for its answer on the worker.
constexpr timeval kLongestAnswer{.tv_sec = 5};

std::string TakeError(char* error) {
  const std::unique_ptr<char, void (*)(void*)> owned(error, std::free);
  return owned ? QString(owned.get()).simplified().toStdString() : "";
}

// A socket connected to the service's address, or -1 with the reason.
int Dial(const SPDConnectionAddress& address, std::string& reason) {
  if (address.method == SPD_METHOD_UNIX_SOCKET) {
    sockaddr_un place{.sun_family = AF_UNIX};
    const std::string path = address.unix_socket_name ? address.unix_socket_name : "";
    if (path.empty() || path.size() >= sizeof place.sun_path) {
      reason = "Its address cannot be used.";
      return -1;
    }
    std::memcpy(place.sun_path, path.c_str(), path.size() + 1);
    const int socket = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (socket >= 0 && connect(socket, reinterpret_cast<const sockaddr*>(&place), sizeof place) == 0) {
      return socket;
    }
    reason = std::strerror(errno);
    if (socket >= 0) close(socket);
    return -1;
  }
  const addrinfo wanted{.ai_socktype = SOCK_STREAM};
  addrinfo* found = nullptr;
  const std::string port = std::to_string(address.inet_socket_port);
  if (getaddrinfo(address.inet_socket_host, port.c_str(), &wanted, &found) != 0 || !found) {
    reason = "Its host is unknown.";
    return -1;
  }
  const std::unique_ptr<addrinfo, void (*)(addrinfo*)> owned(found, freeaddrinfo);
  const int socket = ::socket(found->ai_family, found->ai_socktype | SOCK_CLOEXEC, found->ai_protocol);
  if (socket >= 0 && connect(socket, found->ai_addr, found->ai_addrlen) == 0) return socket;
  reason = std::strerror(errno);
  if (socket >= 0) close(socket);
  return -1;
}

}  // namespace

Speech::Speech() : worker_([this](const std::stop_token& stop) { Serve(stop); }) {}

Speech::~Speech() {
  worker_.request_stop();
  const std::scoped_lock lock(mutex_);
  // Ends a wait for an answer at once.
  if (socket_ >= 0) shutdown(socket_, SHUT_RDWR);
}

void Speech::Say(const QString& text, const QString& clip, bool russian) {
  Log::Info("Speech: " + text.toStdString());
  stand_in_.reset();
  waiting_.reset();
  {
    const std::scoped_lock lock(mutex_);
    if (service_ != Service::Absent) {
      next_ = Words{text.toStdString(), russian, ++asked_};
      waiting_ = Waiting{clip, russian, asked_, SteadyClock::now() + kPatience};
      changed_.notify_all();
      return;
    }
  }
  PlayClip(clip, russian);
}

void Speech::Update() {
  if (!waiting_) return;
  const char* first_absence = nullptr;
  {
    const std::scoped_lock lock(mutex_);
    if (taken_ >= waiting_->number) {
      waiting_.reset();
      return;
    }
    if (service_ != Service::Absent && SteadyClock::now() < waiting_->until) return;
    // Too late now: the clip speaks, and so do the next ones until the service answers.
    if (!std::exchange(told_absent_, true))
      first_absence = service_ == Service::Ready ? "It has stopped answering." : "It does not answer.";
    service_ = Service::Absent;
    next_.reset();
  }
  if (first_absence)
    Log::Warning(std::string("There is no speech service; packaged clips speak in its place. ") +
                 first_absence);
  PlayClip(waiting_->clip, waiting_->russian);
  waiting_.reset();
}

void Speech::PlayClip(const QString& clip, bool russian) {
  stand_in_.reset();
  if (auto sound = AudioClip::Load((russian ? "Audio/Rus/Reader/" : "Audio/Eng/Reader/") + clip)) {
    stand_in_.emplace(std::move(sound)).Play();
  }
}

void Speech::Serve(const std::stop_token& stop) {
  // Writing to a service that has died must be an error, not the end of the process.
  std::signal(SIGPIPE, SIG_IGN);
  // A service at an address of the user's choice is also theirs to start; and it is started once at most.
  bool may_start = !qEnvironmentVariableIsSet("SPEECHD_ADDRESS");
  while (!stop.stop_requested()) {
    if (SPDConnection* service = Connect(stop, std::exchange(may_start, false))) {
      Talk(stop, *service);
      UseSocket(-1);
      spd_close(service);
    }
    std::unique_lock lock(mutex_);
    changed_.wait_for(lock, stop, kBetweenAttempts, [] { return false; });
  }
}

SPDConnection* Speech::Connect(const std::stop_token& stop, bool may_start) {
  char* error = nullptr;
  const std::unique_ptr<SPDConnectionAddress, void (*)(SPDConnectionAddress*)> address(
      spd_get_default_address(&error), SPDConnectionAddress__free);
  std::string reason = TakeError(error);
  if (!address) {
    GiveUp(reason);
    return nullptr;
  }

  // The library's own handshake would wait for ever on a service that takes the connection and never
  // answers, so the service is first asked to say anything at all, here, where a wait can be ended.
  bool answered = false;
  if (const int socket = Dial(*address, reason); socket >= 0) {
    UseSocket(socket);
    constexpr char kQuit[] = "QUIT\r\n";
    send(socket, kQuit, sizeof kQuit - 1, MSG_NOSIGNAL);
    const SteadyClock::time_point since = SteadyClock::now();
    bool told = false;
    while (!stop.stop_requested()) {
      pollfd ready{.fd = socket, .events = POLLIN};
      const int events = poll(&ready, 1, 100);
      if (events < 0 && errno == EINTR) continue;
      if (events != 0) {
        char answer[64];
        answered = recv(socket, answer, sizeof answer, 0) > 0;
        reason = "It has closed the connection.";
        break;
      }
      if (!told && SteadyClock::now() - since > kPatience) {
        told = true;
        GiveUp("It does not answer.");
      }
    }
    UseSocket(-1);
    close(socket);
  }
  if (stop.stop_requested() || (!answered && !may_start)) {
    if (!stop.stop_requested()) GiveUp(reason);
    return nullptr;
  }

  // A service that is to be started is left to the library to find.
  const bool start = may_start && !answered;
  SPDConnection* service =
      spd_open2("valmora", "main", nullptr, SPD_MODE_SINGLE, start ? nullptr : address.get(), start, &error);
  reason = TakeError(error);
  if (!service) {
    GiveUp(reason);
    return nullptr;
  }
  setsockopt(service->socket, SOL_SOCKET, SO_RCVTIMEO, &kLongestAnswer, sizeof kLongestAnswer);
  setsockopt(service->socket, SOL_SOCKET, SO_SNDTIMEO, &kLongestAnswer, sizeof kLongestAnswer);
  UseSocket(service->socket);
  const std::scoped_lock lock(mutex_);
  service_ = Service::Ready;
  told_absent_ = false;
  return service;
}

void Speech::Talk(const std::stop_token& stop, SPDConnection& service) {
  std::optional<bool> russian;  // the language last set on the service
  while (true) {
    Words words;
    {
      std::unique_lock lock(mutex_);
      if (!changed_.wait(lock, stop, [this] { return next_.has_value(); })) return;
      words = *std::exchange(next_, std::nullopt);
    }
    bool answered = spd_cancel(&service) >= 0;
    // Each call waits for the service's answer, so the language is set only when it changes.
    if (answered && russian != words.russian && spd_set_language(&service, words.russian ? "ru" : "en") >= 0)
      russian = words.russian;
    answered = answered && spd_say(&service, SPD_MESSAGE, words.text.c_str()) >= 0;
    if (!answered) {
      if (!stop.stop_requested()) GiveUp("It has stopped answering.");
      return;
    }
    const std::scoped_lock lock(mutex_);
    taken_ = words.number;
    service_ = Service::Ready;
    told_absent_ = false;
  }
}

void Speech::GiveUp(const std::string& reason) {
  bool first_absence = false;
  {
    const std::scoped_lock lock(mutex_);
    service_ = Service::Absent;
    next_.reset();
    first_absence = !std::exchange(told_absent_, true);
  }
  if (first_absence) Log::Warning("There is no speech service; packaged clips speak in its place. " + reason);
}

void Speech::UseSocket(int socket) {
  const std::scoped_lock lock(mutex_);
  socket_ = socket;
}

}  // namespace valmora
