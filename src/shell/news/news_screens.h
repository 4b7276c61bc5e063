// The list of stored news, where items are also selected and deleted, and the screen of one item.
#pragma once

#include "shell/common/screen_controller.h"
#include "shell/links/open_link_warning_controller.h"
#include "shell/news/notification_item_controller.h"

namespace valmora {

// Edit mode is not kept as a flag: it shows in which header button is active and in the rows'
// subscriptions. A selected row brings up the delete button, that button the warning, and either
// answer to the warning ends edit mode.
class NotificationHistorySceneController : public ScreenController {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(valmora::Node* notificationsListPanel MEMBER NotificationsListPanel)
  Q_PROPERTY(valmora::Node* editButton MEMBER EditButton)
  Q_PROPERTY(valmora::Node* cancelEditButton MEMBER CancelEditButton)
  Q_PROPERTY(valmora::Node* deleteButton MEMBER DeleteButton)
  Q_PROPERTY(valmora::Node* deleteWarning MEMBER DeleteWarning)

 public:
  Q_INVOKABLE void OnEditClick();
  Q_INVOKABLE void OnCancelEditClick();
  // Nothing is removed yet; that waits for OnDeleteOkClick.
  Q_INVOKABLE void OnDeleteClick() { DeleteWarning->SetActive(true); }
  Q_INVOKABLE void OnDeleteOkClick();
  Q_INVOKABLE void OnDeleteCancelClick();
  void OnBackClick() override;

  // One controller per row, in the order in which the history was read. The pointers hold only
  // until InitNotifications rebuilds the list.
  std::vector<NotificationItemController*> NotificationItems;

 protected:
  void OnStart() override;
  bool TakesBackKeyDuringTour() const override { return true; }

 private:
  void InitNotifications();
  void OnItemSelectChanged();
  void ShowOnly(const Node* header_button);

  // The template fills these five through the properties above. OnStart uses them without a null
  // check, so they must be set by then.
  Node* NotificationsListPanel = nullptr;
  Node* EditButton = nullptr;
  Node* CancelEditButton = nullptr;
  Node* DeleteButton = nullptr;
  Node* DeleteWarning = nullptr;
};

// Takes its item from CurrentNotificationItem when it starts, so whoever loads the scene sets that
// first.
class NotificationItemSceneController : public ScreenController {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(
      valmora::NotificationItemController* notificationItemController MEMBER NotificationItemController)
  Q_PROPERTY(valmora::OpenLinkWarningController* openLinkWarningController MEMBER OpenLinkWarningController)

 public:
  void OnBackClick() override;
  // The link id is the address itself. It comes from outside, so only a web address is offered.
  Q_INVOKABLE void OnPointerClick(const QString& link_id);

 protected:
  void OnStart() override;
  bool TakesBackKeyDuringTour() const override { return true; }

 private:
  // The member has the same name as its type, so inside the class the type is written with its
  // namespace.
  valmora::NotificationItemController* NotificationItemController = nullptr;
  valmora::OpenLinkWarningController* OpenLinkWarningController = nullptr;
};

}  // namespace valmora
