/*
 * Runs the detection front end over the photos of one folder and sums up the answers. The
 * constructor lists the files, JobTask fills in one result after another on the worker, and
 * Statistics counts what is there so far from whichever thread asks. The mutex guards the results,
 * while the list itself keeps its length once the constructor is done.
 */
#include "recognition/screens/batch/batch_run.h"

#include <QString>
#include <filesystem>
#include <opencv2/imgcodecs.hpp>
#include <opencv2/imgproc.hpp>

#include "platform/base/log.h"
#include "platform/base/text.h"
#include "recognition/detection/banknote_detect.h"

namespace valmora {
namespace {

// The name is upper-cased first, so .jpg and .JPG both count. A folder called x.png does not.
bool IsPhoto(const std::filesystem::directory_entry& entry) {
  const QString name = QString::fromStdString(entry.path().filename()).toUpper();
  return entry.is_regular_file() &&
         (name.endsWith(".JPG") || name.endsWith(".JPEG") || name.endsWith(".PNG") || name.endsWith(".BMP"));
}

// Both frames stay BGR, as they are read.
BanknoteDetectResult Detect(BanknoteDetect& front_end, const std::string& path, const Banknote& note) try {
  const cv::Mat photo = cv::imread(path);
  // cv::imread reports an unreadable file by an empty Mat, so the throw sends it down the same
  // path as a failed detection.
  if (photo.empty()) throw std::runtime_error("it is not a picture");
  cv::Mat square;
  cv::resize(photo, square, {kDetectorFrameSide, kDetectorFrameSide});
  return front_end.DetectBanknote(square, photo, {note.Nominal, note.Modification, note.Side});
} catch (const std::exception& error) {
  Log::Warning(Format("No answer for {0}: {1}", path, error.what()));
  return BanknoteDetectResult::Empty(error.what());
}

}  // namespace

float BatchStatistics::Progress() const {
  // An empty folder gives 0 here, although IsComplete() is already true for it.
  return FullCount == 0 ? 0 : static_cast<float>(CompleteCount) / static_cast<float>(FullCount);
}

std::string BatchStatistics::Text(const Banknote& note) const {
  std::string years;
  for (const auto& [year, count] : ModificationCount) {
    years += (years.empty() ? "" : "\n") + Format("{0}: {1}", year, count);
  }
  // Shares are of the photos done so far, not of the whole folder: 3 found of 4 done is 75%, even
  // with 100 listed.
  const auto percent = [this](int count) {
    return static_cast<float>(count) * 100 / static_cast<float>(CompleteCount);
  };
  return Format(
      "Banknote: {0}\n\nFullCount: {1}\nCompleteCount: {2}\nFindCount: {3} ({4}%)\nErrorCount: {5} ({6}%)\n"
      "BadPositionCount: {7}\n\nModifications:\n{8}",
      note.GetBnkFullName(), FullCount, CompleteCount, FindCount, percent(FindCount), ErrorCount,
      percent(ErrorCount), BadPositionCount, years);
}

BatchRun::BatchRun(const std::string& folder, const Banknote& note) : banknote(note) {
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    if (IsPhoto(entry)) jobs.push_back({.FilePath = entry.path()});
  }
}

void BatchRun::JobTask() {
  BanknoteDetect front_end;
  for (DetectJob& job : jobs) {
    // Checked only between photos, so a stop takes effect once the current one has its result.
    if (!isWork) return;
    Log::Info("Start: " + job.FilePath);
    BanknoteDetectResult result = Detect(front_end, job.FilePath, banknote);
    Log::Info("Complete: " + job.FilePath);
    // Taken after the detection, so that a caller of Statistics() waits for a move and not for a
    // whole photo.
    const std::scoped_lock lock(jobsMutex);
    job.Result = std::move(result);
  }
}

BatchStatistics BatchRun::Statistics() const {
  const std::scoped_lock lock(jobsMutex);
  BatchStatistics counts{.FullCount = static_cast<int>(jobs.size())};
  for (const DetectJob& job : jobs) {
    if (!job.Result) continue;
    const std::optional<Banknote>& found = job.Result->FindedBanknote;
    ++counts.CompleteCount;
    // Each finished photo raises exactly one of the two, so together they equal CompleteCount.
    ++(found ? counts.FindCount : counts.ErrorCount);
    if (job.Result->BanknoteFoundInNotGoodPosition) ++counts.BadPositionCount;
    if (found) ++counts.ModificationCount[found->Modification];
  }
  return counts;
}

}  // namespace valmora
