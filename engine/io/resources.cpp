/*
 * Resolves a resource path to content held in an in-memory overlay or in files under a root
 * folder. Calls that take a path first bring it to canonical form, so different spellings meet at
 * the same overlay key. mutex_ guards root_ and overlay_: lookups share it, changes take it alone.
 * The process-wide instance is reached through an atomic pointer outside that lock.
 */
#include "engine/io/resources.h"

#include <atomic>
#include <fstream>
#include <iterator>
#include <mutex>
#include <set>
#include <system_error>

#include "engine/base/log.h"
#include "engine/io/relative_path.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

// Null stands for the built-in instance. The pointer is not owned, so an installed object must
// outlive its use through Default().
std::atomic<Resources*> replacement{nullptr};

bool IsRegularFile(const fs::path& path) {
  std::error_code ec;
  // The error_code overload turns a missing or unreachable path into false instead of an
  // exception.
  return fs::is_regular_file(path, ec);
}

std::optional<std::string> ReadWholeFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  std::string content((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  if (in.bad()) return std::nullopt;
  return content;
}

// The resource path a file answers to: its name less the first known extension that ends it.
std::string ResourceName(const std::string& fileName) {
  for (const std::string& ext : Resources::Extensions()) {
    // Strictly longer, so a file named just ".txt" keeps its name. "en.json.txt" loses only ".txt"
    // and becomes "en.json".
    if (fileName.size() > ext.size() &&
        fileName.compare(fileName.size() - ext.size(), ext.size(), ext) == 0) {
      return fileName.substr(0, fileName.size() - ext.size());
    }
  }
  return fileName;
}

}  // namespace

Resources::Resources(fs::path root) : root_(std::move(root)) {}

void Resources::SetRoot(fs::path root) {
  std::unique_lock lock(mutex_);
  root_ = std::move(root);
}

fs::path Resources::Root() const {
  std::shared_lock lock(mutex_);
  // Returned as a copy, since a reference would be read after the lock is gone.
  return root_;
}

const std::vector<std::string>& Resources::Extensions() {
  static const std::vector<std::string> extensions = {".txt", ".bytes", ".json",
                                                      ".ttf", ".otf",   ".ttc"};
  return extensions;
}

std::optional<fs::path> Resources::FindFile(const std::string& canonical) const {
  // The caller must hold mutex_, as root_ is read here. Without this check an empty root would
  // make the search relative to the working directory.
  if (root_.empty() || canonical.empty()) return std::nullopt;
  const fs::path base = root_ / canonical;
  for (const std::string& ext : Extensions()) {
    fs::path candidate = base;
    // Appends to the name as text, so "a.b" is tried as "a.b.txt" and keeps its own dot part.
    candidate += ext;
    if (IsRegularFile(candidate)) return candidate;
  }
  if (IsRegularFile(base)) return base;
  return std::nullopt;
}

std::optional<std::string> Resources::Load(std::string_view path) const {
  const std::optional<std::string> canonical = CanonicalRelativePath(path, "resources");
  if (!canonical) return std::nullopt;
  std::optional<fs::path> file;
  {
    std::shared_lock lock(mutex_);
    // The content is copied while the lock is still held. An entry with empty content counts as
    // found.
    if (auto it = overlay_.find(*canonical); it != overlay_.end()) return it->second;
    file = FindFile(*canonical);
  }
  if (!file) {
    Log::Warningf("resources: no resource \"{}\"", *canonical);
    return std::nullopt;
  }
  // The lock is released by now, so a slow read does not hold up Register or SetRoot.
  std::optional<std::string> content = ReadWholeFile(*file);
  if (!content) Log::Errorf("resources: cannot read \"{}\"", file->string());
  return content;
}

std::optional<std::string> Resources::LoadText(std::string_view path) const { return Load(path); }

std::optional<std::vector<std::uint8_t>> Resources::LoadBytes(std::string_view path) const {
  std::optional<std::string> content = Load(path);
  if (!content) return std::nullopt;
  return std::vector<std::uint8_t>(content->begin(), content->end());
}

bool Resources::Exists(std::string_view path) const {
  const std::optional<std::string> canonical = CanonicalRelativePath(path, "resources");
  if (!canonical) return false;
  std::shared_lock lock(mutex_);
  return overlay_.find(*canonical) != overlay_.end() || FindFile(*canonical).has_value();
}

std::vector<std::string> Resources::List(std::string_view folder) const {
  const std::optional<std::string> canonical = CanonicalRelativePath(folder, "resources");
  if (!canonical) return {};
  const std::string prefix = canonical->empty() ? std::string() : *canonical + "/";
  std::set<std::string> names;
  std::shared_lock lock(mutex_);
  for (const auto& [path, content] : overlay_) {
    // For "leveldata" the prefix is "leveldata/": "leveldata/abc" is kept, while "leveldata/x/y"
    // is dropped for its further slash.
    if (path.compare(0, prefix.size(), prefix) == 0 &&
        path.find('/', prefix.size()) == std::string::npos) {
      names.insert(path);
    }
  }
  if (!root_.empty()) {
    std::error_code ec;
    // A folder that cannot be opened sets ec, which ends the walk and leaves the overlay's names
    // as the result.
    for (fs::directory_iterator it(root_ / *canonical, ec), end; !ec && it != end;
         it.increment(ec)) {
      if (IsRegularFile(it->path())) names.insert(prefix + ResourceName(it->path().filename()));
    }
  }
  return {names.begin(), names.end()};
}

bool Resources::Register(std::string_view path, std::string content) {
  std::optional<std::string> canonical = CanonicalRelativePath(path, "resources");
  // The empty path names the root itself, which cannot hold content.
  if (!canonical || canonical->empty()) return false;
  std::unique_lock lock(mutex_);
  overlay_.insert_or_assign(std::move(*canonical), std::move(content));
  return true;
}

void Resources::Unregister(std::string_view path) {
  const std::optional<std::string> canonical = CanonicalRelativePath(path, "resources");
  if (!canonical) return;
  std::unique_lock lock(mutex_);
  if (auto it = overlay_.find(*canonical); it != overlay_.end()) overlay_.erase(it);
}

void Resources::ClearOverlay() {
  std::unique_lock lock(mutex_);
  overlay_.clear();
}

Resources& Resources::Default() {
  static Resources builtIn;
  // Acquire pairs with the release half of the exchange in SetDefault, so a thread that sees the
  // pointer also sees the object as it was built before being installed.
  Resources* resources = replacement.load(std::memory_order_acquire);
  return resources != nullptr ? *resources : builtIn;
}

// Hands back the previous pointer, null for the built-in instance, so the caller can restore it
// later.
Resources* Resources::SetDefault(Resources* resources) {
  return replacement.exchange(resources, std::memory_order_acq_rel);
}

}  // namespace engine
