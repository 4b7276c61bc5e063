/*
 * Stores what a label shows, signals real changes only, and derives the markup afresh at each
 * read.
 */
#include "platform/engine/widgets/label.h"

#include "platform/engine/widgets/rich_text.h"

namespace valmora {

void Label::SetText(const QString& text) {
  if (std::exchange(text_, text) != text) emit textChanged();
}

QString Label::Markup() const { return rich_ ? RichText::ToHtml(text_, link_color_) : text_; }

void Label::SetColor(const QColor& color) {
  if (std::exchange(color_, color) != color) emit colorChanged();
}

void Label::SetFontWeight(int weight) {
  if (std::exchange(font_weight_, weight) != weight) emit fontWeightChanged();
}

void Label::SetAlignment(int alignment) {
  if (std::exchange(alignment_, alignment) != alignment) emit alignmentChanged();
}

// Receives the href that ToHtml wrote and passes on the id alone: "link:a%20b" is signalled as "a
// b".
void Label::ActivateLink(const QString& href) { emit linkTapped(RichText::LinkId(href)); }

}  // namespace valmora
