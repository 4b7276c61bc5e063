/*
 * Runs Mosquitto as a child process, with a configuration written to a temporary folder, and
 * publishes through the mosquitto_pub tool. The port is chosen once in the constructor, so Start
 * after Kill brings the broker back at the same address. WaitUntil keeps Qt's events moving while
 * a test waits.
 */
#include "platform/push/test_broker.h"

#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QThread>
#include <stdexcept>

#include "platform/base/text.h"

namespace valmora {
namespace {

int FreePort() {
  const int probe = socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
  socklen_t size = sizeof address;
  auto* generic = reinterpret_cast<sockaddr*>(&address);
  // The address asks for port 0, so the kernel picks a free one, and getsockname reads it back.
  const bool found = bind(probe, generic, size) == 0 && getsockname(probe, generic, &size) == 0;
  close(probe);
  if (!found) throw std::runtime_error("No free port");
  return ntohs(address.sin_port);
}

}  // namespace

TestBroker::TestBroker(const std::string& listener_settings) : address_{"127.0.0.1", FreePort()} {
  // "user root" keeps a broker started by root able to read the test's files; others ignore it.
  WriteFile(folder_.Path() / "broker.conf", Format("user root\nallow_anonymous true\nlistener {0} {1}\n{2}\n",
                                                   address_.port, address_.host, listener_settings));
  Start();
}

void TestBroker::Start() {
  process_.emplace("/usr/sbin/mosquitto", std::vector<std::string>{"-c", folder_.Path() / "broker.conf"});
  std::string output;
  // The output is gathered over all reads, so the line is found even when it arrives in pieces.
  const bool running =
      WaitUntil([&] { return (output += process_->ReadError()).find(" running\n") != std::string::npos; });
  if (!running) throw std::runtime_error("The broker did not start: " + output);
}

void TestBroker::Kill() { process_.reset(); }

void TestBroker::Publish(const QString& topic, const QByteArray& payload, bool retained) const {
  // At quality of service 1 the tool waits for the broker's acknowledgement before it ends. "-s"
  // sends the whole standard input as one message.
  std::vector<std::string> arguments{
      "-h", address_.host, "-p", std::to_string(address_.port), "-q", "1", "-t", topic.toStdString(), "-s"};
  if (retained) arguments.emplace_back("-r");
  ChildProcess publisher("mosquitto_pub", arguments);
  publisher.Write(payload.toStdString());
  // The end of input completes the message; without it the tool would go on reading and Wait would
  // not return.
  publisher.CloseInput();
  if (publisher.Wait() != 0) throw std::runtime_error("mosquitto_pub failed");
}

bool WaitUntil(const std::function<bool()>& condition) {
  for (const QDeadlineTimer deadline(10'000); !deadline.hasExpired(); QThread::msleep(2)) {
    // Events come first, so that queued signals can fulfil the condition in the same round.
    QCoreApplication::processEvents();
    if (condition()) return true;
  }
  return false;
}

}  // namespace valmora
