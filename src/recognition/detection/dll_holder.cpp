/*
 * Loads the native library with its two models and forwards requests to its functions, which are
 * looked up by name. The constructor opens the library, then reads each model into a member and
 * hands those bytes over. Every forwarding method goes through Call, whose mutex lets one native
 * call run at a time for a holder. Instance keeps the outcome of a single load, good or bad, for
 * the whole process.
 */
#include "recognition/detection/dll_holder.h"

#include <dlfcn.h>

#include <stdexcept>

#include "foundation/files/asset_path.h"
#include "platform/base/folders.h"
#include "platform/base/text.h"
#include "platform/rectclassify/rectclassify.h"

namespace valmora {
namespace {

// The name comes without its suffix: "librectclassify" is first sought as "librectclassify.so" in
// the loader's own search path, then in the installation's lib folder.
void* OpenLibrary(const std::string& name) {
  const std::string file = name + ".so";
  if (void* library = dlopen(file.c_str(), RTLD_LAZY)) return library;
  // Not every loader honours the program's run path; those of the sanitizers do not.
  if (void* library = dlopen((Folders::Installation() / "lib" / file).c_str(), RTLD_LAZY)) return library;
  // dlerror() describes the latest failure, so the message tells about the second attempt.
  throw std::runtime_error(Format("The library {0} cannot be loaded: {1}", name, dlerror()));
}

// An empty file counts as unreadable too, since no bytes is the only sign of failure checked.
std::vector<std::uint8_t> ReadModel(const char* path) {
  std::vector<std::uint8_t> bytes = AssetPath::GetFileBytes(path);
  if (bytes.empty()) throw std::runtime_error(Format("The model {0} cannot be read", path));
  return bytes;
}

// Keeps either a holder or the text of the failure. The exception must be caught here: if it left
// the initialiser of the static in Instance, that static would stay uninitialised and the next
// call would load everything again.
struct Load {
  DllHolder* holder = nullptr;
  std::string error;

  Load() {
    try {
      holder = new DllHolder;
    } catch (const std::exception& failure) {
      error = failure.what();
    }
  }
};

}  // namespace

DllHolder& DllHolder::Instance() {
  // Never destroyed: a pass may outlive its screen, and so the end of main().
  static const Load& load = *new Load;
  if (!load.holder) throw std::runtime_error(load.error);
  return *load.holder;
}

// Function comes from decltype of the declaration in rectclassify.h, which gives the signature
// without needing the symbol at link time.
template <typename Function>
void DllHolder::Call(const char* name, auto... arguments) {
  // The mutex is not recursive, so nothing called under it may enter this holder again on the same
  // thread. It covers one call only: another thread's call may fall between two of ours.
  const std::scoped_lock lock(mutex_);
  auto* function = reinterpret_cast<Function*>(dlsym(library_, name));
  if (!function) throw std::runtime_error(Format("Not supported: {0} has no function {1}", LIBNAME, name));
  function(arguments...);
}

// The library must be open before the first Call. Each model is stored in its member before it is
// passed on, so the pointer the library gets stays valid as long as the holder.
DllHolder::DllHolder(const std::string& library) : library_(OpenLibrary(library)) {
  detector_model_ = ReadModel(modelName);
  initDetect(detector_model_.data(), static_cast<std::int32_t>(detector_model_.size()));
  classifier_model_ = ReadModel(clsModelName);
  initClassify(classifier_model_.data(), static_cast<std::int32_t>(classifier_model_.size()));
}

void DllHolder::initDetect(const std::uint8_t* buffer, std::int32_t length) {
  Call<decltype(initNetRectDataMatrix)>("initNetRectDataMatrix", buffer, length);
}

void DllHolder::initClassify(const std::uint8_t* buffer, std::int32_t length) {
  Call<decltype(initNetClassifyDataMatrix)>("initNetClassifyDataMatrix", buffer, length);
}

void DllHolder::getRectDataMatrix(const std::uint8_t* buffer, std::int32_t width, std::int32_t height,
                                  std::int32_t channels, std::int32_t** points, std::int32_t* length,
                                  std::int32_t** classes, float** scores) {
  constexpr std::int32_t kNotRotated = 0;
  Call<decltype(getRectDataMatrixAndPointsClassesScores)>("getRectDataMatrixAndPointsClassesScores", buffer,
                                                          width, height, channels, points, length, classes,
                                                          scores, kNotRotated);
}

void DllHolder::getProbabilities(const std::uint8_t* buffer, std::int32_t width, std::int32_t height,
                                 std::int32_t channels, float** probs, std::int32_t* length, std::int32_t x,
                                 std::int32_t y, std::int32_t region_width, std::int32_t region_height) {
  Call<decltype(getProbs)>("getProbs", buffer, width, height, channels, probs, length, x, y, region_width,
                           region_height);
}

void DllHolder::getSigma(const std::uint8_t* buffer, std::int32_t width, std::int32_t height,
                         std::int32_t channels, std::int32_t x, std::int32_t y, std::int32_t region_width,
                         std::int32_t region_height, float* sigma) {
  Call<decltype(getSig)>("getSig", buffer, width, height, channels, x, y, region_width, region_height, sigma);
}

// Goes back through the library because memory must be released by the allocator it came from.
void DllHolder::freeMem(void* pointer) { Call<decltype(freeMemory)>("freeMemory", pointer); }

}  // namespace valmora
