// The built-in resources: read-only files shipped with the game, named by path without
// extension ("View/HomeView", "localization/bytes/en", "leveldata/abc", "pb_game").
//
// Lookup rule. A resource path names, under the asset root, the first regular file among
//   <path>.txt, <path>.bytes, <path>.json, <path>.ttf, <path>.otf, <path>.ttc, <path>
// in that order; so "localization/bytes/en" finds "localization/bytes/en.txt", and a path that
// already carries its extension ("Localization/Chinese.json") finds the file of that exact
// name. An entry of the in-memory overlay with the same path wins over every file: tests and
// resources made by code register there.
//
// Paths use forward slashes and are relative; empty and "." segments are ignored. A path that
// is absolute or holds "..", a backslash or a NUL is refused with a logged error and reads as
// missing. A missing resource is nothing (std::nullopt), which is not the same as an empty one.
// All operations may be called from any thread.
#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <shared_mutex>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Resources {
 public:
  // A tree rooted at `root`; an empty root has no files, only the overlay.
  explicit Resources(std::filesystem::path root = {});
  Resources(const Resources&) = delete;
  Resources& operator=(const Resources&) = delete;

  void SetRoot(std::filesystem::path root);
  std::filesystem::path Root() const;

  std::optional<std::string> LoadText(std::string_view path) const;
  std::optional<std::vector<std::uint8_t>> LoadBytes(std::string_view path) const;
  bool Exists(std::string_view path) const;

  // The resources directly inside `folder` ("" is the root), as paths that Load accepts
  // ("leveldata/abc"), sorted and without repeats; files and overlay entries alike.
  std::vector<std::string> List(std::string_view folder) const;

  // Overlay entries, by resource path. Register replaces an entry of the same path and returns
  // false when the path is refused.
  bool Register(std::string_view path, std::string content);
  void Unregister(std::string_view path);
  void ClearOverlay();

  // The process-wide tree: the one SetDefault installed, else a built-in instance whose root
  // the program sets at start-up (tests use COGMERE_ASSET_DIR).
  static Resources& Default();
  static Resources* SetDefault(Resources* resources);

  // The extensions tried, in order, after the overlay and before the exact name.
  static const std::vector<std::string>& Extensions();

 private:
  std::optional<std::string> Load(std::string_view path) const;
  std::optional<std::filesystem::path> FindFile(const std::string& canonical) const;

  mutable std::shared_mutex mutex_;
  std::filesystem::path root_;
  std::map<std::string, std::string, std::less<>> overlay_;
};

}  // namespace engine
