/*
 * Keeps typed key-value pairs in one SQLite table through a single connection and a set of
 * prepared statements. Open tries Connect, which configures and checks the database, creates the
 * table and prepares the statements; a damaged file is moved aside and Connect tried again, and
 * the last resort is a store in memory. Setters and deletes bind their parameters and finish in
 * Run, while typed getters share Read. The statements carry bindings and a cursor between calls,
 * so each operation holds the mutex from its first bind to the reset.
 */
#include "engine/io/preferences.h"

#include <sqlite3.h>

#include <atomic>
#include <chrono>
#include <cmath>
#include <limits>
#include <system_error>

#include "engine/base/log.h"
#include "engine/io/data_folder.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

// Not owned; the installed store must outlive its use through Default().
std::atomic<Preferences*> replacement{nullptr};

// SQLite reads a null data pointer as SQL NULL, which would turn an empty key or text into
// "no value"; an empty view is bound as an empty text instead.
const char* TextData(std::string_view text) { return text.data() != nullptr ? text.data() : ""; }

// SQLITE_STATIC means SQLite keeps the pointer instead of copying the text. The caller's view must
// therefore stay valid until the bindings are cleared, which is why each path clears them before
// returning.
bool BindText(sqlite3_stmt* statement, int index, std::string_view text) {
  return sqlite3_bind_text64(statement, index, TextData(text), text.size(), SQLITE_STATIC,
                             SQLITE_UTF8) == SQLITE_OK;
}

std::string_view TypeName(int type) {
  switch (type) {
    case SQLITE_INTEGER: return "an integer";
    case SQLITE_FLOAT: return "a float";
    case SQLITE_TEXT: return "a text";
    case SQLITE_NULL: return "a null";
    default: return "a blob";
  }
}

// Runs `sql` and keeps the first column of the first row in `firstValue`.
int Execute(sqlite3* db, const char* sql, std::string* firstValue = nullptr) {
  // The callback runs once per row. Once a non-empty value is kept, later rows are ignored, so a
  // check that reports several problems yields its first one. Returning 0 lets the statement run
  // on.
  auto keepFirst = [](void* out, int columns, char** values, char**) -> int {
    auto* text = static_cast<std::string*>(out);
    if (text != nullptr && text->empty() && columns > 0 && values[0] != nullptr) *text = values[0];
    return 0;
  };
  return sqlite3_exec(db, sql, keepFirst, firstValue, nullptr);
}

// Renames `file` and the log files beside it out of the way. Returns the new name of `file`.
std::optional<fs::path> MoveAside(const fs::path& file) {
  const auto seconds = std::chrono::duration_cast<std::chrono::seconds>(
                           std::chrono::system_clock::now().time_since_epoch())
                           .count();
  std::error_code ec;
  fs::path aside;
  // Finds a free name, so an earlier set-aside file is not overwritten:
  // "prefs.sqlite3.bad-1700000000", then "prefs.sqlite3.bad-1700000000-1" if the first exists.
  for (int n = 0;; ++n) {
    aside = file;
    aside += fmt::format(".bad-{}", seconds);
    if (n > 0) aside += fmt::format("-{}", n);
    if (!fs::exists(aside, ec)) break;
  }
  fs::rename(file, aside, ec);
  if (ec) {
    Log::Errorf("preferences: cannot move \"{}\" aside: {}", file.string(), ec.message());
    return std::nullopt;
  }
  // SQLite finds these files by the database's name plus the suffix. They follow the main file so
  // that they still match it, and so that a stale log does not lie beside the fresh database.
  for (const char* suffix : {"-wal", "-shm"}) {
    fs::path from = file;
    from += suffix;
    fs::path to = aside;
    to += suffix;
    if (fs::exists(from, ec)) fs::rename(from, to, ec);
  }
  return aside;
}

}  // namespace

// Owns the prepared statements. Finalizing a null statement does nothing, so a set that was only
// partly prepared can be destroyed as well.
struct Preferences::Statements {
  sqlite3_stmt* set = nullptr;
  sqlite3_stmt* get = nullptr;
  sqlite3_stmt* has = nullptr;
  sqlite3_stmt* remove = nullptr;
  sqlite3_stmt* removeAll = nullptr;

  ~Statements() {
    for (sqlite3_stmt* statement : {set, get, has, remove, removeAll}) sqlite3_finalize(statement);
  }
};

// Only the member that matches the kind asked of Read is filled; the others keep their defaults.
struct Preferences::Stored {
  std::int64_t integer = 0;
  double real = 0;
  std::string text;
};

