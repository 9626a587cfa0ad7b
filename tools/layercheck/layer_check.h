// The layer check: holds every #include of the tree and every library's links to the layer
// table of cmake/CogmereLayers.cmake.
//
// Its input is the file the build writes (build/layers.txt): the table's rows, then one line
// per folder that holds targets, naming the folders it links:
//   layer <N> <uses up to, 0 for no limit> <apart or -> <folder pattern>... [also <folder>...]
//   module <folder> <code or group> <linked folder or lib:imported target>...
//   model <folder pattern>... uses <folder>... system <include prefix>... libs <imported target>...
//   mirror <folder> <folder pattern>
// A group folder only links its subfolders; a folder that links a group links all of them.
//
// What it refuses, each with the file and line to mend:
// - a folder with code that no row of the table names;
// - a link (in the folder's CMakeLists.txt) to a folder of a higher layer, of a layer beyond
//   the row's USES_UP_TO, or of the same APART row;
// - an #include "..." of a header of another folder that is above, beyond the row's limit, of
//   the same APART row, or that the folder does not link (directly or through what it links);
// - an #include "..." spelled from the including file's folder instead of the repository root;
// - in a folder of a model row: a link, direct or not, to a folder outside the row's `uses`, a
//   direct link to an imported target outside its `libs`, an #include "..." of a folder outside
//   its `uses`, and an #include <...> that is neither a standard header (a name without '/' or
//   '.') nor under one of its `system` prefixes;
// - in a mirror folder (tests/, bench/), which holds no layer of its own: a file below
//   <folder>/<unit of the pattern> (tests/games/pipe/plumber/...) that includes a header of
//   another unit of the pattern (another game), and any other file that includes headers of two.
#pragma once

#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace layercheck {

struct Row {
  int layer = 0;
  int usesUpTo = 0;  // 0: any layer below
  bool apart = false;
  std::vector<std::string> patterns;
  // Folders above the limit that the row may use all the same.
  std::vector<std::string> also;
};

struct Module {
  std::string folder;
  bool group = false;
  std::vector<std::string> links;
};

// What the engine-free folders (the games' models, the level tools) may use.
struct ModelRule {
  std::vector<std::string> patterns;
  std::vector<std::string> uses;    // folders, each with what lies below it
  std::vector<std::string> system;  // prefixes of <...> includes besides the standard headers
  std::vector<std::string> libs;    // imported targets
};

// A folder of tests or benchmarks whose files mirror the units of `pattern`.
struct Mirror {
  std::string folder;
  std::string pattern;
};

struct Table {
  std::vector<Row> rows;
  std::map<std::string, Module> modules;  // by folder
  std::vector<ModelRule> models;
  std::vector<Mirror> mirrors;
};

// Reads the text of layers.txt; malformed lines are added to `errors`.
Table ParseTable(std::string_view text, std::vector<std::string>& errors);

// The row that names `folder`, or nullptr. Among the rows whose pattern covers the folder, the
// pattern with the most named (not `*`) folder names wins, then the longer pattern.
const Row* RowOf(const Table& table, std::string_view folder);

// Why the folder `from` may not use the folder `to` by the rows alone (whether it links `to`
// aside), or empty when it may. Folders that no row names are not refused here.
std::string Refusal(const Table& table, const std::string& from, const std::string& to);

// Every finding for the tree at `root`, one line each ("path:line: what"), in a stable order.
std::vector<std::string> Check(const std::filesystem::path& root, const Table& table);

}  // namespace layercheck
