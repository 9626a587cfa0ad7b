/*
 * Resolves relative paths under one root folder and reads, replaces, deletes and lists the files
 * there. Paths first go through CanonicalRelativePath, directly or by way of FullPath, and a
 * refused path ends the operation before the disk is touched. Reads narrow down to ReadWholeFile,
 * and both kinds of write to WriteAtomically. The mutex guards only the root path, which is copied
 * out, so no lock is held during disk work.
 */
#include "engine/io/data_folder.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <system_error>

#include "engine/base/log.h"
#include "engine/io/relative_path.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kAppFolder = "cogmere";

// Not owned: whoever installs a folder here must keep it alive while Default() may still hand it
// out.
std::atomic<DataFolder*> replacement{nullptr};
// Shared by all DataFolder objects in the process, so two threads writing the same target get
// different temporary names. Only distinct numbers matter, not ordering against other memory,
// hence the relaxed increment.
std::atomic<unsigned> tempCounter{0};

// Matches by shape alone, so a file the app itself names ".draft.tmp" is also left out of List.
// The size test demands something between the dot and the suffix: ".tmp" does not match.
bool IsTempName(const std::string& name) {
  return name.size() > 5 && name.front() == '.' && name.ends_with(".tmp");
}

// write() may accept fewer bytes than asked: with 10 to write and 4 taken, the loop goes on from
// offset 4 with 6 left. A signal that interrupts the call before anything is written only causes a
// retry. On false, errno still holds the cause, which the caller reports.
bool WriteAll(int fd, const char* data, std::size_t size) {
  while (size > 0) {
    const ssize_t n = ::write(fd, data, size);
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    data += n;
    size -= static_cast<std::size_t>(n);
  }
  return true;
}

// Makes a rename inside `folder` durable: the new directory entry reaches the disk.
bool SyncFolder(const fs::path& folder) {
  const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return false;
  const bool ok = ::fsync(fd) == 0;
  ::close(fd);
  return ok;
}

std::optional<std::string> ReadWholeFile(const fs::path& path) {
  std::error_code ec;
  // A missing file is an ordinary outcome and gives nothing without a log line; so does a folder.
  if (!fs::is_regular_file(path, ec)) return std::nullopt;
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    Log::Errorf("data folder: cannot open \"{}\"", path.string());
    return std::nullopt;
  }
  std::string content((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  if (in.bad()) {
    Log::Errorf("data folder: cannot read \"{}\"", path.string());
    return std::nullopt;
  }
  return content;
}

}  // namespace

DataFolder::DataFolder(fs::path root) : root_(std::move(root)) {}

// With HOME=/home/user and no other setting the result is /home/user/.local/share/cogmere. The
// last resort is a hidden folder, .cogmere, in the working folder. Nothing is created here;
// folders appear with the first write.
fs::path DataFolder::ChooseRoot(const std::optional<std::string>& dataDirArgument) {
  if (dataDirArgument && !dataDirArgument->empty()) return fs::path(*dataDirArgument);
  // The XDG rules ask to ignore a relative XDG_DATA_HOME.
  if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg != nullptr && xdg[0] == '/') {
    return fs::path(xdg) / kAppFolder;
  }
  if (const char* home = std::getenv("HOME"); home != nullptr && home[0] != '\0') {
    return fs::path(home) / ".local" / "share" / kAppFolder;
  }
  Log::Warning("data folder: neither XDG_DATA_HOME nor HOME is set; using the working folder");
  return fs::current_path() / (std::string(".") + std::string(kAppFolder));
}

// The last occurrence wins. "--data-dir=" yields an empty text, which ChooseRoot treats as not
// given.
std::optional<std::string> DataFolder::FindDataDirArgument(int argc, const char* const* argv) {
  constexpr std::string_view kFlag = "--data-dir";
  std::optional<std::string> found;
  for (int i = 1; i < argc; ++i) {
    const std::string_view arg = argv[i] != nullptr ? argv[i] : "";
    if (arg == kFlag) {
      if (i + 1 < argc && argv[i + 1] != nullptr) {
        // Steps over the value as well, so it is not examined as an option itself.
        found = argv[++i];
      } else {
        Log::Error("data folder: --data-dir needs a folder after it");
      }
    } else if (arg.starts_with(kFlag) && arg.size() > kFlag.size() && arg[kFlag.size()] == '=') {
      found = std::string(arg.substr(kFlag.size() + 1));
    }
  }
  return found;
}

// Only later path lookups change; files under the old root stay where they are.
void DataFolder::SetRoot(fs::path root) {
  std::lock_guard lock(mutex_);
  root_ = std::move(root);
}

fs::path DataFolder::Root() const {
  std::lock_guard lock(mutex_);
  return root_;
}

std::optional<fs::path> DataFolder::FullPath(std::string_view path) const {
  std::optional<std::string> canonical = CanonicalRelativePath(path, "data folder");
  if (!canonical) return std::nullopt;
  fs::path root = Root();
  // Joining an empty path would add a trailing separator, and the result would no longer compare
  // equal to Root(), which DeleteFolder relies on to recognise the data folder itself.
  if (canonical->empty()) return root;
  return root / *canonical;
}

bool DataFolder::Exists(std::string_view path) const {
  const std::optional<fs::path> full = FullPath(path);
  std::error_code ec;
  return full && fs::exists(*full, ec);
}

std::optional<std::string> DataFolder::ReadText(std::string_view path) const {
  const std::optional<fs::path> full = FullPath(path);
  if (!full) return std::nullopt;
  return ReadWholeFile(*full);
}

std::optional<std::vector<std::uint8_t>> DataFolder::ReadBytes(std::string_view path) const {
  std::optional<std::string> text = ReadText(path);
  if (!text) return std::nullopt;
  return std::vector<std::uint8_t>(text->begin(), text->end());
}

