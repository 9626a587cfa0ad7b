// What the game asks of the device it runs on, behind small interfaces: opening a link, the
// clipboard, facts about the device, and the calls into the app's host activity.
//
// Each has a desktop implementation (installed by default) and a recording one that tests
// install to see what the game asked for. `Platform` holds the ones in use.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// ---- Links ----

class UrlOpener {
 public:
  virtual ~UrlOpener() = default;
  // Asks the desktop to open the link; false when it was refused or could not be started.
  virtual bool Open(std::string_view url) = 0;
};

// Whether a text is a link that may be handed to an opener: a scheme ("https:", "mailto:",
// ...), no control characters and nothing that an opener could read as one of its options.
bool IsOpenableUrl(std::string_view url);

// Runs the desktop's opener ("xdg-open") with the link as its single argument. The program is
// started directly with an argument list, never through a shell, so nothing in the link is
// interpreted.
class DesktopUrlOpener : public UrlOpener {
 public:
  // Starts `argv[0]` with the rest as its arguments; returns whether it started.
  using Spawner = std::function<bool(const std::vector<std::string>& argv)>;

  explicit DesktopUrlOpener(std::string program = "xdg-open", Spawner spawner = SpawnDetached);
  bool Open(std::string_view url) override;

  // posix_spawnp without a shell; the child is reaped in the background.
  static bool SpawnDetached(const std::vector<std::string>& argv);

 private:
  std::string program_;
  Spawner spawner_;
};

class RecordingUrlOpener : public UrlOpener {
 public:
  bool Open(std::string_view url) override {
    opened.emplace_back(url);
    return result;
  }
  std::vector<std::string> opened;
  bool result = true;
};

// ---- Clipboard ----

class Clipboard {
 public:
  virtual ~Clipboard() = default;
  virtual void SetText(std::string_view text) = 0;
  virtual std::string GetText() = 0;
};

// The system clipboard through SDL while the video system runs (a window exists); a copy in
// memory otherwise, so copy and paste work headless too.
class DesktopClipboard : public Clipboard {
 public:
  void SetText(std::string_view text) override;
  std::string GetText() override;

 private:
  std::string memory_;
};

class MemoryClipboard : public Clipboard {
 public:
  void SetText(std::string_view text) override { text_ = std::string(text); ++sets; }
  std::string GetText() override { return text_; }
  int sets = 0;

 private:
  std::string text_;
};

// ---- Device facts ----

struct DeviceFacts {
  std::string appVersion;
  std::string deviceId;
  std::string operatingSystem;  // for example "Linux 6.1.0-13-amd64"
  std::string model;
  int screenWidth = 0;
  int screenHeight = 0;
  std::string systemLanguage;  // the device language's name: "English", "ChineseSimplified", ...
  int utcOffsetMinutes = 0;    // of the local time now
};

class DeviceInfo {
 public:
  virtual ~DeviceInfo() = default;
  virtual DeviceFacts Facts() = 0;
};

// The name of the device language for a POSIX locale ("de_DE.UTF-8" -> "German",
// "zh_TW" -> "ChineseTraditional"); "English" for "C", "POSIX" or nothing, "Unknown" for a
// language the game does not name.
std::string SystemLanguageFromLocale(std::string_view locale);

// Facts of this computer. The device id is a random id made on first use and kept in the
// file "device_id" of the data folder, so it stays the same from run to run.
class DesktopDeviceInfo : public DeviceInfo {
 public:
  explicit DesktopDeviceInfo(std::string dataFolder);
  DeviceFacts Facts() override;
  // The window's or the offscreen screen's size, set by the program that shows the game.
  void SetScreenSize(int width, int height);
  std::string DeviceId();

 private:
  std::string dataFolder_;
  std::string deviceId_;
  int width_ = 0;
  int height_ = 0;
};

class FixedDeviceInfo : public DeviceInfo {
 public:
  DeviceFacts Facts() override { return facts; }
  DeviceFacts facts;
};

// ---- Host activity ----

class HostActivity {
 public:
  virtual ~HostActivity() = default;
  // The back key released on the home screen: the device goes back to its home screen.
  virtual void BackToHome() = 0;
  virtual bool IsDebugMode() = 0;
};

// On the desktop "back to home" runs the action the program gives (the player minimises its
// window); debug mode is a setting of the program.
class DesktopHostActivity : public HostActivity {
 public:
  DesktopHostActivity(bool debugMode, std::function<void()> backToHome)
      : debugMode_(debugMode), backToHome_(std::move(backToHome)) {}
  void BackToHome() override;
  bool IsDebugMode() override { return debugMode_; }

 private:
  bool debugMode_;
  std::function<void()> backToHome_;
};

class RecordingHostActivity : public HostActivity {
 public:
  void BackToHome() override { ++backToHomeCalls; }
  bool IsDebugMode() override { return debugMode; }
  int backToHomeCalls = 0;
  bool debugMode = false;
};

// ---- The ones in use ----

class Platform {
 public:
  static UrlOpener& Urls();
  static Clipboard& Clip();
  static DeviceInfo& Device();
  static HostActivity& Host();

  // Each install replaces the implementation in use (nullptr restores the desktop one).
  static void Install(std::unique_ptr<UrlOpener> opener);
  static void Install(std::unique_ptr<Clipboard> clipboard);
  static void Install(std::unique_ptr<DeviceInfo> device);
  static void Install(std::unique_ptr<HostActivity> host);
  // The data folder the desktop device info keeps its id in (before first use of Device()).
  static void SetDataFolder(std::string folder);
};

}  // namespace engine
