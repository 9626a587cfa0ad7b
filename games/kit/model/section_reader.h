// A section's level pack read by its pack format: split into its levels, then each level parsed
// by the game's own function into a level or the reason it is refused. The refused levels keep
// their places, so a level's number is its position in the pack whatever its neighbours hold.
// The content packer counts packs with the same split, so a pack it accepts splits the same way
// at run time.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/core/json_codec.h"
#include "games/kit/model/pack_format.h"

namespace kit {

// One level of a pack before it is parsed: a text line (PackFormat::Lines, without its line
// end) or an element of the pack's level array (the JSON formats).
struct LevelSource {
  int index = 0;
  std::string_view line;
  const nlohmann::json* json = nullptr;
};

struct SectionSplit {
  // Set when the text is not in the format; then there are no levels.
  std::string error;
  // Lines: the non-empty lines. JSON formats: empty.
  std::vector<std::string_view> lines;
  // JSON formats: the whole pack and its level array ("list", "levels" or "Levels").
  nlohmann::json document;
  const nlohmann::json* levels = nullptr;

  int Count() const;
  LevelSource At(int index) const;
};

// The member that holds a JSON format's levels; empty for Lines and Unknown.
std::string_view LevelArrayName(PackFormat format);

// Splits `text`, which must outlive the result (lines point into it).
SectionSplit SplitSection(PackFormat format, std::string_view text);

template <class L>
struct Parsed {
  std::optional<L> level;
  // Why the level was refused; empty when it was read.
  std::string reason;

  static Parsed Refuse(std::string why) { return {std::nullopt, std::move(why)}; }
};

template <class L>
struct SectionRead {
  std::string error;                // the whole pack was refused
  std::vector<Parsed<L>> levels;    // one per level of the pack, in order
  nlohmann::json document;          // the JSON formats' whole pack (its other members)

  int Count() const { return static_cast<int>(levels.size()); }
  // The level at `index` when it was read; nullptr for a refused or missing one.
  const L* Get(int index) const {
    if (index < 0 || index >= Count()) return nullptr;
    const auto& p = levels[static_cast<std::size_t>(index)];
    return p.level ? &*p.level : nullptr;
  }
  // Why the level at `index` cannot be played; empty when it can.
  std::string Refusal(int index) const {
    if (!error.empty()) return error;
    if (levels.empty()) return "the section has no levels";
    if (index < 0 || index >= Count()) return "the section has no level " + std::to_string(index);
    return levels[static_cast<std::size_t>(index)].reason;
  }
};

// A level of a JSON pack read by its record's codec (the record's JsonFields), then checked by
// `refuse` (why the level cannot be played; empty when it can). A member of the wrong type
// throws JsonError, which ReadSection turns into the refusal.
template <class L>
Parsed<L> ReadJsonLevel(const LevelSource& source, const std::function<std::string(const L&)>& refuse) {
  if (source.json == nullptr) return Parsed<L>::Refuse("the level is not a JSON record");
  L level{};
  JsonCodec<L>::Read(*source.json, level);
  if (refuse) {
    if (std::string why = refuse(level); !why.empty()) return Parsed<L>::Refuse(std::move(why));
  }
  return {std::move(level), ""};
}

// Splits the pack and parses every level with `parse`. A parse function that throws refuses
// its level with the exception's text; it never escapes.
template <class L>
SectionRead<L> ReadSection(PackFormat format, std::string_view text,
                           const std::function<Parsed<L>(const LevelSource&)>& parse) {
  SectionRead<L> read;
  SectionSplit split = SplitSection(format, text);
  if (!split.error.empty()) {
    read.error = std::move(split.error);
    return read;
  }
  const int count = split.Count();
  read.levels.reserve(static_cast<std::size_t>(count));
  for (int i = 0; i < count; ++i) {
    Parsed<L> parsed;
    try {
      parsed = parse(split.At(i));
      if (!parsed.level && parsed.reason.empty()) parsed.reason = "the level does not parse";
    } catch (const std::exception& e) {
      parsed = Parsed<L>::Refuse(std::string("the level does not parse: ") + e.what());
    }
    read.levels.push_back(std::move(parsed));
  }
  read.document = std::move(split.document);
  return read;
}

}  // namespace kit
