/*
 * Exercises the desktop services that tie the engine to its system: opening links, the clipboard,
 * facts about the device, and the registry through which a service can be swapped. Link tests
 * mostly hand the opener a function that records the argument list instead of starting a program;
 * two leave it out and start a real process. Tests that write files work in a temporary folder.
 * The working directory, LC_ALL and the installed services belong to the whole process, so the
 * tests that change them put them back for those that follow.
 */
#include "engine/platform/platform.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <thread>

#include "engine/base/log.h"

namespace engine {
namespace {
namespace fs = std::filesystem;

// A fresh folder under the system's temporary folder, removed afterwards.
class TempFolder {
 public:
  // The process id keeps test programs running side by side apart, and the counter separates
  // folders within one process. Ids are reused, so leftovers under the same name are removed
  // first.
  TempFolder() {
    path_ = fs::temp_directory_path() /
            ("cogmere_platform_" + std::to_string(::getpid()) + "_" + std::to_string(counter_++));
    fs::remove_all(path_);
    fs::create_directories(path_);
  }
  ~TempFolder() { fs::remove_all(path_); }
  const fs::path& Path() const { return path_; }

 private:
  static inline int counter_ = 0;
  fs::path path_;
};

TEST(UrlOpener, PassesTheLinkAsOneArgumentWhateverItContains) {
  std::vector<std::vector<std::string>> calls;
  // The function takes the place of starting a process; returning true reports that the start
  // worked.
  DesktopUrlOpener opener("xdg-open", [&](const std::vector<std::string>& argv) {
    calls.push_back(argv);
    return true;
  });
  const std::string links[] = {
      "https://example.org/a?b=1&c=2",
      "mailto:help@example.org?subject=Cogmere%20V1&body=a;b",
      "https://example.org/x;rm -rf ~;$(id)`id`|cat \"'",
  };
  for (const std::string& link : links) EXPECT_TRUE(opener.Open(link));
  // Must stop the test on failure, since the loop below uses the call count to index the three
  // links.
  ASSERT_EQ(calls.size(), 3u);
  for (size_t i = 0; i < calls.size(); ++i) {
    // Exactly two arguments, with the spaces, quotes and semicolons of the link neither split nor
    // escaped.
    EXPECT_EQ(calls[i], (std::vector<std::string>{"xdg-open", links[i]}));
  }
}

TEST(UrlOpener, RefusesWhatIsNotALink) {
  int spawned = 0;
  DesktopUrlOpener opener("xdg-open", [&](const std::vector<std::string>&) {
    ++spawned;
    return true;
  });
  LogCapture capture;
  // Texts starting with a dash could be read as options by the opener program. The others are
  // empty, are paths without a scheme, have an empty scheme or one starting with a digit, or carry
  // a second line.
  for (const char* text : {"", "--help", "-x https://a.b", "/etc/passwd", "relative/path",
                           "https://a.b/\nsecond", ":nothing", "1http://a.b"}) {
    EXPECT_FALSE(opener.Open(text)) << text;
  }
  // Refusal comes before the start of a program, not after it.
  EXPECT_EQ(spawned, 0);
  EXPECT_TRUE(capture.Contains("not a link", LogLevel::Warning));
}

TEST(UrlOpener, ReportsAnOpenerThatCannotStart) {
  LogCapture capture;
  DesktopUrlOpener opener("/nonexistent/opener-program");
  EXPECT_FALSE(opener.Open("https://example.org"));
  EXPECT_TRUE(capture.Contains("opener-program", LogLevel::Error));
}

TEST(UrlOpener, StartsTheProgramWithoutAShell) {
  // "touch" stands in for the opener: with no shell between, it makes one file whose name is
  // the whole link, separators and substitutions included.
  TempFolder folder;
  // touch creates files but not folders, and it reads the link as a path whose first part is "x:".
  fs::create_directories(folder.Path() / "x:");
  const fs::path previous = fs::current_path();
  // The started program inherits this working directory, so its relative path lands in the
  // temporary folder.
  fs::current_path(folder.Path());
  DesktopUrlOpener opener("touch");
  const std::string link = "x:/a b;touch injected$(touch sub)";
  EXPECT_TRUE(opener.Open(link));
  const fs::path expected = folder.Path() / link;
  // The file may appear after Open has returned, so this waits for it, for up to 500 * 10 ms = 5
  // s.
  for (int i = 0; i < 500 && !fs::exists(expected); ++i) {
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  // Goes back before the folder is removed, so the process is not left in a deleted directory.
  fs::current_path(previous);
  EXPECT_TRUE(fs::exists(expected));
  // A shell would have cut the link at the semicolon and run the rest, creating both this file and
  // "sub".
  EXPECT_FALSE(fs::exists(folder.Path() / "injected"));
  EXPECT_FALSE(fs::exists(folder.Path() / "sub"));
}

TEST(Clipboard, KeepsTheTextWithoutAWindow) {
  DesktopClipboard clipboard;
  clipboard.SetText("device 0123abcd");
  EXPECT_EQ(clipboard.GetText(), "device 0123abcd");
  MemoryClipboard memory;
  memory.SetText("x");
  EXPECT_EQ(memory.GetText(), "x");
  EXPECT_EQ(memory.sets, 1);
}

TEST(DeviceFacts, SystemLanguageFollowsTheLocale) {
  // The encoding and modifier are ignored, and the region matters for Chinese: CN gives
  // simplified, TW traditional, and no region plain Chinese. C, POSIX and an empty locale count as
  // English, while an unlisted language gives "Unknown".
  const std::pair<const char*, const char*> cases[] = {
      {"de_DE.UTF-8", "German"},         {"en_US.UTF-8", "English"},
      {"zh_CN.UTF-8", "ChineseSimplified"}, {"zh_TW.UTF-8", "ChineseTraditional"},
      {"zh", "Chinese"},                 {"tr_TR", "Turkish"},
      {"pt_BR.UTF-8@latin", "Portuguese"}, {"ru", "Russian"},
      {"id_ID", "Indonesian"},           {"C", "English"},
      {"POSIX", "English"},              {"", "English"},
      {"xx_YY", "Unknown"},
  };
  for (const auto& [locale, language] : cases) {
    EXPECT_EQ(SystemLanguageFromLocale(locale), language) << locale;
  }
}

TEST(DeviceFacts, TheDeviceIdIsKeptInTheDataFolderFromRunToRun) {
  TempFolder folder;
  // This subfolder does not exist yet, so keeping the id depends on the folder being created too.
  const std::string dataFolder = (folder.Path() / "data").string();
  DesktopDeviceInfo first(dataFolder);
  const std::string id = first.DeviceId();
  EXPECT_EQ(id.size(), 32u);
  // A second object on the same folder stands for the next run: the id must come from disk, not
  // from the first object's memory.
  DesktopDeviceInfo second(dataFolder);
  EXPECT_EQ(second.DeviceId(), id);

  TempFolder other;
  DesktopDeviceInfo elsewhere(other.Path().string());
  EXPECT_NE(elsewhere.DeviceId(), id);

  // A damaged id file is replaced by a new id.
  std::ofstream(fs::path(dataFolder) / "device_id") << "not an id";
  DesktopDeviceInfo third(dataFolder);
  EXPECT_NE(third.DeviceId(), id);
  EXPECT_EQ(third.DeviceId().size(), 32u);
}

TEST(DeviceFacts, DesktopFactsDescribeThisMachine) {
  TempFolder folder;
  DesktopDeviceInfo device(folder.Path().string());
  device.SetScreenSize(540, 960);
  const char* old = std::getenv("LC_ALL");
  // Copied because setenv may invalidate the pointer getenv returned. The null check is kept apart
  // from the text, so an unset variable is later unset again rather than left empty.
  const std::string saved = old != nullptr ? old : "";
  setenv("LC_ALL", "fr_FR.UTF-8", 1);
  const DeviceFacts facts = device.Facts();
  if (old != nullptr) {
    setenv("LC_ALL", saved.c_str(), 1);
  } else {
    unsetenv("LC_ALL");
  }
  EXPECT_FALSE(facts.appVersion.empty());
  EXPECT_EQ(facts.deviceId, device.DeviceId());
  // rfind with position 0 looks just at the beginning, so this tests for a prefix.
  EXPECT_EQ(facts.operatingSystem.rfind("Linux", 0), 0u) << facts.operatingSystem;
  EXPECT_FALSE(facts.model.empty());
  EXPECT_EQ(facts.screenWidth, 540);
  EXPECT_EQ(facts.screenHeight, 960);
  EXPECT_EQ(facts.systemLanguage, "French");
  EXPECT_GE(facts.utcOffsetMinutes, -14 * 60);
  EXPECT_LE(facts.utcOffsetMinutes, 14 * 60);
}

TEST(Platform, InstalledRecordersSeeWhatTheGameAsks) {
  auto host = std::make_unique<RecordingHostActivity>();
  // The pointer is taken before ownership moves to Platform, and stays usable until another host
  // is installed.
  RecordingHostActivity* hostRecord = host.get();
  hostRecord->debugMode = true;
  Platform::Install(std::move(host));
  auto urls = std::make_unique<RecordingUrlOpener>();
  RecordingUrlOpener* urlRecord = urls.get();
  Platform::Install(std::move(urls));

  Platform::Host().BackToHome();
  EXPECT_TRUE(Platform::Host().IsDebugMode());
  EXPECT_TRUE(Platform::Urls().Open("https://example.org/rate"));
  EXPECT_EQ(hostRecord->backToHomeCalls, 1);
  EXPECT_EQ(urlRecord->opened, (std::vector<std::string>{"https://example.org/rate"}));

  // Installing null brings the desktop service back. The recorders belonged to Platform, so their
  // raw pointers must not be used from here on. The typed empty pointers tell the overloads apart.
  Platform::Install(std::unique_ptr<HostActivity>());
  Platform::Install(std::unique_ptr<UrlOpener>());
  EXPECT_FALSE(Platform::Host().IsDebugMode()) << "the desktop host is back";

  int calls = 0;
  // The desktop host is given its debug flag and the action for BackToHome from outside.
  DesktopHostActivity desktop(true, [&] { ++calls; });
  desktop.BackToHome();
  EXPECT_EQ(calls, 1);
  EXPECT_TRUE(desktop.IsDebugMode());
}

}  // namespace
}  // namespace engine
