// The app's own data folder: cached downloads, level files made by the level tools, the
// preferences database, logs and pictures to share.
//
// The folder is chosen once at start-up: the --data-dir argument, else $XDG_DATA_HOME/cogmere
// (when that is an absolute path), else $HOME/.local/share/cogmere. Every operation takes a
// path relative to the folder, with the same rules as resource paths (forward slashes; an
// absolute path, "..", a backslash or a NUL is refused with a logged error).
//
// Writes are atomic: the content goes to a temporary file in the same folder, is flushed to
// the disk, and then renamed over the target, so a crash at any moment leaves either the old
// file or the new one, never a part of it. Failures are logged and reported as false or as
// nothing; no operation throws. The temporary files are named ".<name>.<pid>.<n>.tmp"; List
// leaves them out.
#pragma once

#include <cstdint>
#include <filesystem>
#include <mutex>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class DataFolder {
 public:
  explicit DataFolder(std::filesystem::path root);
  DataFolder(const DataFolder&) = delete;
  DataFolder& operator=(const DataFolder&) = delete;

  // The folder to use: `dataDirArgument` when given and not empty, else the environment's.
  static std::filesystem::path ChooseRoot(const std::optional<std::string>& dataDirArgument);
  // The value of "--data-dir PATH" or "--data-dir=PATH" among the program's arguments.
  static std::optional<std::string> FindDataDirArgument(int argc, const char* const* argv);

  void SetRoot(std::filesystem::path root);
  std::filesystem::path Root() const;
  // Root() joined with `path`, or nothing when the path is refused.
  std::optional<std::filesystem::path> FullPath(std::string_view path) const;

  // A file or a folder.
  bool Exists(std::string_view path) const;
  std::optional<std::string> ReadText(std::string_view path) const;
  std::optional<std::vector<std::uint8_t>> ReadBytes(std::string_view path) const;

  // Create the missing folders, then replace the file atomically.
  bool WriteText(std::string_view path, std::string_view text);
  bool WriteBytes(std::string_view path, std::span<const std::uint8_t> bytes);

  // True when the file is gone afterwards (also when it never existed). A folder is not
  // deleted by DeleteFile.
  bool DeleteFile(std::string_view path);
  // Deletes the folder and everything in it; true when it is gone afterwards. The data folder
  // itself ("") can be emptied this way but is kept.
  bool DeleteFolder(std::string_view path);

  // Names of the files and folders directly inside `folder`, sorted; empty when missing.
  std::vector<std::string> List(std::string_view folder) const;

  // The process-wide folder: the one SetDefault installed, else a built-in instance rooted at
  // ChooseRoot(nothing) until the program sets its root from the command line.
  static DataFolder& Default();
  static DataFolder* SetDefault(DataFolder* folder);

 private:
  bool WriteAtomically(std::string_view path, std::string_view what, const void* data,
                       std::size_t size);

  mutable std::mutex mutex_;
  std::filesystem::path root_;
};

}  // namespace engine
