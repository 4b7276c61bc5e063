/*
 * Checks the HTML made from label tags by reducing it to bare text in which each paragraph's end
 * is a bar, so the cases compare what a reader would see and not the markup. The last test sends a
 * link's id through the HTML and back.
 */
#include "platform/engine/widgets/rich_text.h"

#include <gtest/gtest.h>

#include <QRegularExpression>

namespace valmora {
namespace {

// Paragraph ends must become bars before the tags go, or the breaks would vanish with them.
std::string Shown(const QString& text) {
  return RichText::ToHtml(text).replace("</p>", "|").remove(QRegularExpression("<[^>]*>")).toStdString();
}

TEST(RichText, TranslatesOnlyItsOwnTags) {
  const std::pair<const char*, const char*> cases[] = {
      {"<b>a</b><size=80><color=#0000FF>b", "ab|"},
      {"a\n\nb<br>c", "a|&nbsp;|b|c|"},
      {"</b>a<i><u>b</i>c</u>", "abc|"},
      {"•<indent=100>item</indent>", "•|item|"},
      {"<img src=\"file:///etc/passwd\">", "&lt;img src=&quot;file:///etc/passwd&quot;&gt;|"},
      {"<color=red;background:url(x)>a", "&lt;color=red;background:url(x)&gt;a|"},
      {"<size=-4>1 < 2 &amp;", "&lt;size=-4&gt;1 &lt; 2 &amp;amp;|"},
  };
  for (const auto& [text, shown] : cases) EXPECT_EQ(Shown(text), shown);
}

TEST(RichText, EndlessLinesRunOnInOneParagraph) {
  const std::string shown = Shown(QString("a\n").repeated(20'000));
  // No letter may be lost although the paragraphs stop at 500.
  EXPECT_EQ(std::ranges::count(shown, 'a'), 20'000);
  EXPECT_EQ(std::ranges::count(shown, '|'), 500);
}

TEST(RichText, ALinkIdComesBackAsItWasWritten) {
  const QString id = "https://bank.example/a?b=1&c='д'%20";
  const QString html = RichText::ToHtml("<link=\"" + id + "\">here</link>");
  EXPECT_TRUE(RichText::LinkId(QRegularExpression("href=\"([^\"]*)\"").match(html).captured(1)) == id);
}

}  // namespace
}  // namespace valmora
