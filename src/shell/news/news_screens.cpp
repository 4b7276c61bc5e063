/*
 * Drives the list of stored news and the detail screen of one item. The list is built from the
 * database into row nodes, and NotificationItems holds the row controllers that the edit and
 * delete steps walk. Editing shows a select button on each row and subscribes to its selection
 * event, whose handler picks the one header button on view; cancelling undoes both. Confirmed
 * deletion removes the selected items from the database, leaves edit mode and rebuilds the list.
 * The detail screen reads its item from CurrentNotificationItem, which has to be set before that
 * scene loads.
 */
#include "shell/news/news_screens.h"

#include <QUrl>
#include <algorithm>

#include "platform/base/log.h"
#include "platform/engine/scene/scene_manager.h"

namespace valmora {
namespace {

// A strict parse alone also accepts other schemes and relative text, so scheme and host are
// checked too: "mailto:x" and "/page" are refused.
bool IsWebAddress(const QString& text) {
  const QUrl url(text, QUrl::StrictMode);
  return url.isValid() && (url.scheme() == "http" || url.scheme() == "https") && !url.host().isEmpty();
}

}  // namespace

void NotificationHistorySceneController::OnStart() {
  ShowOnly(EditButton);
  InitNotifications();
  DeleteWarning->SetActive(false);
}

void NotificationHistorySceneController::InitNotifications() {
  // These pointers refer to components of the rows destroyed next, so they go together with them.
  NotificationItems.clear();
  SceneManager::DestroyChildren(NotificationsListPanel);
  for (const NotificationDbItem& item : NotificationHistoryDBHelper::GetNotificationHistory()) {
    const Node* row = SceneManager::Instantiate("Prefabs/Notification", NotificationsListPanel);
    NotificationItems.push_back(row->GetComponent<NotificationItemController>());
    NotificationItems.back()->InitNotification(item);
    SceneManager::Instantiate("Prefabs/Separator", NotificationsListPanel);
  }
}

// Compares pointers, so passing one of the three header buttons leaves just that one active.
void NotificationHistorySceneController::ShowOnly(const Node* header_button) {
  for (Node* button : {EditButton, CancelEditButton, DeleteButton})
    button->SetActive(button == header_button);
}

void NotificationHistorySceneController::OnEditClick() {
  ShowOnly(CancelEditButton);
  for (NotificationItemController* row : NotificationItems) {
    row->ShowSelectButton();
    row->OnSelectChanged.Subscribe(this, &NotificationHistorySceneController::OnItemSelectChanged);
  }
}

void NotificationHistorySceneController::OnItemSelectChanged() {
  // Asks the rows again instead of counting changes: with two selected, clearing one keeps the
  // delete button, and clearing the second brings the cancel button back.
  const bool any = std::ranges::any_of(NotificationItems, &NotificationItemController::IsSelected);
  ShowOnly(any ? DeleteButton : CancelEditButton);
}

void NotificationHistorySceneController::OnCancelEditClick() {
  for (NotificationItemController* row : NotificationItems) {
    row->HideSelectButton();
    row->OnSelectChanged.Unsubscribe(this);
  }
  ShowOnly(EditButton);
}

void NotificationHistorySceneController::OnDeleteOkClick() {
  DeleteWarning->SetActive(false);
  std::vector<NotificationDbItem> selected;
  for (const NotificationItemController* row : NotificationItems) {
    // value() would throw for a row without an item, but InitNotifications gives each row one as
    // it is created.
    if (row->IsSelected()) selected.push_back(row->NotificationDbItem.value());
  }
  NotificationHistoryDBHelper::RemoveNotifications(selected);
  // Has to run while the old rows still exist, since it walks them to unsubscribe; the rebuild
  // after it destroys them.
  OnCancelEditClick();
  InitNotifications();
}

void NotificationHistorySceneController::OnDeleteCancelClick() {
  DeleteWarning->SetActive(false);
  OnCancelEditClick();
  // The subscriptions are gone by now, so clearing the toggles cannot reach OnItemSelectChanged,
  // which would replace the edit button with the cancel button.
  for (NotificationItemController* row : NotificationItems) row->SetSelected(false);
}

void NotificationHistorySceneController::OnBackClick() { SceneManager::LoadScene("AppInfoScene"); }

void NotificationItemSceneController::OnStart() {
  if (const auto& item = CurrentNotificationItem::CurrentNotificationDbItem) {
    NotificationItemController->InitNotification(*item);
  }
}

void NotificationItemSceneController::OnBackClick() { SceneManager::LoadScene("NotificationsScene"); }

void NotificationItemSceneController::OnPointerClick(const QString& link_id) {
  // simplified() turns line breaks into spaces, which keeps the id on one log line; the check and
  // the opening use the id unchanged.
  const std::string logged = link_id.simplified().toStdString();
  if (!IsWebAddress(link_id)) return Log::Warning("Ignored a link that is no web address: " + logged);
  Log::Info("Open link: " + logged);
  OpenLinkWarningController->OpenLink(link_id);
}

}  // namespace valmora
