// The command-line level tools' one argument and output helper. A tool declares its options,
// each `--name value` with a whole-number range or as text, parses argv against them, and
// writes its output through a temporary file and a rename, so a failed run never leaves half a
// file where the levels were:
//
//   kit::cli::Args args("sudoku_levelgen", "Writes sudoku puzzles.");
//   args.Int("empty", 40, 17, 64, "empty cells per puzzle");
//   args.Int("seed", 1, 0, INT_MAX, "random seed");
//   args.Int("count", 30, 1, 500, "puzzles");
//   args.Text("out", "", "output file", /*required=*/true);
//   if (!args.Parse(argc, argv)) return args.Fail();   // usage and the reason on stderr, 2
//   ...
//   if (!kit::cli::WriteOutput(args.GetText("out"), text, error)) ...
//
// It links nothing but the standard library: the tools link no SDL and no database.
#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace kit::cli {

class Args {
 public:
  Args(std::string program, std::string summary);

  void Int(std::string name, long fallback, long min, long max, std::string help, bool required = false);
  void Text(std::string name, std::string fallback, std::string help, bool required = false);
  // `--name` alone, without a value.
  void Flag(std::string name, std::string help);

  // Reads `--name value` pairs and `--flag`s; `--help` asks for the usage. False on an unknown option, a
  // missing value, a value that is not a whole number or is out of its range, a missing
  // required option, or --help; why() then says which.
  bool Parse(int argc, const char* const* argv);
  bool Parse(const std::vector<std::string>& arguments);

  long GetInt(std::string_view name) const;
  const std::string& GetText(std::string_view name) const;
  bool GetFlag(std::string_view name) const { return Given(name); }
  bool Given(std::string_view name) const;

  const std::string& why() const { return why_; }
  std::string Usage() const;
  // Prints the reason (unless help was asked for) and the usage to stderr; returns the exit
  // status: 0 after --help, 2 otherwise.
  int Fail() const;

 private:
  struct Option {
    std::string name;
    bool isInt = false;
    bool isFlag = false;
    long min = 0, max = 0;
    long intValue = 0;
    std::string textValue;
    std::string help;
    bool required = false;
    bool given = false;
  };
  const Option* Find(std::string_view name) const;

  std::string program_;
  std::string summary_;
  std::vector<Option> options_;
  std::string why_;
  bool helpAsked_ = false;
};

// Writes `text` to `path` through "<path>.tmp" and a rename; the folder is made when missing.
// On failure nothing at `path` changed and `error` says why.
bool WriteOutput(const std::filesystem::path& path, std::string_view text, std::string& error);

// What a tool finds at a file it works on. A file that is there but cannot be read (a folder,
// no permission, not a regular file) is Unreadable, never Missing: a tool that would start a
// fresh file in place of a missing one must not write over it.
struct FileRead {
  enum class State { Missing, Read, Unreadable };
  State state = State::Missing;
  std::string text;     // Read: the whole file
  std::string problem;  // Unreadable: why, e.g. "it is a folder" or "Permission denied"
};
FileRead ReadFile(const std::filesystem::path& path);

}  // namespace kit::cli
