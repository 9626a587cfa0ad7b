// content_packer --content <content folder> --out <asset folder> [--games <games folder>]
//
// Writes the built-in resources from the content sources; see packer.h. Exits with 1 and the
// reasons on standard error when the content is refused.
#include <cstdio>
#include <string>
#include <string_view>

#include "tools/packer/packer.h"

int main(int argc, char** argv) {
  packer::Options options;
  for (int i = 1; i + 1 < argc; i += 2) {
    std::string_view flag = argv[i];
    if (flag == "--content") {
      options.contentDir = argv[i + 1];
    } else if (flag == "--out") {
      options.outDir = argv[i + 1];
    } else if (flag == "--games") {
      options.gamesDir = argv[i + 1];
    } else {
      std::fprintf(stderr, "content_packer: unknown option %s\n", argv[i]);
      return 2;
    }
  }
  if (options.contentDir.empty() || options.outDir.empty()) {
    std::fprintf(stderr, "usage: content_packer --content <folder> --out <folder> [--games <folder>]\n");
    return 2;
  }
  packer::Result result = packer::Pack(options);
  for (const auto& warning : result.warnings) {
    std::fprintf(stderr, "content_packer: warning: %s\n", warning.c_str());
  }
  for (const auto& error : result.errors) {
    std::fprintf(stderr, "content_packer: error: %s\n", error.c_str());
  }
  if (!result.ok) {
    std::fprintf(stderr, "content_packer: the content was refused; nothing was written\n");
    return 1;
  }
  std::printf("content_packer: wrote %d level packs to %s\n", result.packsWritten,
              options.outDir.string().c_str());
  return 0;
}
