// A resource or data-folder path as content and downloads name it: the canonical form never
// leaves the tree and is its own canonical form.
#include "engine/io/relative_path.h"
#include "tests/fuzz/fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::QuietLog();
  auto canonical = engine::CanonicalRelativePath(fuzz::Text(data, size), "fuzz");
  if (!canonical) return 0;
  const std::string& path = *canonical;
  if (!path.empty() && (path.front() == '/' || path.back() == '/')) __builtin_trap();
  if (path.find('\\') != std::string::npos || path.find('\0') != std::string::npos) __builtin_trap();
  if (path == ".." || path.starts_with("../") || path.ends_with("/..") || path.find("/../") != std::string::npos) {
    __builtin_trap();
  }
  auto again = engine::CanonicalRelativePath(path, "fuzz");
  if (!again || *again != path) __builtin_trap();
  return 0;
}
