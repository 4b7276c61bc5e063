/*
 * Starts a program with its standard input, and if wanted its standard error, joined to this
 * process by pipes, and collects its exit status. A process id of -1 means that there is nothing
 * left to signal or wait for. IsRunning and Wait both reap the child, and whichever comes first
 * stores the status for later calls.
 */
#include "support/child_process.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <stdexcept>

extern char** environ;

namespace valmora {
namespace {

// Both ends close when a program is executed; only the copies made by dup2 stay open in the child.
// Otherwise the child would hold the writing end of its own input and never see it end.
struct Pipe {
  Pipe() {
    if (pipe2(ends, O_CLOEXEC) != 0) throw std::runtime_error("No pipe for a child process");
  }
  int ends[2];
};

// Marks the descriptor as closed, so that closing twice cannot hit a number that has since been
// reused.
void Close(int& descriptor) {
  if (descriptor >= 0) close(descriptor);
  descriptor = -1;
}

// The pointers lead into `texts`, which must outlive them. The null at the end is how posix_spawn
// finds the end of the list.
std::vector<char*> Lines(const std::vector<std::string>& texts) {
  std::vector<char*> lines;
  for (const std::string& text : texts) lines.push_back(const_cast<char*>(text.c_str()));
  lines.push_back(nullptr);
  return lines;
}

}  // namespace

ChildProcess::ChildProcess(const std::string& program, const std::vector<std::string>& arguments,
                           const std::vector<std::string>& environment, Output output) {
  Pipe input;
  Pipe error;
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, input.ends[0], STDIN_FILENO);
  if (output == Output::KeepError) {
    posix_spawn_file_actions_adddup2(&actions, error.ends[1], STDERR_FILENO);
  } else {
    // Output goes to /dev/null and error follows it. With KeepError the child shares this
    // process's standard output.
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_adddup2(&actions, STDOUT_FILENO, STDERR_FILENO);
  }

  std::vector<std::string> command{program};
  command.insert(command.end(), arguments.begin(), arguments.end());
  const std::vector<char*> argv = Lines(command);
  const std::vector<char*> envp = Lines(environment);
  // The result is the error number itself, not -1 with errno. An empty environment must pass
  // `environ`, since the converted list would start the child with no variables at all.
  const int failure = posix_spawnp(&pid_, program.c_str(), &actions, nullptr, argv.data(),
                                   environment.empty() ? environ : envp.data());
  posix_spawn_file_actions_destroy(&actions);

  // The child has its own copies. While this process kept the writing end of the error pipe,
  // reading it would never reach the end.
  close(input.ends[0]);
  close(error.ends[1]);
  input_ = input.ends[1];
  error_ = error.ends[0];
  // The destructor does not run when a constructor throws, so the remaining ends are closed here.
  if (failure != 0) {
    pid_ = -1;
    Close(input_);
    Close(error_);
    throw std::runtime_error("Cannot start " + program);
  }
  fcntl(error_, F_SETFL, O_NONBLOCK);
}

ChildProcess::~ChildProcess() {
  Kill();
  Close(input_);
  Close(error_);
}

void ChildProcess::Write(std::string_view bytes) {
  while (!bytes.empty() && input_ >= 0) {
    // A pipe may take only part of the bytes, and the loop sends the rest. It waits while the pipe
    // is full.
    const ssize_t written = write(input_, bytes.data(), bytes.size());
    if (written <= 0) break;
    bytes.remove_prefix(static_cast<size_t>(written));
  }
}

void ChildProcess::CloseInput() { Close(input_); }

std::string ChildProcess::ReadError() {
  std::string read;
  if (error_ < 0) return read;
  char buffer[4096];
  // Stops at the end of the pipe or, as the descriptor does not block, when nothing is there yet.
  for (ssize_t size; (size = ::read(error_, buffer, sizeof buffer)) > 0;) read.append(buffer, size);
  return read;
}

bool ChildProcess::IsRunning() {
  if (pid_ < 0) return false;
  int status = 0;
  if (waitpid(pid_, &status, WNOHANG) == 0) return true;
  // Once reaped, the id may be given to another process, so it must not be signalled again. An
  // exit with 3 is stored as 3, an end by a signal as -1.
  pid_ = -1;
  status_ = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return false;
}

void ChildProcess::Signal(int signal) const {
  if (pid_ >= 0) kill(pid_, signal);
}

int ChildProcess::Wait() {
  if (pid_ < 0) return status_;
  int status = 0;
  // A signal to this process can interrupt the wait, which then starts over.
  while (waitpid(pid_, &status, 0) < 0 && errno == EINTR) {
  }
  pid_ = -1;
  status_ = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return status_;
}

void ChildProcess::Kill() {
  if (pid_ >= 0) kill(pid_, SIGKILL);
  // Waiting after the kill leaves no zombie behind.
  Wait();
}

int RunToEnd(const std::string& program, const std::vector<std::string>& arguments) {
  ChildProcess child(program, arguments);
  // A program that reads its standard input sees the end at once instead of waiting.
  child.CloseInput();
  return child.Wait();
}

}  // namespace valmora
