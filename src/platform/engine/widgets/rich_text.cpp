/*
 * Converts the label's tags to the HTML that Qt draws. ToHtml splits the text at tags and feeds
 * the pieces in order to a Writer, which keeps a stack of values for each tag and gives each run
 * of text a complete span. Runs gather in a line, and each line ends as a paragraph, or as a table
 * when it is indented.
 */
#include "platform/engine/widgets/rich_text.h"

#include <QRegularExpression>
#include <QUrl>
#include <algorithm>
#include <map>

namespace valmora::RichText {
namespace {

constexpr int kLargestMeasure = 400;
// Qt takes minutes to draw tens of thousands of paragraphs, and a news item may ask for them.
constexpr int kMostLines = 500;
constexpr char kLinkScheme[] = "link:";

// Writes each run of text with its whole style, so that tags may overlap or stay open.
class Writer {
 public:
  explicit Writer(const QColor& link_color) : link_color_(link_color) {}

  // False when it is none of the label's tags.
  bool Tag(bool closing, const QString& name, const QString& value) {
    // Decided by the name alone, so a closing or valued br breaks the line as well.
    if (name == "br") {
      BreakLine();
    } else if (!open_.contains(name) || (!closing && !IsValid(name, value))) {
      return false;
    } else if (!closing) {
      // The innermost value counts, and closing it brings back the one around it: blue within red
      // returns to red.
      open_[name].append(value);
    } else if (!open_[name].isEmpty()) {
      open_[name].removeLast();
    }
    return true;
  }

  void Text(QStringView text) {
    bool first = true;
    for (const QStringView run : text.tokenize(u'\n')) {
      // Breaks between runs only: "a\nb" has one break, and a final newline opens an empty line.
      if (!std::exchange(first, false)) BreakLine();
      if (!run.isEmpty()) Run(run.toString());
    }
  }

  QString Finish() {
    EndLine();
    return html_;
  }

 private:
  static bool IsValid(const QString& name, const QString& value) {
    if (name == "color") return QColor::isValidColorName(value);
    // Words and numbers below 1 are refused, and the tag then shows as text.
    if (name == "size" || name == "indent") return value.toInt() > 0;
    return name == "link" || value.isEmpty();
  }

  bool IsOpen(const char* name) { return !open_[name].isEmpty(); }
  // Call it only while the tag is open, as last() needs an entry.
  int Measure(const char* name) { return std::min(open_[name].last().toInt(), kLargestMeasure); }

  void Run(const QString& text) {
    if (IsOpen("indent") && indent_ == 0) {
      indent_ = Measure("indent");
      // Happens once a line, at its first indented run: in "- <indent=20>text" the "- " moves to
      // the margin. On later lines under the same tag the margin is empty and the text stays
      // aligned.
      hanging_ = std::exchange(line_, {});
    }
    QString style;
    if (IsOpen("b")) style += "font-weight:700;";
    if (IsOpen("i")) style += "font-style:italic;";
    // Says "none" outright, because Qt underlines links by default.
    style += IsOpen("u") ? "text-decoration:underline;" : "text-decoration:none;";
    if (IsOpen("size")) style += QString("font-size:%1px;").arg(Measure("size"));
    if (IsOpen("link") && link_color_.isValid()) {
      style += "color:" + link_color_.name() + ";";
    } else if (IsOpen("color")) {
      style += "color:" + QColor(open_["color"].last()).name() + ";";
    }
    // Escaped, so that text which looks like a tag is drawn and not obeyed.
    QString run = "<span style=\"" + style + "\">" + text.toHtmlEscaped() + "</span>";
    if (IsOpen("link")) {
      run =
          "<a href=\"" + (kLinkScheme + QUrl::toPercentEncoding(open_["link"].last())) + "\">" + run + "</a>";
    }
    line_ += run;
  }

  void BreakLine() {
    // The first 499 breaks end a line, and Finish ends the 500th; later breaks become spaces.
    if (++lines_ < kMostLines) return EndLine();
    if (!line_.endsWith(' ')) line_ += ' ';
  }

  // What stands before an indent, such as a bullet, hangs in the margin.
  void EndLine() {
    const auto paragraph = [](const QString& content) {
      // A paragraph without content would lose its height, so it gets a space.
      return "<p style=\"margin:0;white-space:pre-wrap\">" + (content.isEmpty() ? "&nbsp;" : content) +
             "</p>";
    };
    if (indent_ == 0) {
      html_ += paragraph(line_);
    } else {
      html_ += "<table cellspacing=0 cellpadding=0><tr><td width=" + QString::number(indent_) + ">" +
               paragraph(hanging_) + "</td><td>" + paragraph(line_) + "</td></tr></table>";
    }
    line_.clear();
    indent_ = 0;
  }

  QColor link_color_;
  std::map<QString, QStringList> open_{{"b", {}},    {"i", {}},    {"u", {}},     {"color", {}},
                                       {"size", {}}, {"link", {}}, {"indent", {}}};
  QString html_;
  QString line_;
  QString hanging_;
  int indent_ = 0;
  int lines_ = 0;
};

}  // namespace

QString ToHtml(const QString& text, const QColor& link_color) {
  // Groups: the slash, the name, and the value with or without quotes. Six letters are enough for
  // "indent", the longest name.
  static const QRegularExpression kTag(R"re(<(/?)([a-zA-Z]{1,6})(?:=(?:"([^"<>]*+)"|([^"<>]*+)))?>)re");
  Writer writer(link_color);
  qsizetype done = 0;
  for (const QRegularExpressionMatch& tag : kTag.globalMatch(text)) {
    writer.Text(QStringView(text).sliced(done, tag.capturedStart() - done));
    // At most one of the two value groups has matched, so joining them gives the value.
    if (!writer.Tag(tag.capturedLength(1) > 0, tag.captured(2).toLower(),
                    tag.captured(3) + tag.captured(4))) {
      writer.Text(tag.capturedView());
    }
    done = tag.capturedEnd();
  }
  writer.Text(QStringView(text).sliced(done));
  return writer.Finish();
}

// Compares counts for each tag and not their order, so "</b><b>" passes. Looking for "<b>" and
// "<b=" apart keeps "<br>" out of the count.
bool IsBalanced(const QString& text) {
  const auto count = [&](const QString& part) { return text.count(part, Qt::CaseInsensitive); };
  return std::ranges::all_of(
      QStringList{"b", "i", "u", "color", "size", "link", "indent"}, [&](const QString& name) {
        return count("<" + name + ">") + count("<" + name + "=") == count("</" + name + ">");
      });
}

QString LinkId(const QString& href) {
  // The array's size includes the final null, so 6 - 1 = 5 characters of prefix are cut.
  return QUrl::fromPercentEncoding(href.mid(std::ssize(kLinkScheme) - 1).toUtf8());
}

}  // namespace valmora::RichText