Preferences::Preferences(sqlite3* db, fs::path file)
    : db_(db), file_(std::move(file)), statements_(std::make_unique<Statements>()) {}

Preferences::~Preferences() {
  // Statements belong to the connection and are finalized before it closes. Left to the member
  // destructors, they would go only after the close call below.
  statements_.reset();
  sqlite3_close_v2(db_);
}

// Needs the prefs table to exist, since SQLite resolves table names while preparing. Stops at the
// first failure, and Connect then takes the error from the connection.
bool Preferences::Prepare() {
  struct Entry {
    sqlite3_stmt** slot;
    const char* sql;
  };
  const Entry entries[] = {
      {&statements_->set, "INSERT OR REPLACE INTO prefs(key, value) VALUES(?1, ?2)"},
      {&statements_->get, "SELECT value FROM prefs WHERE key = ?1"},
      {&statements_->has, "SELECT 1 FROM prefs WHERE key = ?1"},
      {&statements_->remove, "DELETE FROM prefs WHERE key = ?1"},
      {&statements_->removeAll, "DELETE FROM prefs"},
  };
  for (const Entry& entry : entries) {
    if (sqlite3_prepare_v3(db_, entry.sql, -1, SQLITE_PREPARE_PERSISTENT, entry.slot, nullptr) !=
        SQLITE_OK) {
      return false;
    }
  }
  return true;
}

std::unique_ptr<Preferences> Preferences::Connect(const fs::path& file, int* error,
                                                  std::string* message) {
  // An empty path selects the in-memory database and also stays in file_, where it makes
  // IsPersistent() false and Save() a no-op.
  const bool inMemory = file.empty();
  sqlite3* db = nullptr;
  const int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE;
  int rc = sqlite3_open_v2(inMemory ? ":memory:" : file.c_str(), &db, flags, nullptr);
  // The object takes the connection at once, so every early return below closes it.
  std::unique_ptr<Preferences> preferences(new Preferences(db, file));
  // Copies the message while the connection is still open. The mask reduces an extended result
  // code to its primary one, which is what Open compares: 267 (a corrupt virtual table) & 0xff
  // gives 11, SQLITE_CORRUPT.
  auto fail = [&](int code) -> std::unique_ptr<Preferences> {
    *error = code & 0xff;
    *message = db != nullptr ? sqlite3_errmsg(db) : "out of memory";
    return nullptr;
  };
  if (rc != SQLITE_OK) return fail(rc);
  sqlite3_extended_result_codes(db, 1);
  // Milliseconds: a lock held by another connection is waited for up to five seconds before a
  // statement fails as busy.
  sqlite3_busy_timeout(db, 5000);
  // The header is read by the first statement, so this is where a foreign file shows itself.
  std::string mode;
  // An in-memory database cannot use a write-ahead log; it answers with its own mode and no error,
  // so both kinds of store pass through the same steps.
  if ((rc = Execute(db, "PRAGMA journal_mode=WAL", &mode)) != SQLITE_OK) return fail(rc);
  if ((rc = Execute(db, "PRAGMA synchronous=FULL")) != SQLITE_OK) return fail(rc);
  std::string check;
  if ((rc = Execute(db, "PRAGMA quick_check", &check)) != SQLITE_OK) return fail(rc);
  // A damaged database can still run the check successfully and report the damage as rows, so the
  // text has to be compared as well. Reporting SQLITE_CORRUPT sends Open down the move-aside path.
  if (check != "ok") {
    *error = SQLITE_CORRUPT;
    *message = "integrity check: " + check;
    return nullptr;
  }
  // The value column has no declared type on purpose: SQLite then keeps each value in the storage
  // class it was bound with. A numeric column would turn the float 2.0 into an integer, and Read
  // would reject it as the wrong type.
  rc = Execute(db,
               "CREATE TABLE IF NOT EXISTS prefs(key TEXT PRIMARY KEY NOT NULL, value) "
               "WITHOUT ROWID");
  if (rc != SQLITE_OK) return fail(rc);
  if (!preferences->Prepare()) return fail(sqlite3_errcode(db));
  return preferences;
}

