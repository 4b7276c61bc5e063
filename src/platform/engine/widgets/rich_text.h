// The label's tags, translated for Qt's text layout.
#pragma once

#include <QColor>
#include <QString>

namespace valmora::RichText {

// Translates <b>, <i>, <u>, <color=#RRGGBB>, <size=N>, <link="id">, <indent=N> and <br>. Everything else is
// escaped, so no text can load a file or an address. Tags need not balance. A valid `link_color` holds over
// the colour that the text gives its links.
QString ToHtml(const QString& text, const QColor& link_color = {});

// Whether each of the label's tags is closed as often as it is opened.
bool IsBalanced(const QString& text);

// The id of the link whose address Qt reports as `href`.
QString LinkId(const QString& href);

}  // namespace valmora::RichText
