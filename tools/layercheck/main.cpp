// layercheck --root SOURCE_FOLDER --table BUILD/layers.txt
// Prints every include and link that goes against the layer table; exits 1 when there is one.
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>

#include "tools/layercheck/layer_check.h"

int main(int argc, char** argv) {
  std::string root;
  std::string tablePath;
  // Arguments are read as pairs of flag and value. An unknown flag is passed over together with
  // its value, and a flag at the very end without a value is not looked at; a root or table
  // missing for that reason is caught by the test after the loop.
  for (int i = 1; i + 1 < argc; i += 2) {
    std::string flag = argv[i];
    if (flag == "--root") {
      root = argv[i + 1];
    } else if (flag == "--table") {
      tablePath = argv[i + 1];
    }
  }
  if (root.empty() || tablePath.empty()) {
    std::fputs("usage: layercheck --root SOURCE_FOLDER --table BUILD/layers.txt\n", stderr);
    return 2;
  }
  std::ifstream in(tablePath);
  if (!in) {
    std::fprintf(stderr, "layercheck: cannot read %s\n", tablePath.c_str());
    return 2;
  }
  std::stringstream text;
  text << in.rdbuf();
  std::vector<std::string> errors;
  layercheck::Table table = layercheck::ParseTable(text.str(), errors);
  // Every malformed line is printed before giving up, so one run shows them all. Check never sees
  // a table with such lines: exit code 2 means the tree was not checked, 1 that it was and has
  // findings.
  for (const std::string& error : errors) std::fprintf(stderr, "%s: %s\n", tablePath.c_str(), error.c_str());
  if (!errors.empty()) return 2;
  const std::vector<std::string> findings = layercheck::Check(root, table);
  for (const std::string& finding : findings) std::printf("%s\n", finding.c_str());
  if (!findings.empty()) {
    std::printf("layercheck: %zu uses against the layer table (cmake/CogmereLayers.cmake)\n", findings.size());
    return 1;
  }
  std::printf("layercheck: %zu folders follow the layer table\n", table.modules.size());
  return 0;
}
