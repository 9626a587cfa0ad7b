/*
 * Keeps a list of declared options, fills it from the command line, and reads or replaces whole
 * files for the tools. Int, Flag and Text append entries to options_; Parse writes into those same
 * entries, and the getters and Usage read them back, so options have to be declared before Parse
 * runs. Parse stops at the first problem and leaves the reason in why_, which Fail prints ahead of
 * the usage. WriteOutput and ReadFile do not touch Args; they report failure through an error text
 * or a state.
 */
#include "games/kit/cli/cli_args.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <system_error>

namespace kit::cli {

Args::Args(std::string program, std::string summary) : program_(std::move(program)), summary_(std::move(summary)) {}

// The range is applied in Parse to values from the command line; the fallback is stored as it is.
void Args::Int(std::string name, long fallback, long min, long max, std::string help, bool required) {
  Option o;
  o.name = std::move(name);
  o.isInt = true;
  o.min = min;
  o.max = max;
  o.intValue = fallback;
  o.help = std::move(help);
  o.required = required;
  options_.push_back(std::move(o));
}

void Args::Flag(std::string name, std::string help) {
  Option o;
  o.name = std::move(name);
  o.isFlag = true;
  o.help = std::move(help);
  options_.push_back(std::move(o));
}

// An entry with neither isInt nor isFlag set is a text option; GetText, Parse and Usage rely on
// that.
void Args::Text(std::string name, std::string fallback, std::string help, bool required) {
  Option o;
  o.name = std::move(name);
  o.textValue = std::move(fallback);
  o.help = std::move(help);
  o.required = required;
  options_.push_back(std::move(o));
}

// The first entry of a name wins. The pointer goes into options_, so declaring another option may
// invalidate it.
const Args::Option* Args::Find(std::string_view name) const {
  for (const Option& o : options_) {
    if (o.name == name) return &o;
  }
  return nullptr;
}

bool Args::Parse(int argc, const char* const* argv) {
  std::vector<std::string> arguments;
  for (int i = 1; i < argc; ++i) arguments.emplace_back(argv[i]);
  return Parse(arguments);
}

bool Args::Parse(const std::vector<std::string>& arguments) {
  why_.clear();
  helpAsked_ = false;
  for (std::size_t i = 0; i < arguments.size(); ++i) {
    const std::string& arg = arguments[i];
    // Looked for only where an option name is expected, so an error earlier in the list is
    // reported instead of the help.
    if (arg == "--help" || arg == "-h") {
      helpAsked_ = true;
      return false;
    }
    // rfind from position 0 is a prefix test. Only the two-argument form is understood:
    // "--count=5" looks up the name "count=5".
    if (arg.rfind("--", 0) != 0) {
      why_ = "unexpected argument \"" + arg + "\"";
      return false;
    }
    const std::string name = arg.substr(2);
    Option* o = const_cast<Option*>(Find(name));
    if (o == nullptr) {
      why_ = "unknown option --" + name;
      return false;
    }
    if (o->isFlag) {
      o->given = true;
      continue;
    }
    if (i + 1 >= arguments.size()) {
      why_ = "--" + name + " needs a value";
      return false;
    }
    // The next argument is the value whatever it looks like, so "-5" works as a number and "--out
    // --help" stores "--help" as text.
    const std::string& value = arguments[++i];
    if (o->isInt) {
      // strtol sets errno only on failure, so an old ERANGE left here would reject a good number.
      errno = 0;
      char* end = nullptr;
      const long v = std::strtol(value.c_str(), &end, 10);
      // "abc" leaves end at the start, "12x" leaves it at the x, and a number too big for long
      // sets ERANGE.
      if (value.empty() || end == value.c_str() || *end != '\0' || errno == ERANGE) {
        why_ = "--" + name + " takes a whole number, not \"" + value + "\"";
        return false;
      }
      if (v < o->min || v > o->max) {
        why_ = "--" + name + " must lie in " + std::to_string(o->min) + ".." + std::to_string(o->max);
        return false;
      }
      o->intValue = v;
    } else {
      o->textValue = value;
    }
    o->given = true;
  }
  // Checked after the whole list is read, so the options may come in any order; the first missing
  // one in declaration order is named.
  for (const Option& o : options_) {
    if (o.required && !o.given) {
      why_ = "--" + o.name + " is required";
      return false;
    }
  }
  return true;
}

// Returns the fallback when the option was not given. A name that was not declared with Int
// throws.
long Args::GetInt(std::string_view name) const {
  const Option* o = Find(name);
  if (o == nullptr || !o->isInt) throw std::logic_error("no whole-number option --" + std::string(name));
  return o->intValue;
}

const std::string& Args::GetText(std::string_view name) const {
  const Option* o = Find(name);
  if (o == nullptr || o->isInt || o->isFlag) throw std::logic_error("no text option --" + std::string(name));
  return o->textValue;
}

// An undeclared name gives false here instead of throwing, so a misspelt flag simply reads as not
// set.
bool Args::Given(std::string_view name) const {
  const Option* o = Find(name);
  return o != nullptr && o->given;
}

// An optional Int "count" with default 30 and range 1 to 500 shows as "[--count N]" in the first
// line and as "(1..500, default 30)" after its help.
std::string Args::Usage() const {
  std::string usage = "usage: " + program_;
  for (const Option& o : options_) {
    const std::string item = "--" + o.name + (o.isFlag ? "" : o.isInt ? " N" : " TEXT");
    usage += o.required ? " " + item : " [" + item + "]";
  }
  usage += "\n" + summary_ + "\n";
  for (const Option& o : options_) {
    usage += "  --" + o.name + "  " + o.help;
    if (o.isInt) {
      usage += " (" + std::to_string(o.min) + ".." + std::to_string(o.max) + ", default " + std::to_string(o.intValue) + ")";
    } else if (!o.isFlag && !o.textValue.empty()) {
      usage += " (default " + o.textValue + ")";
    }
    usage += "\n";
  }
  return usage;
}

int Args::Fail() const {
  if (!helpAsked_ && !why_.empty()) std::fprintf(stderr, "%s: %s\n", program_.c_str(), why_.c_str());
  std::fputs(Usage().c_str(), stderr);
  return helpAsked_ ? 0 : 2;
}

bool WriteOutput(const std::filesystem::path& path, std::string_view text, std::string& error) {
  std::error_code ec;
  // A failure here is not reported on its own; without the folder, opening the temporary file
  // below fails.
  if (path.has_parent_path()) std::filesystem::create_directories(path.parent_path(), ec);
  std::filesystem::path temporary = path;
  // += extends the file name without a separator, so "out/a.txt" becomes "out/a.txt.tmp" in the
  // same folder, where a rename can replace the target.
  temporary += ".tmp";
  {
    std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
    if (!out) {
      error = "cannot write " + temporary.string();
      return false;
    }
    out.write(text.data(), static_cast<std::streamsize>(text.size()));
    // Pushes the buffered bytes out before the test below; an error met only in the destructor
    // would go unnoticed.
    out.flush();
    if (!out) {
      error = "cannot write " + temporary.string();
      std::filesystem::remove(temporary, ec);
      return false;
    }
  }
  // The stream was closed at the end of the block above, so the file is complete before it takes
  // the final name.
  std::filesystem::rename(temporary, path, ec);
  if (ec) {
    // The message is built before the removal, which overwrites ec.
    error = "cannot move " + temporary.string() + " to " + path.string() + ": " + ec.message();
    std::filesystem::remove(temporary, ec);
    return false;
  }
  return true;
}

FileRead ReadFile(const std::filesystem::path& path) {
  namespace fs = std::filesystem;
  FileRead read;
  std::error_code ec;
  const fs::file_status status = fs::status(path, ec);
  // Tested before ec, because a library may set ec for a missing file too.
  if (status.type() == fs::file_type::not_found) return read;
  // Holds for each early return below; only a finished read changes it.
  read.state = FileRead::State::Unreadable;
  if (ec) {
    read.problem = ec.message();
    return read;
  }
  if (status.type() == fs::file_type::directory) {
    read.problem = "it is a folder";
    return read;
  }
  // A pipe or a device would block or never end; a tool's file is a plain file.
  if (status.type() != fs::file_type::regular) {
    read.problem = "it is not a plain file";
    return read;
  }
  // Cleared so that the message below cannot name an older error.
  errno = 0;
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    read.problem = errno != 0 ? std::strerror(errno) : "it cannot be opened";
    return read;
  }
  std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  if (in.bad()) {
    read.problem = "reading it failed";
    return read;
  }
  read.state = FileRead::State::Read;
  read.text = std::move(text);
  return read;
}

}  // namespace kit::cli