std::unique_ptr<Preferences> Preferences::Open(const fs::path& file) {
  if (file.empty()) return OpenInMemory();
  std::error_code ec;
  fs::create_directories(file.parent_path(), ec);
  int error = SQLITE_OK;
  std::string message;
  if (auto preferences = Connect(file, &error, &message)) return preferences;

  // Only a file that SQLite itself calls foreign or damaged is moved aside: a file that merely
  // cannot be opened now (permissions, a lock) may hold good values and is left alone.
  if (error == SQLITE_NOTADB || error == SQLITE_CORRUPT) {
    // If the file cannot be moved it is left in place and the store falls back to memory. The
    // second Connect overwrites error and message, so the final log line tells why the fresh
    // database failed.
    if (std::optional<fs::path> aside = MoveAside(file)) {
      Log::Errorf("preferences: \"{}\" is not a usable database ({}); kept as \"{}\", starting "
                  "a fresh one",
                  file.string(), message, aside->string());
      if (auto preferences = Connect(file, &error, &message)) return preferences;
    }
  }
  Log::Errorf("preferences: cannot open \"{}\" ({}); values are kept in memory for this run",
              file.string(), message);
  return OpenInMemory();
}

std::unique_ptr<Preferences> Preferences::OpenInDataFolder(const DataFolder& folder) {
  return Open(folder.Root() / kFileName);
}

std::unique_ptr<Preferences> Preferences::OpenInMemory() {
  int error = SQLITE_OK;
  std::string message;
  std::unique_ptr<Preferences> preferences = Connect({}, &error, &message);
  if (!preferences) Log::Errorf("preferences: cannot make an in-memory store: {}", message);
  return preferences;
}

// The caller must hold mutex_ and have bound the parameters. No transaction is opened anywhere, so
// each statement commits by itself and SQLITE_DONE means the change is committed. Deleting an
// absent key also ends in SQLITE_DONE. The statement is reset and unbound on failure too, ready
// for the next call.
bool Preferences::Run(sqlite3_stmt* statement, std::string_view what, std::string_view key) {
  const int rc = sqlite3_step(statement);
  sqlite3_reset(statement);
  sqlite3_clear_bindings(statement);
  if (rc == SQLITE_DONE) return true;
  Log::Errorf("preferences: {} \"{}\" failed: {}", what, key, sqlite3_errmsg(db_));
  return false;
}

bool Preferences::SetInteger(std::string_view key, std::int32_t value) {
  std::lock_guard lock(mutex_);
  sqlite3_stmt* st = statements_->set;
  if (!BindText(st, 1, key) || sqlite3_bind_int64(st, 2, value) != SQLITE_OK) {
    sqlite3_clear_bindings(st);
    Log::Errorf("preferences: cannot bind \"{}\"", key);
    return false;
  }
  return Run(st, "set", key);
}

bool Preferences::SetFloat(std::string_view key, float value) {
  // SQLite would turn a NaN into NULL, and later reads would find a value of the wrong type.
  if (std::isnan(value)) {
    Log::Errorf("preferences: \"{}\" not set: a NaN cannot be stored", key);
    return false;
  }
  std::lock_guard lock(mutex_);
  sqlite3_stmt* st = statements_->set;
  // The float widens to a double exactly, so GetFloat's cast back returns the same float.
  if (!BindText(st, 1, key) || sqlite3_bind_double(st, 2, value) != SQLITE_OK) {
    sqlite3_clear_bindings(st);
    Log::Errorf("preferences: cannot bind \"{}\"", key);
    return false;
  }
  return Run(st, "set", key);
}

bool Preferences::SetText(std::string_view key, std::string_view value) {
  std::lock_guard lock(mutex_);
  sqlite3_stmt* st = statements_->set;
  if (!BindText(st, 1, key) || !BindText(st, 2, value)) {
    sqlite3_clear_bindings(st);
    Log::Errorf("preferences: cannot bind \"{}\"", key);
    return false;
  }
  return Run(st, "set", key);
}

std::optional<Preferences::Stored> Preferences::Read(std::string_view key, Kind kind) const {
  std::lock_guard lock(mutex_);
  sqlite3_stmt* st = statements_->get;
  if (!BindText(st, 1, key)) {
    sqlite3_clear_bindings(st);
    Log::Errorf("preferences: cannot bind \"{}\"", key);
    return std::nullopt;
  }
  std::optional<Stored> result;
  const int rc = sqlite3_step(st);
  if (rc == SQLITE_ROW) {
    const int type = sqlite3_column_type(st, 0);
    const int wanted = kind == Kind::Integer ? SQLITE_INTEGER
                       : kind == Kind::Float ? SQLITE_FLOAT
                                             : SQLITE_TEXT;
    // The types must match exactly; calling a column accessor for another type would make SQLite
    // convert the value silently.
    if (type != wanted) {
      Log::Errorf("preferences: \"{}\" holds {}, not {}; using the default", key, TypeName(type),
                  TypeName(wanted));
    } else {
      Stored stored;
      if (type == SQLITE_INTEGER) {
        stored.integer = sqlite3_column_int64(st, 0);
      } else if (type == SQLITE_FLOAT) {
        stored.real = sqlite3_column_double(st, 0);
      } else {
        // The text is fetched before its byte count, so the count refers to the UTF-8 form. Using
        // the count keeps any NUL characters inside the text. The copy must be made before the
        // reset below, which invalidates the pointer.
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(st, 0));
        stored.text.assign(text != nullptr ? text : "",
                           static_cast<std::size_t>(sqlite3_column_bytes(st, 0)));
      }
      result = std::move(stored);
    }
  } else if (rc != SQLITE_DONE) {
    Log::Errorf("preferences: reading \"{}\" failed: {}", key, sqlite3_errmsg(db_));
  }
  sqlite3_reset(st);
  sqlite3_clear_bindings(st);
  return result;
}

