// A text, plain or with the tags of rich_text.h. Label.qml draws it; its implicit size is the text's.
#pragma once

#include <QColor>

#include "platform/engine/scene/node.h"

namespace valmora {

// The markup depends on the text, the rich flag and the link colour, so all three notify through
// textChanged; anything else that Markup comes to read has to do the same, or bindings to it go
// stale. A tap comes back through ActivateLink and leaves as linkTapped.
class Label : public Node {
  Q_OBJECT
  QML_NAMED_ELEMENT(AbstractLabel)
  Q_PROPERTY(QString text READ Text WRITE SetText NOTIFY textChanged)
  Q_PROPERTY(bool rich MEMBER rich_ NOTIFY textChanged)
  Q_PROPERTY(QColor linkColor MEMBER link_color_ NOTIFY textChanged)
  Q_PROPERTY(QString markup READ Markup NOTIFY textChanged)
  Q_PROPERTY(QColor color READ Color WRITE SetColor NOTIFY colorChanged)
  Q_PROPERTY(int fontWeight READ FontWeight WRITE SetFontWeight NOTIFY fontWeightChanged)
  Q_PROPERTY(int alignment READ Alignment WRITE SetAlignment NOTIFY alignmentChanged)

 public:
  using Node::Node;

  const QString& Text() const { return text_; }
  void SetText(const QString& text);
  QString Markup() const;

  QColor Color() const { return color_; }
  void SetColor(const QColor& color);

  // A QFont::Weight.
  int FontWeight() const { return font_weight_; }
  void SetFontWeight(int weight);

  // Qt::Alignment flags.
  int Alignment() const { return alignment_; }
  void SetAlignment(int alignment);

  // Takes the href as it stands in the markup, prefix and percent-encoding included.
  Q_INVOKABLE void ActivateLink(const QString& href);

 signals:
  void textChanged();
  void colorChanged();
  void fontWeightChanged();
  void alignmentChanged();
  // The link under a tap.
  void linkTapped(const QString& linkId);

 private:
  QString text_;
  bool rich_ = false;
  // Invalid until set, and links then keep the colour of the text's own tags, if there is one.
  QColor link_color_;
  QColor color_ = Qt::black;
  int font_weight_ = 400;
  int alignment_ = Qt::AlignLeft | Qt::AlignVCenter;
};

}  // namespace valmora
