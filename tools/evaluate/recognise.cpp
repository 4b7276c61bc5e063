/*
 * Recognises each picture file with one shared StillRecogniser and prints a JSON line with the
 * target, the answer, the reason and the time. An unreadable file gets a line too and turns the
 * exit status to 1, while the remaining files are still processed.
 */
#include <chrono>
#include <iostream>
#include <opencv2/imgcodecs.hpp>

#include "evaluate/commands.h"
#include "evaluate/still_recogniser.h"
#include "platform/base/text.h"
#include "recognition/driver/image_targets.h"

namespace valmora::evaluate {
namespace {

void PrintLine(const std::string& file, const BanknoteDetectResult& result, double milliseconds) {
  // The name is quoted here and not in the format, so that a missing note can be printed as a bare
  // null.
  const auto name_of = [](const Banknote& note) { return Quoted(TargetNameOf(note)); };
  std::cout << Format(R"({"file":{0},"target":{1},"answer":{2},"reason":{3},"ms":{4}})", Quoted(file),
                      result.FindedTarget ? name_of(result.FindedTarget->Banknote()) : "null",
                      result.FindedBanknote ? name_of(*result.FindedBanknote) : "null",
                      Quoted(ReasonOf(result)), ToFixedText(milliseconds, 1))
            << std::endl;
}

}  // namespace

int Recognise(Arguments arguments) {
  const bool hog = !arguments.empty() && arguments.front() == "--hog";
  if (hog) arguments = arguments.subspan(1);
  // With a leading --hog already removed, anything that still starts with dashes is an unknown or
  // repeated option.
  if (arguments.empty() || arguments.front().starts_with("--")) throw UsageError();
  // Built before the loop, so that loading the tracker's index happens once and counts in no
  // file's time.
  StillRecogniser recogniser(hog ? ByCascades : RecognitionPass::FrontEnd());

  int status = 0;
  for (const std::string& file : arguments) {
    const cv::Mat picture = cv::imread(file);
    if (picture.empty()) {
      PrintLine(file, BanknoteDetectResult::Empty("The file is not a readable picture"), 0);
      status = 1;
      continue;
    }
    // Starts after the file is decoded, so the time is that of recognition alone.
    const auto start = std::chrono::steady_clock::now();
    const BanknoteDetectResult result = recogniser.Recognise(picture);
    const std::chrono::duration<double, std::milli> elapsed = std::chrono::steady_clock::now() - start;
    PrintLine(file, result, elapsed.count());
  }
  return status;
}

}  // namespace valmora::evaluate