bool DataFolder::WriteText(std::string_view path, std::string_view text) {
  return WriteAtomically(path, "text", text.data(), text.size());
}

bool DataFolder::WriteBytes(std::string_view path, std::span<const std::uint8_t> bytes) {
  return WriteAtomically(path, "bytes", bytes.data(), bytes.size());
}

bool DataFolder::WriteAtomically(std::string_view path, std::string_view what, const void* data,
                                 std::size_t size) {
  const std::optional<std::string> canonical = CanonicalRelativePath(path, "data folder");
  if (!canonical) return false;
  if (canonical->empty()) {
    Log::Error("data folder: cannot write over the data folder itself");
    return false;
  }
  const fs::path target = Root() / *canonical;
  const fs::path folder = target.parent_path();
  std::error_code ec;
  fs::create_directories(folder, ec);
  if (ec) {
    Log::Errorf("data folder: cannot create \"{}\": {}", folder.string(), ec.message());
    return false;
  }
  // The temporary file sits beside the target because rename() replaces a file in one step only
  // within a file system. For target "a.json", process 4120 and counter 7 the name is
  // ".a.json.4120.7.tmp".
  const fs::path temp =
      folder / fmt::format(".{}.{}.{}.tmp", target.filename().string(), ::getpid(),
                           tempCounter.fetch_add(1, std::memory_order_relaxed));
  // O_EXCL makes a name that already exists an error instead of opening and overwriting that file.
  const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
  if (fd < 0) {
    Log::Errorf("data folder: cannot create \"{}\": {}", temp.string(), std::strerror(errno));
    return false;
  }
  // The first failing step is the one reported; errno is taken at once, before later calls.
  const char* failedStep = nullptr;
  int error = 0;
  auto fail = [&](const char* step) {
    if (failedStep == nullptr) {
      failedStep = step;
      error = errno;
    }
  };
  // The content must be flushed before the rename; otherwise a power cut could leave the new name
  // pointing at data that never reached the disk.
  if (!WriteAll(fd, static_cast<const char*>(data), size)) {
    fail("write");
  } else if (::fsync(fd) != 0) {
    fail("flush");
  }
  // Runs after a failed write too, so the descriptor is not leaked; a late write error can also
  // first appear here.
  if (::close(fd) != 0) fail("close");
  if (failedStep == nullptr && ::rename(temp.c_str(), target.c_str()) != 0) fail("rename");
  if (failedStep != nullptr) {
    Log::Errorf("data folder: writing {} to \"{}\" failed at {}: {}", what, target.string(),
                failedStep, std::strerror(error));
    ::unlink(temp.c_str());
    return false;
  }
  if (!SyncFolder(folder)) {
    // The file is complete and in place; only its survival of a power cut is less certain.
    Log::Warningf("data folder: cannot flush folder \"{}\"", folder.string());
  }
  return true;
}

bool DataFolder::DeleteFile(std::string_view path) {
  const std::optional<fs::path> full = FullPath(path);
  if (!full) return false;
  std::error_code ec;
  if (fs::is_directory(*full, ec)) {
    Log::Errorf("data folder: \"{}\" is a folder, not a file", full->string());
    return false;
  }
  // Removing a missing file sets no error, so it counts as success.
  fs::remove(*full, ec);
  if (ec) {
    Log::Errorf("data folder: cannot delete \"{}\": {}", full->string(), ec.message());
    return false;
  }
  return true;
}

bool DataFolder::DeleteFolder(std::string_view path) {
  const std::optional<fs::path> full = FullPath(path);
  if (!full) return false;
  std::error_code ec;
  if (!fs::exists(*full, ec)) return true;
  if (!fs::is_directory(*full, ec)) {
    Log::Errorf("data folder: \"{}\" is a file, not a folder", full->string());
    return false;
  }
  // The root is emptied entry by entry, since remove_all on it would delete the folder too.
  const bool isRoot = *full == Root();
  if (isRoot) {
    for (fs::directory_iterator it(*full, ec), end; !ec && it != end; it.increment(ec)) {
      std::error_code removeEc;
      fs::remove_all(it->path(), removeEc);
      if (removeEc) ec = removeEc;
    }
  } else {
    fs::remove_all(*full, ec);
  }
  if (ec) {
    Log::Errorf("data folder: cannot delete \"{}\": {}", full->string(), ec.message());
    return false;
  }
  return true;
}

std::vector<std::string> DataFolder::List(std::string_view folder) const {
  const std::optional<fs::path> full = FullPath(folder);
  if (!full) return {};
  std::vector<std::string> names;
  std::error_code ec;
  // A missing folder sets ec at construction, so the loop never starts and the list is empty.
  for (fs::directory_iterator it(*full, ec), end; !ec && it != end; it.increment(ec)) {
    std::string name = it->path().filename().string();
    if (!IsTempName(name)) names.push_back(std::move(name));
  }
  // Directory order is unspecified. The sort compares bytes, so "B" comes before "a".
  std::sort(names.begin(), names.end());
  return names;
}

DataFolder& DataFolder::Default() {
  // Built on the first call, even if a replacement is installed, and the environment is read only
  // then.
  static DataFolder builtIn(ChooseRoot(std::nullopt));
  DataFolder* folder = replacement.load(std::memory_order_acquire);
  return folder != nullptr ? *folder : builtIn;
}

// Returns the previous replacement so a caller can put it back; null brings the built-in folder
// back.
DataFolder* DataFolder::SetDefault(DataFolder* folder) {
  return replacement.exchange(folder, std::memory_order_acq_rel);
}

}  // namespace engine
