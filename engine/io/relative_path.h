// The one rule for paths that name something inside a tree we own (the asset tree, the data
// folder): relative, forward slashes, and unable to step outside the tree.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace engine {

// Returns the canonical form of `path` (empty and "." segments dropped, no trailing slash), or
// nothing when the path is refused: absolute, holding a ".." segment, a backslash or a NUL.
// The empty path names the root of the tree. A refusal is logged as an error with `what` (the
// caller's name) in front, so a bad path from content or code is always visible.
std::optional<std::string> CanonicalRelativePath(std::string_view path, std::string_view what);

}  // namespace engine
