// The engine's logging sink: every log line of the program goes through here.
//
// Lines carry a level and a text; they go to standard error and, once a file is set, to that
// file too. Tests install a capturing sink to assert on what was logged.
#pragma once

#include <fmt/format.h>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class LogLevel { Debug = 0, Info = 1, Warning = 2, Error = 3 };

std::string_view LogLevelName(LogLevel level);

// A sink receives every line at or above the minimum level.
using LogSink = std::function<void(LogLevel, std::string_view)>;

class Log {
 public:
  static void Write(LogLevel level, std::string_view text);

  static void Debug(std::string_view text) { Write(LogLevel::Debug, text); }
  static void Info(std::string_view text) { Write(LogLevel::Info, text); }
  static void Warning(std::string_view text) { Write(LogLevel::Warning, text); }
  static void Error(std::string_view text) { Write(LogLevel::Error, text); }

  template <class... Args>
  static void Errorf(fmt::format_string<Args...> fmt, Args&&... args) {
    Write(LogLevel::Error, fmt::format(fmt, std::forward<Args>(args)...));
  }
  template <class... Args>
  static void Warningf(fmt::format_string<Args...> fmt, Args&&... args) {
    Write(LogLevel::Warning, fmt::format(fmt, std::forward<Args>(args)...));
  }
  template <class... Args>
  static void Infof(fmt::format_string<Args...> fmt, Args&&... args) {
    Write(LogLevel::Info, fmt::format(fmt, std::forward<Args>(args)...));
  }

  static void SetMinimumLevel(LogLevel level);
  static LogLevel MinimumLevel();
  // Also append every line to this file (empty path: stop). Returns false when it cannot be
  // opened; the error is logged to the other sinks.
  static bool SetFile(const std::string& path);
  // Replaces standard error as the console sink (nullptr restores it). Returns the old sink.
  static LogSink SetSink(LogSink sink);
};

// Captures log lines for the lifetime of the object (tests). Lines may arrive from any thread;
// the capture keeps them in arrival order and every accessor may be called while they arrive.
class LogCapture {
 public:
  struct Line {
    LogLevel level;
    std::string text;
  };
  LogCapture();
  ~LogCapture();
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;

  // A snapshot of the lines captured so far.
  std::vector<Line> Lines() const;
  // True when some line at `level` or above contains `fragment`.
  bool Contains(std::string_view fragment, LogLevel level = LogLevel::Debug) const;
  int Count(LogLevel level) const;
  void Clear();

 private:
  struct Store;
  // Shared with the installed sink, so that a line a worker thread is still delivering after
  // this capture has gone writes into a live store instead of a destroyed object.
  std::shared_ptr<Store> store_;
  LogSink previous_;
};

}  // namespace engine
