/*
 * Reads a layer table from text and checks a source tree against it, giving each broken rule as
 * one line of text. ParseTable fills the table's rows, model rules, mirrors and modules, and Check
 * walks them in four passes: links against layers, links of engine-free folders, includes, and
 * tests that mirror a unit. Match picks the row of a folder, and RowOf, UnitOf and Refusal all
 * build on it, so links and includes are judged by the same rules. An empty text from Refusal
 * means the use is allowed. Rows are compared by address, so the row pointers compared must come
 * from one unchanged table.
 */
#include "tools/layercheck/layer_check.h"

#include <fmt/format.h>

#include <algorithm>
#include <fstream>
#include <regex>
#include <sstream>

namespace layercheck {
namespace {

namespace fs = std::filesystem;

// Splits on any white space, so tabs, repeated blanks and a carriage return at the end of a line
// leave no trace, and a blank line gives no words.
std::vector<std::string> Words(std::string_view line) {
  std::vector<std::string> words;
  std::istringstream in{std::string(line)};
  std::string word;
  while (in >> word) words.push_back(word);
  return words;
}

// The parts are views into `path`, so its text must outlive them. Empty parts are dropped:
// "games//kit/" gives "games" and "kit".
std::vector<std::string_view> Segments(std::string_view path) {
  std::vector<std::string_view> parts;
  while (!path.empty()) {
    size_t slash = path.find('/');
    std::string_view part = path.substr(0, slash);
    if (!part.empty()) parts.push_back(part);
    // Without this exit the loop would never end: npos + 1 wraps round to 0, and nothing would be
    // removed from the path.
    if (slash == std::string_view::npos) break;
    path.remove_prefix(slash + 1);
  }
  return parts;
}

// True when `folder` is `prefix` or lies below it.
bool Within(std::string_view folder, std::string_view prefix) {
  if (folder.size() < prefix.size() || folder.substr(0, prefix.size()) != prefix) return false;
  // The character after the prefix must be a slash, so "games/kitchen" is not taken to lie in
  // "games/kit".
  return folder.size() == prefix.size() || folder[prefix.size()] == '/';
}

bool ParseInt(const std::string& text, int& value) {
  try {
    size_t used = 0;
    value = std::stoi(text, &used);
    // stoi stops at the first character that is not a digit and would read "3x" as 3; here 1
    // character used out of 2 makes it a failure. Text with no number, or one too large, throws
    // and also gives false.
    return used == text.size();
  } catch (const std::exception&) {
    return false;
  }
}

// The deepest code folder of the table that `path` lies in; empty when none does.
std::string OwnerOf(const Table& table, std::string_view path) {
  std::string best;
  for (const auto& [folder, module] : table.modules) {
    // All folders that hold the path are prefixes of it, so the longest is the deepest:
    // games/g1/model/m.h belongs to games/g1/model and not to games/g1.
    if (!module.group && Within(path, folder) && folder.size() > best.size()) best = folder;
  }
  return best;
}

// The code folders that `folder` links, through groups and transitively.
std::set<std::string> Reach(const Table& table, const std::string& folder) {
  std::set<std::string> seen;
  std::vector<std::string> todo{folder};
  while (!todo.empty()) {
    std::string next = todo.back();
    todo.pop_back();
    auto it = table.modules.find(next);
    if (it == table.modules.end()) continue;
    for (const std::string& link : it->second.links) {
      // A name is queued only the first time it is seen, so links that form a circle still come to
      // an end.
      if (seen.insert(link).second) todo.push_back(link);
    }
  }
  std::set<std::string> code;
  for (const std::string& f : seen) {
    auto it = table.modules.find(f);
    // `seen` also holds groups, "lib:" entries and, when links form a circle, the folder itself;
    // only other code folders of the table are kept.
    if (it != table.modules.end() && !it->second.group && f != folder) code.insert(f);
  }
  return code;
}

// The code folders that `folder` links itself, looking through groups only.
std::set<std::string> DirectLinks(const Table& table, const std::string& folder) {
  std::set<std::string> direct;
  std::set<std::string> seenGroups;
  std::vector<std::string> todo;
  auto it = table.modules.find(folder);
  if (it != table.modules.end()) todo = it->second.links;
  while (!todo.empty()) {
    std::string next = todo.back();
    todo.pop_back();
    auto used = table.modules.find(next);
    if (used == table.modules.end()) continue;
    // Only groups are opened up. If a folder links a group holding b, and b links c, the result
    // has b but not c, while Reach gives both.
    if (used->second.group) {
      if (seenGroups.insert(next).second) {
        todo.insert(todo.end(), used->second.links.begin(), used->second.links.end());
      }
    } else if (next != folder) {
      direct.insert(next);
    }
  }
  return direct;
}

// The row that names a folder, and how many of the folder's names its pattern covers.
struct RowMatch {
  // Points into the table's rows; null when no pattern covers the folder.
  const Row* row = nullptr;
  size_t segments = 0;
};

RowMatch Match(const Table& table, std::string_view folder) {
  const std::vector<std::string_view> parts = Segments(folder);
  RowMatch best;
  // Lower than any real rank, so a pattern made only of "*", which names 0 folders, can still win
  // when nothing else matches.
  std::pair<int, size_t> bestRank{-1, 0};
  for (const Row& row : table.rows) {
    for (const std::string& pattern : row.patterns) {
      const std::vector<std::string_view> want = Segments(pattern);
      if (want.size() > parts.size()) continue;
      int named = 0;
      bool match = true;
      for (size_t i = 0; i < want.size() && match; ++i) {
        if (want[i] == "*") continue;
        match = want[i] == parts[i];
        ++named;
      }
      if (!match) continue;
      std::pair<int, size_t> rank{named, pattern.size()};
      if (rank > bestRank) {
        bestRank = rank;
        best.row = &row;
        best.segments = want.size();
      }
    }
  }
  return best;
}

// The folder that a row names and that `folder` is in or below (games/pipe/plumber for
// games/pipe/plumber/model under games/*/*): folders of one unit are one part of the program.
std::string UnitOf(const Table& table, std::string_view folder) {
  const RowMatch match = Match(table, folder);
  std::vector<std::string_view> parts = Segments(folder);
  std::string unit;
  for (size_t i = 0; i < match.segments && i < parts.size(); ++i) {
    if (i) unit += '/';
    unit += parts[i];
  }
  return unit;
}

// The part of `folder` that `pattern` covers ("games/a/b" of "games/a/b/model" for
// "games/*/*"); empty when the pattern does not cover the folder.
std::string CoveredBy(std::string_view pattern, std::string_view folder) {
  const std::vector<std::string_view> want = Segments(pattern);
  const std::vector<std::string_view> parts = Segments(folder);
  // An empty result is how the callers learn that there is no cover, so nothing is returned for a
  // partial match either.
  if (want.size() > parts.size()) return {};
  std::string covered;
  for (size_t i = 0; i < want.size(); ++i) {
    if (want[i] != "*" && want[i] != parts[i]) return {};
    if (i) covered += '/';
    covered += parts[i];
  }
  return covered;
}

// The first rule in table order wins, not the most exact one as in Match, so the order of model
// lines matters where their patterns overlap.
const ModelRule* ModelRuleOf(const Table& table, std::string_view folder) {
  for (const ModelRule& rule : table.models) {
    for (const std::string& pattern : rule.patterns) {
      if (!CoveredBy(pattern, folder).empty()) return &rule;
    }
  }
  return nullptr;
}

bool ModelMayUse(const ModelRule& rule, std::string_view owner, std::string_view used) {
  // A folder may use itself and what lies below it, but not its parent: games/g1/model gets no
  // leave here to use games/g1.
  if (Within(used, owner)) return true;
  for (const std::string& allowed : rule.uses) {
    if (!CoveredBy(allowed, used).empty()) return true;
  }
  return false;
}

std::string List(const std::vector<std::string>& items) {
  std::string text;
  for (const std::string& item : items) text += (text.empty() ? "" : " ") + item;
  return text.empty() ? "nothing" : text;
}

}  // namespace

std::string Refusal(const Table& table, const std::string& from, const std::string& to) {
  const Row* own = RowOf(table, from);
  const Row* used = RowOf(table, to);
  if (own == nullptr || used == nullptr) return {};
  // Comes before the other tests so that the folders of one unit, such as games/g1 and
  // games/g1/model, may use each other even in an apart row.
  if (UnitOf(table, from) == UnitOf(table, to)) return {};
  // The `also` list is not asked here: it lifts the limit below, but never lets a folder use a
  // higher layer.
  if (used->layer > own->layer) {
    return fmt::format("{} is at layer {}, above {} at layer {}", to, used->layer, from, own->layer);
  }
  const bool alsoUsed = std::any_of(own->also.begin(), own->also.end(),
                                    [&](const std::string& folder) { return Within(to, folder); });
  // A limit of 0 means none. With layer 4 and limit 2, a folder at layer 3 is refused though it is
  // lower, unless `also` holds it. The folder's own row is left to the apart test.
  if (own->usesUpTo > 0 && used->layer > own->usesUpTo && used != own && !alsoUsed) {
    return fmt::format("{} is at layer {}, and {} may use layers up to {} only", to, used->layer,
                       from, own->usesUpTo);
  }
  if (own->apart && used == own) {
    return fmt::format("{} and {} are apart in layer {} and may not use each other", from, to,
                       own->layer);
  }
  return {};
}

namespace {

bool IsSource(const fs::path& path) {
  static const std::set<std::string> kExtensions{".h", ".hpp", ".cpp", ".cc", ".inc"};
  // The match is exact and minds case, so files with other extensions are never opened.
  return kExtensions.count(path.extension().string()) > 0;
}

// The source files in and below `dir`, in a stable order.
std::vector<fs::path> SourcesBelow(const fs::path& dir) {
  std::vector<fs::path> files;
  std::error_code error;
  // The error code keeps an unreadable folder from throwing; the walk ends there and the files
  // found so far are still checked.
  for (auto it = fs::recursive_directory_iterator(dir, error); !error && it != fs::recursive_directory_iterator();
       it.increment(error)) {
    if (it->is_regular_file() && IsSource(it->path())) files.push_back(it->path());
  }
  // A directory is listed in no fixed order, and the findings follow the order of this list.
  std::sort(files.begin(), files.end());
  return files;
}

}  // namespace

Table ParseTable(std::string_view text, std::vector<std::string>& errors) {
  Table table;
  std::istringstream in{std::string(text)};
  std::string line;
  int number = 0;
  while (std::getline(in, line)) {
    ++number;
    std::vector<std::string> words = Words(line);
    if (words.empty()) continue;
    if (words[0] == "layer" && words.size() >= 5) {
      Row row;
      if (!ParseInt(words[1], row.layer) || !ParseInt(words[2], row.usesUpTo) ||
          (words[3] != "apart" && words[3] != "-")) {
        errors.push_back(fmt::format("line {}: not a layer row: {}", number, line));
        continue;
      }
      row.apart = words[3] == "apart";
      // Without the word "also" this is the end of the line, and all the words from the fifth on
      // become patterns.
      auto also = std::find(words.begin() + 4, words.end(), "also");
      row.patterns.assign(words.begin() + 4, also);
      if (also != words.end()) row.also.assign(also + 1, words.end());
      table.rows.push_back(std::move(row));
    } else if (words[0] == "model" && words.size() >= 2) {
      ModelRule rule;
      // The list that plain words go to. It starts with the patterns and changes at each keyword,
      // so the keywords may come in any order.
      std::vector<std::string>* into = &rule.patterns;
      for (size_t i = 1; i < words.size(); ++i) {
        if (words[i] == "uses") {
          into = &rule.uses;
        } else if (words[i] == "system") {
          into = &rule.system;
        } else if (words[i] == "libs") {
          into = &rule.libs;
        } else {
          into->push_back(words[i]);
        }
      }
      if (rule.patterns.empty()) {
        errors.push_back(fmt::format("line {}: a model row names no folders: {}", number, line));
        continue;
      }
      table.models.push_back(std::move(rule));
    } else if (words[0] == "mirror" && words.size() == 3) {
      table.mirrors.push_back({words[1], words[2]});
    } else if (words[0] == "module" && words.size() >= 3 && (words[2] == "code" || words[2] == "group")) {
      Module module{words[1], words[2] == "group", {words.begin() + 3, words.end()}};
      // A folder named on two module lines keeps only the later one.
      table.modules[module.folder] = std::move(module);
    } else {
      errors.push_back(fmt::format("line {}: not a layer, model or mirror row nor a module: {}", number, line));
    }
  }
  return table;
}

const Row* RowOf(const Table& table, std::string_view folder) { return Match(table, folder).row; }

std::vector<std::string> Check(const fs::path& root, const Table& table) {
  std::vector<std::string> findings;
  // Includes are found line by line without preprocessing: one inside an inactive #if still
  // counts, and one behind // does not, as only white space may stand before the #.
  static const std::regex kInclude(R"re(^\s*#\s*include\s*"([^"]+)")re");
  static const std::regex kSystemInclude(R"re(^\s*#\s*include\s*<([^>]+)>)re");

  for (const auto& [folder, module] : table.modules) {
    if (module.group) continue;
    const std::string cmake = folder + "/CMakeLists.txt";
    if (RowOf(table, folder) == nullptr) {
      findings.push_back(fmt::format("{}: the folder {} has no row in the layer table "
                                     "(cmake/CogmereLayers.cmake)", cmake, folder));
      continue;
    }
    // Only the folder's own links are judged, so a bad link is reported where it is made and not
    // again for every folder that reaches it.
    for (const std::string& used : DirectLinks(table, folder)) {
      if (RowOf(table, used) == nullptr) continue;  // reported as a folder of its own
      std::string why = Refusal(table, folder, used);
      if (!why.empty()) findings.push_back(fmt::format("{}: links {}: {}", cmake, used, why));
    }
  }

  for (const auto& [folder, module] : table.modules) {
    const ModelRule* rule = module.group ? nullptr : ModelRuleOf(table, folder);
    if (rule == nullptr) continue;
    const std::string cmake = folder + "/CMakeLists.txt";
    // Here the whole reach counts, since an engine-free folder must not get at the engine through
    // another folder's links either.
    for (const std::string& used : Reach(table, folder)) {
      if (!ModelMayUse(*rule, folder, used)) {
        findings.push_back(fmt::format("{}: links {}: an engine-free folder may use only {}", cmake, used, List(rule->uses)));
      }
    }
    for (const std::string& link : module.links) {
      // Libraries stand among the links as "lib:SDL2", which are not modules and so never appear
      // in Reach.
      if (link.rfind("lib:", 0) != 0) continue;
      const std::string lib = link.substr(4);
      if (std::find(rule->libs.begin(), rule->libs.end(), lib) == rule->libs.end()) {
        findings.push_back(fmt::format("{}: links {}: an engine-free folder may link only {}", cmake, lib, List(rule->libs)));
      }
    }
  }

  for (const auto& [folder, module] : table.modules) {
    if (module.group || RowOf(table, folder) == nullptr) continue;
    const ModelRule* rule = ModelRuleOf(table, folder);
    const fs::path dir = root / folder;
    std::error_code error;
    if (!fs::is_directory(dir, error)) continue;
    const std::set<std::string> reach = Reach(table, folder);
    for (const fs::path& file : SourcesBelow(dir)) {
      const std::string path = fs::relative(file, root).generic_string();
      if (OwnerOf(table, path) != folder) continue;  // a folder of its own below this one
      std::ifstream in(file);
      std::string line;
      int number = 0;
      while (std::getline(in, line)) {
        ++number;
        std::smatch match;
        // Angle includes matter only to engine-free folders; for others the line falls through and
        // fails the quoted pattern below.
        if (rule != nullptr && std::regex_search(line, match, kSystemInclude)) {
          const std::string header = match[1].str();
          // A name without slash or dot, such as <vector>, counts as standard. <math.h> has a dot
          // and passes only if the rule's system list has a prefix for it.
          const bool standard = header.find_first_of("/.") == std::string::npos;
          const bool listed = std::any_of(rule->system.begin(), rule->system.end(),
                                          [&](const std::string& prefix) { return header.rfind(prefix, 0) == 0; });
          if (!standard && !listed) {
            findings.push_back(fmt::format("{}:{}: includes <{}>: an engine-free folder may include only the "
                                           "standard library and {}", path, number, header, List(rule->system)));
          }
          continue;
        }
        if (!std::regex_search(line, match, kInclude)) continue;
        const std::string header = match[1].str();
        // A header found beside the file but not from the root hides which folder it is in.
        if (!fs::exists(root / header, error) && fs::exists(file.parent_path() / header, error)) {
          const std::string spelled = fs::relative(file.parent_path() / header, root).lexically_normal().generic_string();
          findings.push_back(fmt::format("{}:{}: includes \"{}\": spell it from the repository root (\"{}\")",
                                         path, number, header, spelled));
          continue;
        }
        // The header is read as a path from the root. One that no code folder of the table owns,
        // such as an outside library's, is passed over.
        const std::string used = OwnerOf(table, header);
        if (used.empty() || used == folder || RowOf(table, used) == nullptr) continue;
        // There is no `continue` after this finding, so the same include can also be reported for
        // its layer or its missing link.
        if (rule != nullptr && !ModelMayUse(*rule, folder, used)) {
          findings.push_back(fmt::format("{}:{}: includes \"{}\": an engine-free folder may use only {}", path, number,
                                         header, List(rule->uses)));
        }
        std::string why = Refusal(table, folder, used);
        // A missing link is named only when the layers allow the use. A link through other folders
        // is enough, as `reach` is transitive.
        if (why.empty() && reach.count(used) == 0) {
          why = fmt::format("{} does not link {}", folder, used);
        }
        if (!why.empty()) {
          findings.push_back(fmt::format("{}:{}: includes \"{}\": {}", path, number, header, why));
        }
      }
    }
  }
  for (const Mirror& mirror : table.mirrors) {
    const fs::path dir = root / mirror.folder;
    std::error_code error;
    if (!fs::is_directory(dir, error)) continue;
    for (const fs::path& file : SourcesBelow(dir)) {
      const std::string path = fs::relative(file, root).generic_string();
      // tests/games/pipe/plumber/play/x.cpp mirrors the unit games/pipe/plumber.
      const std::string below = path.substr(std::min(path.size(), mirror.folder.size() + 1));
      // Units with a row of their own (games/kit under games/*/*) are not units of the pattern.
      const Row* patternRow = RowOf(table, mirror.pattern);
      const auto unitOf = [&](const std::string& folder) {
        std::string unit = CoveredBy(mirror.pattern, folder);
        return !unit.empty() && RowOf(table, unit) == patternRow ? unit : std::string();
      };
      // The file name is cut off first, or it could fill a "*" of the pattern and pass for a unit.
      const std::string own = unitOf(fs::path(below).parent_path().generic_string());
      std::ifstream in(file);
      std::string line;
      int number = 0;
      std::string first;
      while (std::getline(in, line)) {
        ++number;
        std::smatch match;
        if (!std::regex_search(line, match, kInclude)) continue;
        const std::string header = match[1].str();
        const std::string unit = unitOf(fs::path(header).parent_path().generic_string());
        if (unit.empty()) continue;
        if (!own.empty() && unit != own) {
          findings.push_back(fmt::format("{}:{}: includes \"{}\": a test of {} may not use {}", path, number, header,
                                         own, unit));
        } else if (own.empty() && !first.empty() && unit != first) {
          findings.push_back(fmt::format("{}:{}: includes \"{}\": the file uses {} already and may not use {} too",
                                         path, number, header, first, unit));
        } else if (own.empty()) {
          // A test outside any unit is bound to the first unit it includes. Later includes of
          // another unit are reported and leave `first` as it is.
          first = unit;
        }
      }
    }
  }
  return findings;
}

}  // namespace layercheck
