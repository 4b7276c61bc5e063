// The subcommands of `evaluate`. Each prints one line of JSON for each input and returns the exit status.
#pragma once

#include <span>
#include <string>
#include <string_view>

namespace valmora::evaluate {

using Arguments = std::span<const std::string>;

// Thrown by a subcommand whose arguments do not fit its usage.
struct UsageError {};

int Recognise(Arguments arguments);
int Check(Arguments arguments);
int Texture(Arguments arguments);

// The text as a JSON string, with its quotes.
std::string Quoted(std::string_view text);

}  // namespace valmora::evaluate
