/*
 * Packs the content folder into the asset files. Pack reads the catalogue, settings, launcher
 * configuration and version file, holds each catalogue section against its level source, and
 * merges the text tables of the games into the shared ones. Problems are gathered in one Result
 * that the helpers append to, so a single run reports many of them, and output starts only when no
 * error was recorded. The key and iv from the launcher configuration set up the codec that encodes
 * the level packs, so that file has to be read before packs can be written.
 */
#include "tools/packer/packer.h"

#include <fmt/format.h>
#include <google/protobuf/io/tokenizer.h>
#include <google/protobuf/text_format.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cctype>
#include <fstream>
#include <map>
#include <optional>
#include <set>
#include <sstream>

#include "data/proto/content.pb.h"
#include "data/proto/level_pack_codec.h"
#include "engine/base/strings.h"
#include "engine/base/utf8.h"
#include "games/kit/model/game_registry.h"
#include "games/kit/model/section_reader.h"

namespace packer {
namespace {

namespace fs = std::filesystem;

// Reads in binary mode, so line ends and byte counts arrive unchanged. A file that cannot be
// opened gives nullopt, an empty file an empty string; Pack needs that difference to tell a level
// source that is absent from one that is empty.
std::optional<std::string> ReadFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

// Writes only when the content differs, through a temporary file, so that an unchanged asset
// keeps its time stamp and a failed run never leaves half a file.
bool WriteIfChanged(const fs::path& path, std::string_view content, std::string& error) {
  if (auto old = ReadFile(path); old && *old == content) return true;
  std::error_code ec;
  // The error code is not looked at here: if the folder could not be made, opening the temporary
  // file in it fails and is reported below.
  fs::create_directories(path.parent_path(), ec);
  fs::path tmp = path;
  // The temporary file lies beside its target, so the rename stays within one folder and does not
  // have to cross file systems.
  tmp += ".tmp";
  {
    // The inner block closes the stream before the rename. Otherwise buffered bytes could still be
    // pending, and Windows may refuse to rename a file that is open.
    std::ofstream out(tmp, std::ios::binary | std::ios::trunc);
    out.write(content.data(), static_cast<std::streamsize>(content.size()));
    if (!out) {
      error = fmt::format("cannot write {}", tmp.string());
      return false;
    }
  }
  fs::rename(tmp, path, ec);
  if (ec) {
    error = fmt::format("cannot rename {} to {}: {}", tmp.string(), path.string(), ec.message());
    return false;
  }
  return true;
}

class CollectErrors : public google::protobuf::io::ErrorCollector {
 public:
  explicit CollectErrors(std::string file) : file_(std::move(file)) {}
  void AddError(int line, int column, const std::string& message) override {
    errors.push_back(fmt::format("{}:{}:{}: {}", file_, line + 1, column + 1, message));
  }
  void AddWarning(int line, int column, const std::string& message) override {
    warnings.push_back(fmt::format("{}:{}:{}: {}", file_, line + 1, column + 1, message));
  }
  std::vector<std::string> errors;
  std::vector<std::string> warnings;

