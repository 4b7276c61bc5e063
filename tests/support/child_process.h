// A program that a test starts, with pipes to its standard input and standard error.
#pragma once

#include <sys/types.h>

#include <string>
#include <string_view>
#include <vector>

namespace valmora {

// Started by posix_spawn, which ThreadSanitizer follows. QProcess runs the child in this process's memory
// until it executes the program, and the sanitizer then loses track of this process's locks.
class ChildProcess {
 public:
  enum class Output { KeepError, Discard };

  // The program is looked up on PATH. An `environment` of "NAME=value" lines replaces this process's, unless
  // it is empty. Throws when the program cannot be started.
  ChildProcess(const std::string& program, const std::vector<std::string>& arguments,
               const std::vector<std::string>& environment = {}, Output output = Output::KeepError);
  ~ChildProcess();
  ChildProcess(const ChildProcess&) = delete;
  ChildProcess& operator=(const ChildProcess&) = delete;

  void Write(std::string_view bytes);
  void CloseInput();
  // What it has written to standard error since the last call, without waiting.
  std::string ReadError();

  bool IsRunning();
  void Signal(int signal) const;
  // Its exit status once it has ended, or -1 when a signal ended it.
  int Wait();
  void Kill();

 private:
  pid_t pid_ = -1;
  int input_ = -1;
  int error_ = -1;
  int status_ = -1;
};

// Runs the program to its end and gives its exit status.
int RunToEnd(const std::string& program, const std::vector<std::string>& arguments);

}  // namespace valmora
