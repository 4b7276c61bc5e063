#include "signcheck-screens/camera/photo_decoding.h"

#include <algorithm>
#include <opencv2/imgcodecs.hpp>
#include <opencv2/imgproc.hpp>

#include "platform/base/log.h"
#include "platform/base/text.h"

namespace valmora {

cv::Mat DecodePhoto(const QByteArray& buffer, int length) {
  Log::Info(Format("On photo len={0}", length));
  cv::Mat bytes(1, static_cast<int>(std::clamp<qsizetype>(length, 0, buffer.size())), CV_8U);
  Log::Info("On photo matOfBytes");
  Log::Info(Format("On photo bytes={0}", buffer.size()));
  if (bytes.empty()) return {};
  std::copy_n(buffer.constData(), bytes.cols, bytes.ptr<char>());
  Log::Info("On photo matOfBytes put");

  // OpenCV would try every format that it knows, and some of those decoders abort on damaged bytes.
  const QByteArrayView head(buffer.constData(), bytes.cols);
  if (!head.startsWith("\xFF\xD8\xFF") && !head.startsWith("\x89PNG\r\n\x1A\n")) return {};

  cv::Mat photo;
  try {
    photo = cv::imdecode(bytes, cv::IMREAD_COLOR);
  } catch (const cv::Exception& error) {
    Log::Info(error.what());
  }
  if (photo.empty()) return {};
  Log::Info("On photo mat complete BGR");
  // Given one matrix twice, OpenCV would first copy all its pixels.
  cv::cvtColor(cv::Mat(photo), photo, cv::COLOR_BGR2RGB);
  Log::Info("On photo mat complete RGB");
  bytes.release();
  Log::Info("On photo all Dispose");
  return photo;
}

}  // namespace valmora
