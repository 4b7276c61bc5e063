/*
 * Supplies a template with the texts of one news item and handles its selection and click.
 * InitNotification stores the item and emits itemChanged, upon which bound labels read the text
 * getters again. A click hands the item over through the shared CurrentNotificationItem and loads
 * the detail scene.
 */
#include "shell/news/notification_item_controller.h"

#include "foundation/texts/app_resources.h"
#include "foundation/texts/string_resources.h"
#include "platform/engine/scene/scene_manager.h"

namespace valmora {
namespace {

// Any language other than Russian gets the English texts.
bool InRussian() { return AppResources::GetCurrentLanguage() == Language::Rus; }

}  // namespace

void NotificationItemController::InitNotification(const valmora::NotificationDbItem& item) {
  // Stored before the signal, because the getters that bindings call in response read this field.
  NotificationDbItem = item;
  emit itemChanged();
}

QString NotificationItemController::TitleText() const {
  if (!NotificationDbItem) return "";
  return InRussian() ? NotificationDbItem->TitleRus : NotificationDbItem->TitleEng;
}

QString NotificationItemController::ContentText() const {
  if (!NotificationDbItem) return "";
  return InRussian() ? NotificationDbItem->BodyRus : NotificationDbItem->BodyEng;
}

QString NotificationItemController::DateText() const {
  if (!NotificationDbItem) return "";
  return StringResourcesHelper::GetResource(StringResources::DateFrom) + " " +
         ToDateTime(NotificationDbItem->Date).toString("dd.MM.yyyy H:mm");
}

void NotificationItemController::ShowSelectButton() {
  // Only the first number differs from HideSelectButton, 275 against 80, so a change to the other
  // three belongs in both places.
  ContentPanel->SetOffsets({275, 20}, {-60, -20});
  SelectButton->SetActive(true);
}

void NotificationItemController::HideSelectButton() {
  ContentPanel->SetOffsets({80, 20}, {-60, -20});
  SelectButton->SetActive(false);
}

void NotificationItemController::SetSelected(bool selected) {
  // Without a toggle the call does nothing, and IsSelected answers false.
  if (SelectToggle) SelectToggle->SetOn(selected);
}

void NotificationItemController::OnNotificationClick() {
  // Set before the load, because the detail screen reads it when it starts.
  CurrentNotificationItem::CurrentNotificationDbItem = NotificationDbItem;
  SceneManager::LoadScene("NotificationItemScene");
}

}  // namespace valmora
