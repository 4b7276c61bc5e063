// The binding to the native library, which is loaded by name together with its two models.
#pragma once

#include <cstdint>
#include <mutex>
#include <string>
#include <vector>

namespace valmora {

// The functions are described in platform/rectclassify/rectclassify.h. Each throws std::runtime_error when
// the library does not have it. Callers on different threads take turns.
class DllHolder {
 public:
  static constexpr const char* LIBNAME = "librectclassify";
  static constexpr const char* modelName = "Models/best.onnx";
  static constexpr const char* clsModelName = "Models/cls_new.onnx";

  // The holder of the process. The first call loads it; when that fails, every call throws the same error.
  static DllHolder& Instance();

  // Throws std::runtime_error when the library or a model file is missing. The library stays loaded.
  explicit DllHolder(const std::string& library = LIBNAME);

  void initDetect(const std::uint8_t* buffer, std::int32_t length);
  void initClassify(const std::uint8_t* buffer, std::int32_t length);
  void getRectDataMatrix(const std::uint8_t* buffer, std::int32_t width, std::int32_t height,
                         std::int32_t channels, std::int32_t** points, std::int32_t* length,
                         std::int32_t** classes, float** scores);
  void getProbabilities(const std::uint8_t* buffer, std::int32_t width, std::int32_t height,
                        std::int32_t channels, float** probs, std::int32_t* length, std::int32_t x,
                        std::int32_t y, std::int32_t region_width, std::int32_t region_height);
  void getSigma(const std::uint8_t* buffer, std::int32_t width, std::int32_t height, std::int32_t channels,
                std::int32_t x, std::int32_t y, std::int32_t region_width, std::int32_t region_height,
                float* sigma);
  void freeMem(void* pointer);

 private:
  template <typename Function>
  void Call(const char* name, auto... arguments);

  void* library_ = nullptr;
  std::mutex mutex_;
  // The library may go on using the bytes of its models.
  std::vector<std::uint8_t> detector_model_;
  std::vector<std::uint8_t> classifier_model_;
};

}  // namespace valmora
