/*
 * Runs one rule set on one image. The normalised image is kept in a member, a chain over it goes
 * to the DetectBanknote of the derived class, and the temporary images are dropped once the result
 * is held. As the frame is a member, one detector can serve only one call at a time.
 */
#include "recognition/hog_rules/rule_set.h"

namespace valmora {

BanknoteDetectResult BanknoteDetectorDefault::DetectBanknoteModification(const cv::Mat& image,
                                                                         const Banknote& banknote,
                                                                         Searcher& searcher) {
  normMat = MatUtils::GetNormHDMat(image);
  MatsForDispose = {normMat};
  Chain chain(normMat, searcher);
  BanknoteDetectResult result = DetectBanknote(chain, banknote);
  DisposeTempMats();
  return result;
}

void BanknoteDetectorDefault::DisposeTempMats() {
  // The list holds a second reference to the same pixels, so both have to go before OpenCV can
  // free them.
  normMat.release();
  MatsForDispose.clear();
}

void BanknoteDetectorDefault::DisposeCascades() {
  if (IBanknoteCascades* table = BanknoteCascades()) {
    // Only the descriptors go; the table keeps its rows with their paths and limits.
    for (Cascade* cascade : table->AllCascades()) cascade->HogDescriptor.reset();
  }
}

HogCascade MakeHogCascade(std::string name, std::string path, double scale, cv::Size window, double hit,
                          WindowMargins borders, Filter plane) {
  HogCascade cascade;
  cascade.Name = std::move(name);
  cascade.CascadePath = std::move(path);
  cascade.Scale = scale;
  cascade.WinSize = window;
  cascade.Hit = hit;
  cascade.BorderLeft = borders.left;
  cascade.BorderTop = borders.top;
  cascade.BorderRight = borders.right;
  cascade.BorderBottom = borders.bottom;
  cascade.CurrentFilter = plane;
  return cascade;
}

}  // namespace valmora
