/*
 * Splits a pack's text into levels without parsing them into game types. SplitSection fills either
 * `lines` or `document` with `levels`, or sets `error`; Count and At then hide which of the two
 * holds the levels. What At hands out are views and pointers, so the split, and for lines the text
 * too, must outlive them.
 */
#include "games/kit/model/section_reader.h"

#include "engine/base/strings.h"

namespace kit {

std::string_view LevelArrayName(PackFormat format) {
  switch (format) {
    case PackFormat::JsonList: return "list";
    case PackFormat::JsonChapter: return "levels";
    case PackFormat::JsonSection: return "Levels";
    case PackFormat::Lines:
    case PackFormat::Unknown: break;
  }
  return {};
}

int SectionSplit::Count() const {
  if (!error.empty()) return 0;
  if (levels != nullptr) return static_cast<int>(levels->size());
  return static_cast<int>(lines.size());
}

LevelSource SectionSplit::At(int index) const {
  LevelSource source;
  source.index = index;
  // An index out of range gives a source with an empty line and a null json, which ReadJsonLevel
  // refuses.
  if (index < 0 || index >= Count()) return source;
  if (levels != nullptr) {
    source.json = &(*levels)[static_cast<std::size_t>(index)];
  } else {
    source.line = lines[static_cast<std::size_t>(index)];
  }
  return source;
}

SectionSplit SplitSection(PackFormat format, std::string_view text) {
  SectionSplit split;
  if (format == PackFormat::Unknown) {
    split.error = "cannot be read: the games registry states no pack format for this game";
    return split;
  }
  if (format == PackFormat::Lines) {
    std::size_t start = 0;
    while (start <= text.size()) {
      std::size_t end = text.find_first_of("\r\n", start);
      if (end == std::string_view::npos) end = text.size();
      // Skipping empty pieces also absorbs the second half of "\r\n": "a\r\n\nb" gives "a" and
      // "b". A line of spaces is kept and counts as a level.
      if (end > start) split.lines.push_back(text.substr(start, end - start));
      start = end + 1;
    }
    return split;
  }
  // The last argument turns exceptions off; bad text comes back as a discarded value instead.
  split.document = nlohmann::json::parse(text, nullptr, false);
  if (split.document.is_discarded()) {
    split.document = nullptr;
    split.error = "not valid JSON";
    return split;
  }
  if (!split.document.is_object()) {
    split.error = "not a JSON object";
    return split;
  }
  const std::string_view member = LevelArrayName(format);
  // Members match without regard to case, as the games' JSON reader matches them.
  auto it = split.document.find(member);
  // An exact name wins. Otherwise the first key that matches without case is taken, and if that
  // one is no array the pack is refused without looking further.
  if (it == split.document.end()) {
    for (it = split.document.begin(); it != split.document.end(); ++it) {
      if (engine::EqualsIgnoreAsciiCase(it.key(), member)) break;
    }
  }
  if (it == split.document.end() || !it->is_array()) {
    split.error = "has no \"" + std::string(member) + "\" array";
    return split;
  }
  // Points into `document`, so the document must stay in place while levels are read; ReadSection
  // moves it out only after its loop.
  split.levels = &*it;
  return split;
}

}  // namespace kit
