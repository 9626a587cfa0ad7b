/*
 * Turns the command line into ParsedOptions with a table whose rows hold an option's name, its
 * argument, its help and the function that stores its value. ParseOptions looks each word up there
 * and passes words without a row to ParseDisplayOption; Usage prints the same rows, so a new row
 * is both parsed and documented. The first error ends the parsing, and the environment is
 * consulted after the last word.
 */
#include "player/options.h"

#include <cstring>
#include <functional>

#include <fmt/format.h>

namespace player {
namespace {

// A non-null argument makes the parser take the next word as the value, and is also the
// placeholder shown in the help and in the missing-value message. A flag's apply gets an empty
// string.
struct OptionRow {
  const char* name;
  const char* argument;  // nullptr for a flag
  const char* help;
  // Stores the value; returns an error text, or empty when it was accepted.
  std::function<std::string(PlayerOptions&, const std::string&)> apply;
};

// Built on the first call and kept for the whole run, so ParseOptions can hold a pointer to a row.
const std::vector<OptionRow>& Table() {
  static const std::vector<OptionRow> rows = {
      {"--help", nullptr, "print this help and exit",
       [](PlayerOptions& o, const std::string&) {
         o.help = true;
         return std::string();
       }},
      {"--data-dir", "DIR", "keep preferences and saved data in DIR (default: $XDG_DATA_HOME/cogmere)",
       [](PlayerOptions& o, const std::string& v) {
         // The parser passes on an empty word, as in --data-dir "", so it is refused here.
         if (v.empty()) return std::string("--data-dir needs a folder");
         o.dataDir = v;
         return std::string();
       }},
      {"--assets", "DIR", "read the built-in resources from DIR (default: the installed or the build's assets)",
       [](PlayerOptions& o, const std::string& v) {
         if (v.empty()) return std::string("--assets needs a folder");
         o.assetDir = v;
         return std::string();
       }},
      {"--sdk-mode", "TEXT",
       "answers of the local SDK stand-in (also $COGMERE_SDK_MODE), e.g. "
       "video=reward|abandon|fail|silent,interstitial=show|fail|silent,delay=1.5,threaded=on",
       [](PlayerOptions& o, const std::string& v) {
         // Stored unchecked. An empty text still sets the optional, which differs from leaving the
         // option out.
         o.sdkMode = v;
         return std::string();
       }},
      {"--debug", nullptr,
       "the debug switch: a test and development build (test flag, development mode, logging), "
       "the debug views reachable (also $COGMERE_DEBUG_MODE=1)",
       [](PlayerOptions& o, const std::string&) {
         o.debug = true;
         return std::string();
       }},
      {"--scene", "NAME", "open the in-build scene NAME (tools and view previews) instead of the game",
       [](PlayerOptions& o, const std::string& v) {
         if (v.empty()) return std::string("--scene needs a name");
         o.scene = v;
         return std::string();
       }},
      {"--demo-views", nullptr, "open a full-screen view, then a dialog over it, then close it",
       [](PlayerOptions& o, const std::string&) {
         o.demoViews = true;
         return std::string();
       }},
  };
  return rows;
}

}  // namespace

ParsedOptions ParseOptions(int argc, char** argv) {
  ParsedOptions result;
  for (int i = 1; i < argc; ++i) {
    const OptionRow* row = nullptr;
    for (const OptionRow& r : Table()) {
      // The whole word must match: "--scene=X" finds no row and ends as an unknown option.
      if (std::strcmp(argv[i], r.name) == 0) row = &r;
    }
    if (!row) {
      std::string error;
      switch (ParseDisplayOption(argc, argv, i, result.options.display, error)) {
        // This continue belongs to the for loop. The parser has already moved i past the option's
        // value.
        case OptionResult::Taken: continue;
        case OptionResult::Bad: result.error = error; return result;
        case OptionResult::NotMine: result.error = fmt::format("unknown option '{}'", argv[i]); return result;
      }
    }
    std::string value;
    if (row->argument) {
      if (i + 1 >= argc) {
        result.error = fmt::format("{} needs {}", row->name, row->argument);
        return result;
      }
      value = argv[++i];
    }
    result.error = row->apply(result.options, value);
    // A --help seen earlier does not stop the loop, so a later bad option is still reported, and
    // main looks at the error first.
    if (!result.error.empty()) return result;
  }
  // The result can be ignored because a failure also fills the error, which is empty until here.
  ApplyDrawingEnvironment(result.options.display, result.error);
  return result;
}

std::string Usage() {
  std::string text = "usage: cogmere [options]\n";
  text += kDisplayOptionsHelp;
  for (const OptionRow& r : Table()) {
    std::string left = r.argument ? fmt::format("{} {}", r.name, r.argument) : r.name;
    // Padding to 18 starts the help text in the same column as the display options' lines:
    // "--data-dir DIR" has 14 characters and gets 4 spaces more. A longer left part is not cut but
    // pushes its help to the right.
    text += fmt::format("  {:<18} {}\n", left, r.help);
  }
  return text;
}

}  // namespace player