std::int32_t Preferences::GetInteger(std::string_view key, std::int32_t defaultValue) const {
  const std::optional<Stored> stored = Read(key, Kind::Integer);
  if (!stored) return defaultValue;
  // SetInteger cannot store such a value, but the column holds 64 bits and the file may have been
  // written by other means. 3000000000, for instance, exceeds 2147483647 and gives the default
  // instead of a wrapped number.
  if (stored->integer < std::numeric_limits<std::int32_t>::min() ||
      stored->integer > std::numeric_limits<std::int32_t>::max()) {
    Log::Errorf("preferences: \"{}\" holds {}, beyond a 32-bit integer; using the default", key,
                stored->integer);
    return defaultValue;
  }
  return static_cast<std::int32_t>(stored->integer);
}

float Preferences::GetFloat(std::string_view key, float defaultValue) const {
  const std::optional<Stored> stored = Read(key, Kind::Float);
  return stored ? static_cast<float>(stored->real) : defaultValue;
}

std::string Preferences::GetText(std::string_view key, std::string_view defaultValue) const {
  std::optional<Stored> stored = Read(key, Kind::Text);
  return stored ? std::move(stored->text) : std::string(defaultValue);
}

// Looks for the key whatever the type of its value, so a key can be present while a getter of
// another type returns its default. A failed lookup also answers false.
bool Preferences::HasKey(std::string_view key) const {
  std::lock_guard lock(mutex_);
  sqlite3_stmt* st = statements_->has;
  if (!BindText(st, 1, key)) {
    sqlite3_clear_bindings(st);
    return false;
  }
  const int rc = sqlite3_step(st);
  if (rc != SQLITE_ROW && rc != SQLITE_DONE) {
    Log::Errorf("preferences: looking up \"{}\" failed: {}", key, sqlite3_errmsg(db_));
  }
  sqlite3_reset(st);
  sqlite3_clear_bindings(st);
  return rc == SQLITE_ROW;
}

bool Preferences::DeleteKey(std::string_view key) {
  std::lock_guard lock(mutex_);
  sqlite3_stmt* st = statements_->remove;
  if (!BindText(st, 1, key)) {
    sqlite3_clear_bindings(st);
    return false;
  }
  return Run(st, "delete", key);
}

bool Preferences::DeleteAll() {
  std::lock_guard lock(mutex_);
  return Run(statements_->removeAll, "delete", "all keys");
}

bool Preferences::Save() {
  std::lock_guard lock(mutex_);
  if (file_.empty()) return true;
  // PASSIVE copies what it can without waiting for other readers or writers. Commits are already
  // durable in the log, so whatever it leaves there is not lost.
  const int rc = Execute(db_, "PRAGMA wal_checkpoint(PASSIVE)");
  if (rc != SQLITE_OK) {
    Log::Errorf("preferences: checkpoint of \"{}\" failed: {}", file_.string(), sqlite3_errmsg(db_));
    return false;
  }
  return true;
}

Preferences& Preferences::Default() {
  Preferences* preferences = replacement.load(std::memory_order_acquire);
  if (preferences != nullptr) return *preferences;
  // Made once, on the first call that finds no installed store. Values set in it are not carried
  // over to a store installed later.
  static const std::unique_ptr<Preferences> fallback = [] {
    Log::Warning("preferences: no store was opened; values are kept in memory for this run");
    return OpenInMemory();
  }();
  return *fallback;
}

Preferences* Preferences::SetDefault(Preferences* preferences) {
  // Returns the previous store without destroying it; null makes Default() use the fallback again.
  // The release half of the exchange pairs with the acquire load in Default(), so a thread that
  // sees the pointer also sees the finished object.
  return replacement.exchange(preferences, std::memory_order_acq_rel);
}

}  // namespace engine
