// Whatever a text holds, Qt gets no element and no address but those that the translation writes.
#include "platform/engine/widgets/rich_text.h"

#include <QRegularExpression>

#include "fuzz/fuzz.h"

void valmora::Fuzz(std::string_view bytes) {
  static const QRegularExpression kOwnTags(
      R"(</(p|span|a|td|tr|table)>|<(p|span) style="[-a-z0-9:;#]*">|<a href="link:[-\w.~%]*">)"
      R"(|<table cellspacing=0 cellpadding=0>|<tr>|<td( width=\d+)?>)");
  const QString text = QString::fromUtf8(bytes.data(), std::ssize(bytes));
  RichText::IsBalanced(text);
  RichText::LinkId(text);
  Require(!RichText::ToHtml(text).remove(kOwnTags).contains('<'), "all other markup is escaped");
}
