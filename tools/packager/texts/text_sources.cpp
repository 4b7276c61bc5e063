/*
 * Reads the four XML files into one TextSources. Passages hold the wording, and texts list
 * passages by name, so that a paragraph used in several places is stored and spoken once.
 * AddPassage is the common way in for passages and refuses one that lacks a language. Clips and
 * database rows both take their paths from ClipPath, which keeps the two in step.
 */
#include "packager/texts/text_sources.h"

#include <QString>
#include <pugixml.hpp>
#include <sstream>
#include <stdexcept>

#include "platform/base/text.h"

namespace valmora::packager {
namespace {

pugi::xml_document Load(const std::filesystem::path& path) {
  pugi::xml_document document;
  const pugi::xml_parse_result result = document.load_file(path.c_str());
  // The result is also false when the file cannot be opened, not just when its XML is faulty.
  if (!result) {
    throw std::runtime_error(
        Format("{0}, byte {1}: {2}", path.string(), result.offset, result.description()));
  }
  return document;
}

// Returns the passage's name.
std::string AddPassage(TextSources& sources, const std::string& name, const pugi::xml_node& node) {
  Wording& wording = sources.passages[name];
  for (std::size_t i = 0; i < kLanguages.size(); ++i) {
    // simplified() turns the line breaks and indents of the XML into single spaces. A missing
    // element reads as empty text, so the next line catches that as well as a blank one.
    wording[i] = QString::fromUtf8(node.child_value(kLanguages[i].tag)).simplified().toStdString();
    if (wording[i].empty()) throw std::runtime_error(Format("{0} lacks <{1}>", name, kLanguages[i].tag));
  }
  return name;
}

void AddPassages(TextSources& sources, const std::string& prefix, const pugi::xml_node& root) {
  for (const pugi::xml_node& passage : root.children("passage")) {
    AddPassage(sources, prefix + passage.attribute("id").value(), passage);
  }
}

void AddNotes(TextSources& sources, const pugi::xml_node& root) {
  // The shared passages come first, because the descriptions below may name only passages that are
  // already known.
  AddPassages(sources, "Notes/", root);
  for (const pugi::xml_node& note : root.children("note")) {
    const std::string value = note.attribute("value").value();
    const std::string year = note.attribute("year").value();
    const std::string key = Format("{0}-{1}", value, year);

    const std::string name = AddPassage(sources, "Notes/" + key, root.child("note-name"));
    // The name passage is a template read afresh for every note: {0} becomes the value and {1} the
    // year. The digits stay in the written text, and SpokenForm puts them into words.
    for (std::string& words : sources.passages[name]) words = Format(words, value, year);
    sources.texts[key + "/name"] = {name};

    // The attribute lists passage ids separated by spaces, in the order in which they are to be
    // read.
    std::istringstream description(note.attribute("description").value());
    for (std::string id; description >> id;) {
      if (!sources.passages.contains("Notes/" + id)) {
        throw std::runtime_error(Format("the note {0} names the unknown passage {1}", key, id));
      }
      sources.texts[key + "/description"].push_back("Notes/" + id);
    }
  }
}

void AddFeatures(TextSources& sources, const pugi::xml_node& root) {
  for (const pugi::xml_node& kind : root.children("kind")) {
    // One advice passage serves a whole kind: it is the text of the type and also the last
    // paragraph of each of its features' descriptions.
    const std::string advice =
        AddPassage(sources, Format("Signs/{0}Advice", kind.attribute("id").value()), kind.child("advice"));
    sources.texts[Format("type/{0}", kind.attribute("type").value())] = {advice};
    for (const pugi::xml_node& feature : kind.children("feature")) {
      const std::string id = feature.attribute("id").value();
      // The feature "Watermark" gets the text "Watermark/name" from the passage
      // "Signs/WatermarkName".
      sources.texts[id + "/name"] = {AddPassage(sources, "Signs/" + id + "Name", feature.child("name"))};
      sources.texts[id + "/description"] = {AddPassage(sources, "Signs/" + id, feature.child("description")),
                                            advice};
    }
  }
}

void AddNumbers(TextSources& sources, const pugi::xml_node& root) {
  for (const pugi::xml_node& number : root.children("number")) {
    // The key is a whole run of digits, so 2010 needs an entry of its own and is not put together
    // from smaller numbers.
    Wording& wording = sources.numbers[number.attribute("digits").value()];
    for (std::size_t i = 0; i < kLanguages.size(); ++i)
      wording[i] = number.attribute(kLanguages[i].tag).value();
  }
}

}  // namespace

TextSources ReadTextSources(const std::filesystem::path& folder) {
  TextSources sources;
  // The loaded document lasts until the end of the statement and its nodes no longer than that, so
  // the Add functions copy the strings they keep.
  AddPassages(sources, "", Load(folder / "announcements.xml").document_element());
  AddNotes(sources, Load(folder / "notes.xml").document_element());
  AddFeatures(sources, Load(folder / "features.xml").document_element());
  AddNumbers(sources, Load(folder / "numbers.xml").document_element());
  return sources;
}

std::string ClipPath(const std::string& passage, const Language& language) {
  return Format("Audio/{0}/{1}", language.code, passage);
}

}  // namespace valmora::packager
