// fill_levelgen: makes one section of fill levels from a seed and writes them as level lines.
//
//   fill_levelgen --section N --count C --seed S --out FILE
//
// Section 1 opens with a plain board for the guide; blocked cells come from section 1, cross
// cells from section 2, hole pairs from section 3. Every level is read back through the game's
// reader before it is written, and the file is written through a temporary file and a rename.
// Exits with 1 when the section could not be made, writing nothing.
#include <cstdio>
#include <fstream>
#include <string>
#include <string_view>
#include <system_error>
#include <filesystem>

#include "games/pathdraw/fill/model/fill_generator.h"

namespace {

int Usage() {
  std::fprintf(stderr, "usage: fill_levelgen --section N --count C --seed S --out FILE\n");
  return 2;
}

bool ReadNumber(const char* text, long long& value) {
  try {
    std::size_t used = 0;
    value = std::stoll(text, &used);
    return used == std::string_view(text).size();
  } catch (...) {
    return false;
  }
}

}  // namespace

int main(int argc, char** argv) {
  long long section = 0, count = 30, seed = 1;
  std::string out;
  for (int i = 1; i + 1 < argc; i += 2) {
    const std::string_view flag = argv[i];
    if (flag == "--out") {
      out = argv[i + 1];
      continue;
    }
    long long* target = flag == "--section" ? &section : flag == "--count" ? &count : flag == "--seed" ? &seed : nullptr;
    if (!target || !ReadNumber(argv[i + 1], *target)) return Usage();
  }
  if (argc % 2 == 0 || out.empty() || section < 1 || section > 4 || count < 1 || count > 1000) return Usage();
  std::string error;
  const auto levels = fill::MakeSection(static_cast<int>(section), static_cast<int>(count), static_cast<std::uint64_t>(seed),
                                        section == 1, &error);
  if (levels.empty()) {
    std::fprintf(stderr, "fill_levelgen: section %lld: %s\n", section, error.c_str());
    return 1;
  }
  std::string text;
  for (const auto& level : levels) {
    const std::string line = level.ToJson();
    if (!fill::ParseFillLevel(line, &error)) {
      std::fprintf(stderr, "fill_levelgen: a made level does not read back (%s): %s\n", error.c_str(), line.c_str());
      return 1;
    }
    text += line + "\n";
  }
  const std::string temporary = out + ".tmp";
  {
    std::ofstream file(temporary, std::ios::binary | std::ios::trunc);
    file << text;
    if (!file.flush()) {
      std::fprintf(stderr, "fill_levelgen: cannot write %s\n", temporary.c_str());
      return 1;
    }
  }
  std::error_code ec;
  std::filesystem::rename(temporary, out, ec);
  if (ec) {
    std::fprintf(stderr, "fill_levelgen: cannot write %s: %s\n", out.c_str(), ec.message().c_str());
    return 1;
  }
  std::printf("%s: %zu levels\n", out.c_str(), levels.size());
  return 0;
}
