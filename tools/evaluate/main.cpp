// Runs the application's own recognition and check on picture files.

#include <algorithm>
#include <cstdio>
#include <iostream>
#include <vector>

#include "evaluate/commands.h"
#include "platform/base/log.h"

namespace valmora::evaluate {
namespace {

struct Command {
  std::string_view name;
  std::string_view usage;
  int (*run)(Arguments arguments);
};

// The one list behind both the dispatch in Run() and the usage text, so a new subcommand needs
// only its declaration and a row here.
const std::vector<Command> kCommands{
    {"recognise", "[--hog] FILE...", Recognise},
    {"check", "1000|2000|5000 STRAIGHT TILTED [STRAIGHT TILTED]...", Check},
    {"texture", "FIELD.png", Texture},
};

int Usage() {
  std::cerr << "Usage:\n";
  for (const Command& command : kCommands)
    std::cerr << "  evaluate " << command.name << ' ' << command.usage << '\n';
  return 2;
}

int Run(Arguments arguments) {
  if (arguments.empty()) return Usage();
  const auto command = std::ranges::find(kCommands, arguments.front(), &Command::name);
  if (command == kCommands.end()) return Usage();
  Log::SetThreshold(Log::Level::Warning);
  try {
    // The subcommand sees only what follows its name. UsageError does not derive from
    // std::exception, so it needs its own handler; it ends in status 2, and other errors in status
    // 1.
    return command->run(arguments.subspan(1));
  } catch (const UsageError&) {
    return Usage();
  } catch (const std::exception& error) {
    std::cerr << error.what() << '\n';
    return 1;
  }
}

}  // namespace

std::string Quoted(std::string_view text) {
  std::string quoted = "\"";
  // Unsigned, because bytes of UTF-8 from 0x80 up would be negative in a signed char and be taken
  // for control characters. They pass through unchanged.
  for (const unsigned char character : text) {
    if (character < ' ') {
      char escape[7];
      std::snprintf(escape, sizeof escape, "\\u%04x", character);
      quoted += escape;
      continue;
    }
    if (character == '"' || character == '\\') quoted += '\\';
    quoted += static_cast<char>(character);
  }
  return quoted + '"';
}

}  // namespace valmora::evaluate

int main(int argc, char** argv) {
  // The temporary vector lives until Run() returns, so the spans into it stay valid throughout.
  return valmora::evaluate::Run(std::vector<std::string>(argv + 1, argv + argc));
}