 private:
  std::string file_;
};

// Parser warnings are passed on even when the parse succeeds. A false return comes with at least
// one entry in the errors, which Pack counts on when it decides whether to write.
bool ParseTextFormat(const fs::path& path, google::protobuf::Message& message, Result& result) {
  auto text = ReadFile(path);
  if (!text) {
    result.errors.push_back(fmt::format("{}: cannot read the file", path.string()));
    return false;
  }
  CollectErrors collector(path.string());
  google::protobuf::TextFormat::Parser parser;
  parser.RecordErrorsTo(&collector);
  bool parsed = parser.ParseFromString(*text, &message);
  result.warnings.insert(result.warnings.end(), collector.warnings.begin(), collector.warnings.end());
  if (!parsed) {
    // Covers a parse that failed without the collector hearing of it, so that the refusal still
    // names a file.
    if (collector.errors.empty()) {
      result.errors.push_back(fmt::format("{}: not valid text format", path.string()));
    }
    result.errors.insert(result.errors.end(), collector.errors.begin(), collector.errors.end());
  }
  return parsed;
}

// The part after the last slash: "packs/a" gives "a", and a text without a slash is returned
// whole. A text ending in a slash gives an empty name, which Pack refuses.
std::string FileNameOfUrl(const std::string& url) {
  auto slash = url.rfind('/');
  return slash == std::string::npos ? url : url.substr(slash + 1);
}

struct LauncherSecrets {
  std::string key;
  std::string iv;
};

// Fills `secrets` and `launcherText` only after every check has passed. It checks just that both
// entries are texts; whether they make a usable key is asked of the codec in Pack.
bool ReadLauncher(const fs::path& path, LauncherSecrets& secrets, std::string& launcherText,
                  Result& result) {
  auto text = ReadFile(path);
  if (!text) {
    result.errors.push_back(fmt::format("{}: cannot read the launcher configuration", path.string()));
    return false;
  }
  // With exceptions switched off, malformed JSON comes back as a discarded value instead of a
  // throw, and ends in the same error as JSON that is not an object.
  nlohmann::json json = nlohmann::json::parse(*text, nullptr, false);
  if (json.is_discarded() || !json.is_object()) {
    result.errors.push_back(fmt::format("{}: not a JSON object", path.string()));
    return false;
  }
  auto key = json.find("key");
  auto iv = json.find("iv");
  if (key == json.end() || !key->is_string() || iv == json.end() || !iv->is_string()) {
    result.errors.push_back(
        fmt::format("{}: the level-pack \"key\" and \"iv\" texts are missing", path.string()));
    return false;
  }
  secrets.key = key->get<std::string>();
  secrets.iv = iv->get<std::string>();
  // The source text is kept as it was read, not written anew from the parsed JSON, so the asset
  // keeps its other entries and its layout.
  launcherText = *text;
  return true;
}

}  // namespace

// Leaves `format` untouched when no game has the stored name, so the result must be tested before
// it is used.
bool FormatOfGame(std::string_view gameTypeName, PackFormat& format) {
  const games::GameInfo* game = games::FindByStoredName(gameTypeName);
  if (game == nullptr) return false;
  format = game->packFormat;
  return true;
}

// Returns -1 with the reason in `error` when the text cannot be split. Zero cannot serve as the
// failure mark, since it is a count that Pack accepts.
int CountLevels(PackFormat format, std::string_view text, std::string& error) {
  const kit::SectionSplit split = kit::SplitSection(format, text);
  if (!split.error.empty()) {
    error = split.error;
    return -1;
  }
  return split.Count();
}

namespace {

// The key of a table line: the text before its first TAB, for lines with two TABs (the
// others are skipped by the table reader, so they define nothing).
std::optional<std::string_view> TableKey(std::string_view line) {
  // "ok<TAB>OK<TAB>" has the key "ok", while "ok<TAB>OK" has only one TAB and gives nullopt. The
  // view points into the line, so AddTable copies it before storing it.
  const std::size_t tab = line.find('\t');
  if (tab == std::string_view::npos || line.find('\t', tab + 1) == std::string_view::npos) return std::nullopt;
  return line.substr(0, tab);
}

// Appends one source to a language table. `definedIn` has to be the same map for all sources of
// that table: it remembers which file first defined a key, so a repeat is found both within one
// file and across files. A repeated key is still appended, but the error it leaves keeps Pack from
// writing the table.
void AddTable(const fs::path& source, const std::string& text, std::map<std::string, std::string>& definedIn,
              std::string& merged, std::vector<std::string>& errors) {
  std::size_t start = 0;
  while (start < text.size()) {
    std::size_t end = text.find('\n', start);
    // A last line without a newline ends at the end of the text; `start` then becomes one past the
    // size and the loop stops.
    if (end == std::string::npos) end = text.size();
    std::string_view line(text.data() + start, end - start);
    // Lines of files with CRLF ends lose the CR for the key test only; the merged text keeps it.
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    if (auto key = TableKey(line)) {
      auto [it, fresh] = definedIn.emplace(std::string(*key), source.string());
      if (!fresh) errors.push_back(fmt::format("{}: the text key {} is defined in {} already", source.string(), *key, it->second));
    }
    start = end + 1;
  }
  // Without this newline, the last line of one source and the first line of the next would run
  // together into one.
  if (!merged.empty() && merged.back() != '\n') merged += '\n';
  merged += text;
}

}  // namespace

// Works in two passes: the files of localization/ decide which language tables exist, then each
// game's texts are appended to the table with the same file name. `keys` is shared by both passes,
// so a game cannot define again a key of the base table or of another game.
std::map<std::string, std::string> MergeTexts(const fs::path& contentDir, const fs::path& gamesDir,
                                              std::vector<std::string>& errors) {
  std::map<std::string, std::string> tables;
  std::map<std::string, std::map<std::string, std::string>> keys;
  const fs::path localization = contentDir / "localization";
  std::error_code ec;
  if (fs::is_directory(localization)) {
    // Needs no sorting, unlike the game sources: file names within one folder differ, so each file
    // starts a table of its own.
    for (const auto& entry : fs::directory_iterator(localization, ec)) {
      if (!entry.is_regular_file() || entry.path().extension() != ".txt") continue;
      const std::string name = entry.path().filename().string();
      auto text = ReadFile(entry.path());
      if (!text) {
        errors.push_back(fmt::format("{}: cannot read the file", entry.path().string()));
        continue;
      }
      AddTable(entry.path(), *text, keys[name], tables[name], errors);
    }
  }
  if (gamesDir.empty() || !fs::is_directory(gamesDir)) return tables;
  std::vector<fs::path> sources;
  for (const auto& group : fs::directory_iterator(gamesDir, ec)) {
    if (!group.is_directory()) continue;
    for (const auto& game : fs::directory_iterator(group.path(), ec)) {
      const fs::path texts = game.path() / "texts";
      if (!fs::is_directory(texts)) continue;
      for (const auto& file : fs::directory_iterator(texts, ec)) {
        if (file.is_regular_file() && file.path().extension() == ".txt") sources.push_back(file.path());
      }
    }
  }
  // Sorted, so the merged tables do not depend on the order the file system lists folders in.
  std::sort(sources.begin(), sources.end());
  for (const fs::path& source : sources) {
    const std::string name = source.filename().string();
    // Looks the table up instead of using operator[], which would create a table holding only one
    // game's texts for a language without a base file.
    auto table = tables.find(name);
    if (table == tables.end()) {
      errors.push_back(fmt::format("{}: no language table localization/{} to merge it into", source.string(), name));
      continue;
    }
    auto text = ReadFile(source);
    if (!text) {
      errors.push_back(fmt::format("{}: cannot read the file", source.string()));
      continue;
    }
    AddTable(source, *text, keys[name], table->second, errors);
  }
  return tables;
}

// The checks record their errors and carry on rather than return, and what depends on the
// catalogue is skipped if it did not parse. `ok` is set only at the very end, after all writes.
Result Pack(const Options& options) {
  Result result;
  const fs::path& in = options.contentDir;

  pb::ResponseGames catalogue;
  pb::ServerData settings;
  bool haveCatalogue = ParseTextFormat(in / "catalogue.txtpb", catalogue, result);
  bool haveSettings = ParseTextFormat(in / "settings.txtpb", settings, result);

  LauncherSecrets secrets;
  std::string launcherText;
  bool haveLauncher = ReadLauncher(in / "launcher.json", secrets, launcherText, result);
  // Stays empty when the launcher configuration was refused; the return before the writing part
  // keeps it from being used in that case.
  std::optional<LevelPackCodec> codec;
  if (haveLauncher) {
    codec.emplace(secrets.key, secrets.iv);
    if (!codec->IsValid()) {
      result.errors.push_back(fmt::format("{}: {}", (in / "launcher.json").string(),
                                          codec->ConfigError()));
    }
  }

  // The version file must agree with the catalogue, or the start-up check would compare the
  // cached catalogue against a number the built-in one does not carry.
  std::string versionText;
  if (auto text = ReadFile(in / "configversion.txt")) {
    versionText = *text;
    // Drops the final newline an editor leaves, which would otherwise make the end-of-text test
    // below fail and would be copied into the asset.
    while (!versionText.empty() && std::isspace(static_cast<unsigned char>(versionText.back()))) {
      versionText.pop_back();
    }
    int gameVersion = 0;
    int settingsVersion = 0;
    char bar = 0;
    std::istringstream s(versionText);
    // Reading "12|3" takes 12, the bar and 3 and reaches the end of the text. "12|3x" stops before
    // the x, so the end is not reached and the text is refused.
    if (!(s >> gameVersion >> bar >> settingsVersion) || bar != '|' || !s.eof()) {
      result.errors.push_back(fmt::format(
          "{}: expected \"<catalogue version>|<settings version>\", found \"{}\"",
          (in / "configversion.txt").string(), versionText));
    } else if (haveCatalogue && gameVersion != catalogue.version()) {
      result.errors.push_back(fmt::format(
          "{}: catalogue version {} differs from the catalogue's Version {}",
          (in / "configversion.txt").string(), gameVersion, catalogue.version()));
    }
  } else {
    result.errors.push_back(fmt::format("{}: cannot read the file", (in / "configversion.txt").string()));
  }

  // Packs to write, by file name; two sections may share one pack only if they agree on it.
  std::map<std::string, std::string> packs;
  // Names of the level files that a section refers to; what is left in levels/ beyond these gets a
  // warning further down.
  std::set<std::string> usedSources;
  if (haveCatalogue) {
    std::set<std::string> games;
    for (const auto& game : catalogue.games()) {
      const std::string& type = game.gametype();
      PackFormat format{};
      if (!FormatOfGame(type, format)) {
        result.errors.push_back(fmt::format("catalogue: game \"{}\" is no game type", type));
        continue;
      }
      if (!games.insert(type).second) {
        result.errors.push_back(fmt::format("catalogue: game {} is listed twice", type));
        continue;
      }
      std::set<int> ids;
      for (const auto& section : game.sections()) {
        std::string where = fmt::format("catalogue: {} section {}", type, section.id());
        if (!ids.insert(section.id()).second) {
          result.errors.push_back(fmt::format("{}: duplicate section id", where));
          continue;
        }
        if (section.names().find("en") == section.names().end()) {
          result.warnings.push_back(fmt::format("{}: has no \"en\" name", where));
        }
        std::string file = FileNameOfUrl(section.url());
        if (file.empty()) {
          result.errors.push_back(fmt::format("{}: has no Url file name", where));
          continue;
        }
        fs::path jsonSource = in / "levels" / (file + ".json");
        fs::path textSource = in / "levels" / (file + ".txt");
        auto jsonText = ReadFile(jsonSource);
        auto plainText = ReadFile(textSource);
        if (jsonText && plainText) {
          result.errors.push_back(fmt::format("{}: both {} and {} exist", where,
                                              jsonSource.string(), textSource.string()));
          continue;
        }
        // `source` and `text` follow the same test and must stay in step. When neither file exists
        // both refer to the .txt variant, with `text` empty; the path then serves no message, and
        // the level count stays 0.
        const fs::path& source = jsonText ? jsonSource : textSource;
        std::optional<std::string>& text = jsonText ? jsonText : plainText;
        int levels = 0;
        if (text) {
          // Marked before the content is checked, so a broken file is reported for its error and
          // not also as unused.
          usedSources.insert(source.filename().string());
          if (!engine::utf8::IsValid(*text) || text->find('\0') != std::string::npos) {
            result.errors.push_back(
                fmt::format("{}: {} is not UTF-8 text without NULs", where, source.string()));
            continue;
          }
          std::string error;
          levels = CountLevels(format, *text, error);
          if (levels < 0) {
            result.errors.push_back(fmt::format("{}: {} {}", where, source.string(), error));
            continue;
          }
        }
        // A section with Count 20 whose source holds 18 levels is refused. A section without a
        // source counts as 0 levels, so it passes only with Count 0.
        if (levels != section.count()) {
          result.errors.push_back(fmt::format(
              "{}: Count is {} but its pack {} holds {} levels", where, section.count(),
              text ? source.string() : "(none: no levels/" + file + ".json or .txt)", levels));
          continue;
        }
        // The text is moved out last, after its final use. When a second section names the same
        // file, emplace keeps the first entry; both have been counted against the same source by
        // then. Packs with no levels are left out, so no file is written for them.
        if (text && levels > 0) packs.emplace(file, std::move(*text));
      }
    }
  }
  if (fs::is_directory(in / "levels")) {
    for (const auto& entry : fs::directory_iterator(in / "levels")) {
      std::string name = entry.path().filename().string();
      if (entry.is_regular_file() && !usedSources.count(name)) {
        result.warnings.push_back(
            fmt::format("{}: no catalogue section uses this file", entry.path().string()));
      }
    }
  }

  // Has to run before the test below, because its errors must also stop the writing.
  const std::map<std::string, std::string> tables = MergeTexts(in, options.gamesDir, result.errors);

  // Nothing is written before this point. Past it, the codec is set and valid, since a missing
  // launcher configuration and an invalid key each lead to the return.
  if (!haveCatalogue || !haveSettings || !haveLauncher || !result.errors.empty()) {
    return result;
  }

  const fs::path& out = options.outDir;
  std::string error;
  // Copies the reason of a failed write into the result. Each caller returns at once on false,
  // which leaves `ok` unset.
  auto write = [&](const fs::path& path, std::string_view content) {
    if (!WriteIfChanged(path, content, error)) {
      result.errors.push_back(error);
      return false;
    }
    return true;
  };
  std::string bytes;
  if (!catalogue.SerializeToString(&bytes) || !write(out / "pb_game.bytes", bytes)) return result;
  if (!settings.SerializeToString(&bytes) || !write(out / "pb_data.bytes", bytes)) return result;
  if (!write(out / "configversion.bytes", versionText)) return result;
  if (!write(out / "launcher.json", launcherText)) return result;

  // The packs come out of the map in name order, so the list is the same from run to run. Each
  // name is followed by a bar, the last one too: packs a and b give "a|b|".
  std::string sectionList;
  for (const auto& [file, text] : packs) {
    if (!write(out / "leveldata" / (file + ".bytes"), codec->Encode(text))) return result;
    sectionList += file + "|";
    // Also counts packs whose file was already up to date, since WriteIfChanged reports success
    // for those.
    ++result.packsWritten;
  }
  if (!write(out / "sections.bytes", sectionList)) return result;
  for (const auto& [name, text] : tables) {
    if (!write(out / "localization" / "bytes" / name, text)) return result;
  }

  // Packs of sections that no longer exist would still be found by the content store.
  std::error_code ec;
  // Comes after all the writes, so a run that fails to write one of its files removes no old pack.
  if (fs::is_directory(out / "leveldata")) {
    for (const auto& entry : fs::directory_iterator(out / "leveldata", ec)) {
      std::string stem = entry.path().stem().string();
      if (entry.path().extension() == ".bytes" && !packs.count(stem)) fs::remove(entry.path(), ec);
    }
  }
  result.ok = true;
  return result;
}

}  // namespace packer
