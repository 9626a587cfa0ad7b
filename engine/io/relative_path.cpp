/*
 * Turns a caller's path into the single spelling that lookups can compare, or refuses it with a
 * logged reason. Checks on the whole path run first; a walk over its segments then builds the
 * result.
 */
#include "engine/io/relative_path.h"

#include "engine/base/log.h"

namespace engine {
namespace {

// Control characters are not expected in a path; printing them raw could garble the log.
std::string Printable(std::string_view path) {
  std::string out;
  for (char c : path) {
    // The cast matters where char is signed: UTF-8 bytes from 0x80 up would be negative and get
    // escaped too.
    if (static_cast<unsigned char>(c) < 0x20) {
      out += fmt::format("\\x{:02x}", static_cast<unsigned char>(c));
    } else {
      out += c;
    }
  }
  return out;
}

}  // namespace

std::optional<std::string> CanonicalRelativePath(std::string_view path, std::string_view what) {
  const char* reason = nullptr;
  if (!path.empty() && path.front() == '/') {
    reason = "is absolute";
  } else if (path.find('\\') != std::string_view::npos) {
    reason = "holds a backslash";
  } else if (path.find('\0') != std::string_view::npos) {
    reason = "holds a NUL character";
  }
  std::string canonical;
  std::size_t start = 0;
  // The <= lets an empty path through once, giving an empty result. "a//./b/" comes out as "a/b".
  while (reason == nullptr && start <= path.size()) {
    std::size_t end = path.find('/', start);
    if (end == std::string_view::npos) end = path.size();
    const std::string_view segment = path.substr(start, end - start);
    if (segment == "..") {
      reason = "holds a \"..\" segment";
    } else if (!segment.empty() && segment != ".") {
      if (!canonical.empty()) canonical += '/';
      canonical += segment;
    }
    start = end + 1;
  }
  if (reason != nullptr) {
    Log::Errorf("{}: refused path \"{}\": it {}", what, Printable(path), reason);
    return std::nullopt;
  }
  return canonical;
}

}  // namespace engine
