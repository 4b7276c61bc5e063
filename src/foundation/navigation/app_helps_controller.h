// The state of the guided tour: twelve slides over four screens, shown on demonstration notes.
#pragma once

#include <QString>
#include <optional>

namespace valmora::AppHelpsController {

inline constexpr int SlidesCount = 12;

inline int CurrentSlide = -1;  // -1 while the tour does not run.
inline bool IsViewHelps = false;
inline bool IsStatFromAppInfo = false;

// The tour borrows the user's note, feature and rotation mode, and gives them back when it stops.
void StartHelp();
void StopHelp();
// At start-up: gives the rotation mode back if the last process ended during the tour.
void RestoreAfterInterruptedHelp();

void IncCurrentSlide();
void DecCurrentSlide();

// Starts the tour when it does not run. After the last slide it stops it, and gives GetStartFromScene.
QString GetCurrentSceneName();
QString GetStartFromScene();

struct SlideRange {
  int SlideStartNum;
  int last;
};
// Nothing for a scene that the tour does not visit.
std::optional<SlideRange> SlidesOn(const QString& scene);

void Init5000DataTransfererValues();
void Init2000DataTransfererValues();

}  // namespace valmora::AppHelpsController
