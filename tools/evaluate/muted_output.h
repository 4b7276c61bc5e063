// The analysis library writes its band measurements to standard output, where the tools print their results.
#pragma once

#include <iostream>

namespace valmora {

// Drops what any thread writes to std::cout while it lives.
class MutedOutput : private std::streambuf {
 public:
  MutedOutput() : previous_(std::cout.rdbuf(this)) {}
  ~MutedOutput() override { std::cout.rdbuf(previous_); }
  MutedOutput(const MutedOutput&) = delete;
  MutedOutput& operator=(const MutedOutput&) = delete;

 private:
  int overflow(int character) override { return character; }

  std::streambuf* previous_;
};

}  // namespace valmora
