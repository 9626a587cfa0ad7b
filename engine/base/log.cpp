/*
 * Sends each line that passes the minimum level to the log file, if one is open, and then to
 * either the installed sink or standard error. One mutex guards the level, the sink and the file,
 * which live in a single process-wide state. LogCapture swaps its own sink in and puts the earlier
 * one back when destroyed.
 */
#include "engine/base/log.h"

#include <cstdio>
#include <fstream>
#include <mutex>

namespace engine {
namespace {

struct LogState {
  std::mutex mutex;
  LogLevel minimum = LogLevel::Info;
  LogSink sink;
  std::ofstream file;
};

LogState& State() {
  static LogState state;
  return state;
}

}  // namespace

std::string_view LogLevelName(LogLevel level) {
  switch (level) {
    case LogLevel::Debug: return "debug";
    case LogLevel::Info: return "info";
    case LogLevel::Warning: return "warning";
    case LogLevel::Error: return "error";
  }
  return "?";
}

void Log::Write(LogLevel level, std::string_view text) {
  LogState& s = State();
  LogSink sink;
  {
    std::lock_guard lock(s.mutex);
    if (level < s.minimum) return;
    if (s.file.is_open()) {
      s.file << '[' << LogLevelName(level) << "] " << text << '\n';
      s.file.flush();
    }
    // The copy lets the sink run after the lock is released, so a sink that itself logs or changes
    // the log settings does not deadlock on this mutex.
    sink = s.sink;
  }
  if (sink) {
    sink(level, text);
  } else {
    // A string_view need not end in a zero byte, so the precision gives fprintf the length.
    std::fprintf(stderr, "[%.*s] %.*s\n", static_cast<int>(LogLevelName(level).size()),
                 LogLevelName(level).data(), static_cast<int>(text.size()), text.data());
  }
}

void Log::SetMinimumLevel(LogLevel level) {
  std::lock_guard lock(State().mutex);
  State().minimum = level;
}

LogLevel Log::MinimumLevel() {
  std::lock_guard lock(State().mutex);
  return State().minimum;
}

bool Log::SetFile(const std::string& path) {
  LogState& s = State();
  {
    std::lock_guard lock(s.mutex);
    if (s.file.is_open()) s.file.close();
    if (path.empty()) return true;
    s.file.open(path, std::ios::app);
    if (s.file.is_open()) return true;
  }
  // Runs after the lock is released, because Write takes the same mutex.
  Errorf("log: cannot open log file '{}'", path);
  return false;
}

LogSink Log::SetSink(LogSink sink) {
  std::lock_guard lock(State().mutex);
  LogSink old = std::move(State().sink);
  State().sink = std::move(sink);
  return old;
}

struct LogCapture::Store {
  mutable std::mutex mutex;
  std::vector<Line> lines;
};

LogCapture::LogCapture() : store_(std::make_shared<Store>()) {
  previous_ = Log::SetSink([store = store_](LogLevel level, std::string_view text) {
    std::lock_guard lock(store->mutex);
    store->lines.push_back({level, std::string(text)});
  });
}

// Nested captures must end in reverse order of their creation, or an ended one is put back as the
// sink.
LogCapture::~LogCapture() { Log::SetSink(std::move(previous_)); }

std::vector<LogCapture::Line> LogCapture::Lines() const {
  std::lock_guard lock(store_->mutex);
  return store_->lines;
}

bool LogCapture::Contains(std::string_view fragment, LogLevel level) const {
  std::lock_guard lock(store_->mutex);
  for (const Line& line : store_->lines) {
    if (line.level >= level && line.text.find(fragment) != std::string::npos) return true;
  }
  return false;
}

// Counts lines of exactly this level, while Contains also accepts higher ones.
int LogCapture::Count(LogLevel level) const {
  std::lock_guard lock(store_->mutex);
  int n = 0;
  for (const Line& line : store_->lines) n += line.level == level ? 1 : 0;
  return n;
}

void LogCapture::Clear() {
  std::lock_guard lock(store_->mutex);
  store_->lines.clear();
}

}  // namespace engine
