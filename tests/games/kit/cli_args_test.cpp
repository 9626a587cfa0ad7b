// The command-line level tools' argument and output helper.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include <sys/stat.h>
#include <unistd.h>

#include "games/kit/cli/cli_args.h"

namespace {

kit::cli::Args ToolArgs() {
  kit::cli::Args args("levelgen", "Makes levels.");
  // After the name come the default, the lowest and the highest value allowed.
  args.Int("seed", 1, 0, 1000, "random seed");
  args.Int("count", 30, 1, 50, "levels");
  // The last argument makes the option required, so the empty default never stands in for a
  // missing --out.
  args.Text("out", "", "output file", true);
  args.Flag("quiet", "no progress lines");
  return args;
}

TEST(KitCliArgs, ReadsOptionsWithTheirRangesAndDefaults) {
  auto args = ToolArgs();
  ASSERT_TRUE(args.Parse({"--out", "a.txt", "--seed", "7"})) << args.why();
  EXPECT_FALSE(args.GetFlag("quiet"));
  // The same parser reads several command lines in turn, and a later value replaces the earlier
  // one: out goes from a.txt to b.txt and back.
  ASSERT_TRUE(args.Parse({"--quiet", "--out", "b.txt"})) << args.why();
  EXPECT_TRUE(args.GetFlag("quiet"));
  EXPECT_EQ(args.GetText("out"), "b.txt");
  ASSERT_TRUE(args.Parse({"--out", "a.txt", "--seed", "7"})) << args.why();
  EXPECT_EQ(args.GetInt("seed"), 7);
  EXPECT_EQ(args.GetInt("count"), 30);
  EXPECT_EQ(args.GetText("out"), "a.txt");
  EXPECT_TRUE(args.Given("seed"));
  // GetInt returns the default for an option left out, so Given is what tells a default from a
  // typed value.
  EXPECT_FALSE(args.Given("count"));
  // Asking for a text option as a number is a mistake in the tool, not in the user's input, so it
  // throws instead of setting why().
  EXPECT_THROW(args.GetInt("out"), std::logic_error);
}

TEST(KitCliArgs, RefusesWhatTheToolCannotUseAndSaysWhy) {
  struct Case {
    std::vector<std::string> argv;
    const char* why;
  };
  // The counts 0 and 51 lie just outside 1..50. A number must use up its whole text, so 7x is
  // refused, and one with twenty nines, too large for 64 bits, gets the same message instead of
  // the range message.
  const Case cases[] = {
      {{"--seed", "1"}, "--out is required"},
      {{"--out", "a", "--count", "0"}, "--count must lie in 1..50"},
      {{"--out", "a", "--count", "51"}, "--count must lie in 1..50"},
      {{"--out", "a", "--seed", "7x"}, "--seed takes a whole number, not \"7x\""},
      {{"--out", "a", "--seed", ""}, "--seed takes a whole number, not \"\""},
      {{"--out", "a", "--seed", "99999999999999999999"}, "--seed takes a whole number, not \"99999999999999999999\""},
      {{"--out"}, "--out needs a value"},
      {{"--size", "3", "--out", "a"}, "unknown option --size"},
      {{"a.txt"}, "unexpected argument \"a.txt\""},
  };
  for (const Case& c : cases) {
    auto args = ToolArgs();
    EXPECT_FALSE(args.Parse(c.argv));
    EXPECT_EQ(args.why(), c.why);
  }
  auto args = ToolArgs();
  // A request for help stops the tool with the same false as a bad argument, but Fail returns 0,
  // the exit code for success.
  EXPECT_FALSE(args.Parse({"--help"}));
  EXPECT_EQ(args.Fail(), 0);
  EXPECT_NE(args.Usage().find("--count N"), std::string::npos);
}

TEST(KitCliArgs, WritesThroughATemporaryFileAndKeepsTheOldFileOnFailure) {
  const auto dir = std::filesystem::temp_directory_path() / ("kit_cli_test_" + std::to_string(::getpid()));
  std::filesystem::remove_all(dir);
  const auto file = dir / "sub" / "levels.txt";
  std::string error;
  // The folder sub does not exist yet, so the first write also has to create the folders above the
  // file.
  ASSERT_TRUE(kit::cli::WriteOutput(file, "one\n", error)) << error;
  ASSERT_TRUE(kit::cli::WriteOutput(file, "two\n", error)) << error;
  std::stringstream text;
  // The unnamed stream lives until the end of this statement, long enough for its buffer to be
  // copied.
  text << std::ifstream(file).rdbuf();
  EXPECT_EQ(text.str(), "two\n");
  // The temporary file is named after the target with .tmp added, and must be gone once the write
  // succeeds.
  EXPECT_FALSE(std::filesystem::exists(dir / "sub" / "levels.txt.tmp"));
  // A path that is a folder cannot be replaced: the folder stays, nothing is left beside it.
  std::filesystem::create_directories(dir / "taken");
  EXPECT_FALSE(kit::cli::WriteOutput(dir / "taken", "x", error));
  EXPECT_FALSE(error.empty());
  EXPECT_TRUE(std::filesystem::is_directory(dir / "taken"));
  EXPECT_FALSE(std::filesystem::exists(dir / "taken.tmp"));
  std::filesystem::remove_all(dir);
}

TEST(KitCliArgs, TellsAMissingFileFromOneThatCannotBeRead) {
  using State = kit::cli::FileRead::State;
  const auto dir = std::filesystem::temp_directory_path() / ("kit_cli_read_" + std::to_string(::getpid()));
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir / "folder");
  std::string error;
  ASSERT_TRUE(kit::cli::WriteOutput(dir / "levels.txt", "1\n2\n", error)) << error;

  EXPECT_EQ(kit::cli::ReadFile(dir / "none.txt").state, State::Missing);
  const kit::cli::FileRead read = kit::cli::ReadFile(dir / "levels.txt");
  EXPECT_EQ(read.state, State::Read);
  EXPECT_EQ(read.text, "1\n2\n");
  const kit::cli::FileRead folder = kit::cli::ReadFile(dir / "folder");
  EXPECT_EQ(folder.state, State::Unreadable);
  EXPECT_EQ(folder.problem, "it is a folder");
  ASSERT_EQ(::mkfifo((dir / "pipe").c_str(), 0644), 0);
  EXPECT_EQ(kit::cli::ReadFile(dir / "pipe").state, State::Unreadable) << "a pipe is not opened (it would block)";
  // Root can read a file whatever its permission bits say, so the check would fail for that user
  // and is skipped.
  if (::geteuid() != 0) {
    ::chmod((dir / "levels.txt").c_str(), 0);
    const kit::cli::FileRead locked = kit::cli::ReadFile(dir / "levels.txt");
    EXPECT_EQ(locked.state, State::Unreadable);
    EXPECT_EQ(locked.problem, "Permission denied");
  }
  std::filesystem::remove_all(dir);
}

}  // namespace
