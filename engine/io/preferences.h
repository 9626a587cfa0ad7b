// The stored preferences: typed values (32-bit integers, 32-bit floats, texts) under text keys,
// kept across runs in an SQLite database in the data folder.
//
// Durability. Every Set, DeleteKey and DeleteAll is one committed transaction before the call
// returns. The database runs in write-ahead-log mode with synchronous=FULL: each commit is
// flushed to the disk, so a value reported as set survives the process being killed at any
// moment (SIGKILL included) and a power cut as well. Save() only folds the write-ahead log back
// into the main file; nothing is waiting for it.
//
// Types. A value is read with the type it was stored with; asking for another type (an integer
// stored, a float asked) logs an error and returns the caller's default, and the stored value
// is left as it is. A missing key returns the default without an error.
//
// Bad files. Opening a file that is not a database, or a database that fails its integrity
// check, logs an error, renames the file (and its log files) aside with the suffix
// ".bad-<unix seconds>", and starts a fresh database in its place. When no file can be used at
// all (a folder that cannot be written), the store keeps its values in memory for the run and
// says so in the log. Opening never fails and no operation throws.
//
// Keys and values are always bound as SQL parameters. One connection, with one prepared
// statement per operation, is guarded by a lock, so any thread may call; game code calls from
// the main thread.
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>

struct sqlite3;
struct sqlite3_stmt;

namespace engine {

class DataFolder;

class Preferences {
 public:
  // The file name inside the data folder.
  static constexpr std::string_view kFileName = "prefs.sqlite3";

  static std::unique_ptr<Preferences> Open(const std::filesystem::path& file);
  static std::unique_ptr<Preferences> OpenInDataFolder(const DataFolder& folder);
  // Values that last only as long as the object (tests, and the fallback described above).
  static std::unique_ptr<Preferences> OpenInMemory();

  ~Preferences();
  Preferences(const Preferences&) = delete;
  Preferences& operator=(const Preferences&) = delete;

  // True once the value is committed. A NaN float is refused (SQLite cannot store it).
  bool SetInteger(std::string_view key, std::int32_t value);
  bool SetFloat(std::string_view key, float value);
  bool SetText(std::string_view key, std::string_view value);

  std::int32_t GetInteger(std::string_view key, std::int32_t defaultValue = 0) const;
  float GetFloat(std::string_view key, float defaultValue = 0.0f) const;
  std::string GetText(std::string_view key, std::string_view defaultValue = {}) const;

  bool HasKey(std::string_view key) const;
  // True when the key is gone afterwards (also when it was never there).
  bool DeleteKey(std::string_view key);
  bool DeleteAll();
  bool Save();

  // The database file; empty when the values are kept in memory.
  const std::filesystem::path& File() const { return file_; }
  bool IsPersistent() const { return !file_.empty(); }

  // The process-wide store: the one SetDefault installed (the program opens one in the data
  // folder at start-up and installs it), else an in-memory store made on first use.
  static Preferences& Default();
  static Preferences* SetDefault(Preferences* preferences);

 private:
  enum class Kind { Integer, Float, Text };
  struct Statements;
  struct Stored;

  Preferences(sqlite3* db, std::filesystem::path file);
  static std::unique_ptr<Preferences> Connect(const std::filesystem::path& file, int* error,
                                              std::string* message);

  bool Prepare();
  bool Run(sqlite3_stmt* statement, std::string_view what, std::string_view key);
  // Reads `key` as `kind`; nothing when it is missing or of another kind (logged).
  std::optional<Stored> Read(std::string_view key, Kind kind) const;

  mutable std::mutex mutex_;
  sqlite3* db_;
  std::filesystem::path file_;
  std::unique_ptr<Statements> statements_;
};

}  // namespace engine
