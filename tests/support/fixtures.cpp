#include "support/fixtures.h"

#include <algorithm>
#include <cstdlib>
#include <fstream>

#include "platform/base/log.h"

namespace valmora {

TemporaryFolder::TemporaryFolder() {
  std::string pattern = std::filesystem::temp_directory_path() / "valmora-XXXXXX";
  if (!mkdtemp(pattern.data())) throw std::runtime_error("Cannot make " + pattern);
  path_ = pattern;
}

TemporaryFolder::~TemporaryFolder() {
  std::error_code ignored;
  std::filesystem::remove_all(path_, ignored);
}

LogCapture::LogCapture() {
  Log::SetListener([this](Log::Level level, std::string_view line) {
    const std::scoped_lock lock(mutex_);
    lines_.emplace_back(line);
    if (level != Log::Level::Info) problems_.emplace_back(line);
  });
}

LogCapture::~LogCapture() { Log::SetListener({}); }

int LogCapture::Count(std::string_view part) const {
  const auto contains = [part](const std::string& line) { return line.find(part) != std::string::npos; };
  return static_cast<int>(std::ranges::count_if(Lines(), contains));
}

std::vector<std::string> LogCapture::Lines() const {
  const std::scoped_lock lock(mutex_);
  return lines_;
}

std::vector<std::string> LogCapture::Problems() const {
  const std::scoped_lock lock(mutex_);
  return problems_;
}

void WriteFile(const std::filesystem::path& path, std::string_view content) {
  std::filesystem::create_directories(path.parent_path());
  std::ofstream(path, std::ios::binary) << content;
}

}  // namespace valmora

#ifdef __SANITIZE_THREAD__
// OpenCV's picture codecs register GDAL's drivers once, on one thread, which takes two locks in both orders.
extern "C" const char* __tsan_default_suppressions() { return "deadlock:libgdal.so\n"; }
#endif

#ifdef __SANITIZE_ADDRESS__
// What libraries keep to the end of the process. A bare Qt Quick program on Xvfb loses the first two too.
extern "C" const char* __lsan_default_suppressions() {
  return "leak:libfontconfig.so\n"  // its configuration, which only FcFini frees, and Qt never calls it
         "leak:libdbus-1.so\n"      // a read buffer of the bus connection that Qt's D-Bus thread serves
         "leak:libXext.so\n"        // Mesa's view of the display, freed when it closes, which Qt never does
         "leak:swrast_dri.so\n"     // and the state of its renderer for that display
         "leak:vorbis_info_init\n"  // libsndfile's Vorbis state when it refuses a truncated clip
         "leak:g_malloc\n"          // a text that spd_open2 copies and drops; GLib shows no caller
         // OpenCV's Lab colour tables: threads that first convert at the same moment each make a set, and
         // one is kept. The fast unwinder shows no frame above this one; a lost picture would still show by
         // its header, which is allocated elsewhere.
         "leak:cv::fastMalloc\n";
}
#endif
