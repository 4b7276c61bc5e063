// Shows one news item, as a row of the list or on the detail screen.
#pragma once

#include "platform/engine/event.h"
#include "platform/engine/scene/component.h"
#include "platform/engine/widgets/controls.h"
#include "shell/news/news_history.h"

namespace valmora {

// The texts are properties for the template's labels, because a row has labels only while it is in view.
class NotificationItemController : public Component {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(QString titleText READ TitleText NOTIFY itemChanged)
  Q_PROPERTY(QString contentText READ ContentText NOTIFY itemChanged)
  Q_PROPERTY(QString dateText READ DateText NOTIFY itemChanged)
  Q_PROPERTY(valmora::Node* contentPanel MEMBER ContentPanel)
  Q_PROPERTY(valmora::Node* selectButton MEMBER SelectButton)
  Q_PROPERTY(valmora::Toggle* selectToggle MEMBER SelectToggle)

 public:
  void InitNotification(const valmora::NotificationDbItem& item);

  // In the language in effect; empty without an item.
  QString TitleText() const;
  QString ContentText() const;
  QString DateText() const;

  void ShowSelectButton();
  void HideSelectButton();
  bool IsSelected() const { return SelectToggle && SelectToggle->IsOn(); }
  void SetSelected(bool selected);

  Q_INVOKABLE void OnNotificationClick();
  Q_INVOKABLE void OnToogleChanged() { OnSelectChanged.Raise(); }

  std::optional<valmora::NotificationDbItem> NotificationDbItem;
  Event<> OnSelectChanged;

 signals:
  void itemChanged();

 private:
  Node* ContentPanel = nullptr;
  Node* SelectButton = nullptr;
  Toggle* SelectToggle = nullptr;
};

}  // namespace valmora
