// A photo is refused, or is the 8-bit RGB that the check expects, whatever length the camera claims for it.
#include "fuzz/fuzz.h"
#include "signcheck-screens/camera/photo_decoding.h"

void valmora::Fuzz(std::string_view bytes) {
  const QByteArray buffer(bytes.data(), std::ssize(bytes));
  const int length = static_cast<int>(buffer.size());
  for (const int claimed : {-1, length / 2, length + 1}) {
    const cv::Mat photo = DecodePhoto(buffer, claimed);
    Require(photo.empty() || photo.type() == CV_8UC3, "three channels of eight bits");
  }
}
