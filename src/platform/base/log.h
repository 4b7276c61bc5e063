// The application's plain text log, written to standard error from any thread.
#pragma once

#include <functional>
#include <string_view>

namespace valmora::Log {

enum class Level { Info, Warning, Error };

void Info(std::string_view line);
void Warning(std::string_view line);
void Error(std::string_view line);

// Also hands every line to `listener`, one at a time; an empty function stops that.
void SetListener(std::function<void(Level, std::string_view)> listener);

// Drops lines below `level` from standard error. The listener still gets them.
void SetThreshold(Level level);

}  // namespace valmora::Log
