// A level tool's working file that is there but cannot be read: a folder where the file should
// be, or a file of mode 000 (only for a user other than the superuser, who reads anything).
// A test makes it, lets the tool read and save, and checks the file is still what it was.
#pragma once

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace test_support {

enum class Unreadable { Folder, Mode000 };

// The kinds this process can make: a folder always, mode 000 when not the superuser.
inline std::vector<Unreadable> UnreadableKinds() {
  if (::geteuid() == 0) return {Unreadable::Folder};
  return {Unreadable::Folder, Unreadable::Mode000};
}

inline const char* KindName(Unreadable kind) { return kind == Unreadable::Folder ? "a folder" : "mode 000"; }

// What the tools say about it: "cannot read <path>: <why>; nothing is saved over it".
inline std::string CannotReadPrefix(const std::filesystem::path& path) { return "cannot read " + path.string() + ": "; }

class UnreadableFile {
 public:
  UnreadableFile(std::filesystem::path path, Unreadable kind, std::string text = "{\"kept\":true}\n")
      : path_(std::move(path)), kind_(kind), text_(std::move(text)) {
    std::filesystem::create_directories(path_.parent_path());
    std::filesystem::remove_all(path_);
    if (kind_ == Unreadable::Folder) {
      std::filesystem::create_directories(path_ / "kept");
    } else {
      std::ofstream(path_, std::ios::binary) << text_;
      ::chmod(path_.c_str(), 0);
    }
  }
  // A file of mode 000 gets its owner's rights back, so that the test's folder can be removed.
  ~UnreadableFile() {
    if (kind_ != Unreadable::Mode000) return;
    std::error_code ec;
    std::filesystem::permissions(path_, std::filesystem::perms::owner_read | std::filesystem::perms::owner_write, ec);
  }
  UnreadableFile(const UnreadableFile&) = delete;
  UnreadableFile& operator=(const UnreadableFile&) = delete;

  // Still the folder with its entry, or the same bytes with mode 000.
  ::testing::AssertionResult LeftAsItWas() const {
    if (kind_ == Unreadable::Folder) {
      if (std::filesystem::is_directory(path_ / "kept")) return ::testing::AssertionSuccess();
      return ::testing::AssertionFailure() << path_ << " is no longer the folder it was";
    }
    std::error_code ec;
    const auto perms = std::filesystem::status(path_, ec).permissions();
    if (ec || perms != std::filesystem::perms::none) {
      return ::testing::AssertionFailure() << path_ << " was replaced (its mode changed)";
    }
    std::filesystem::permissions(path_, std::filesystem::perms::owner_read, ec);
    std::ifstream in(path_, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    std::filesystem::permissions(path_, std::filesystem::perms::none, ec);
    if (text.str() == text_) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << path_ << " holds \"" << text.str() << "\"";
  }

 private:
  std::filesystem::path path_;
  Unreadable kind_;
  std::string text_;
};

}  // namespace test_support
