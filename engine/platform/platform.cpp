/*
 * Provides the desktop services for opening links, the clipboard, device facts and going back to
 * the home screen, and hands them out through Platform. Each accessor makes the desktop version on
 * first use unless Install has put another object in its place. One mutex guards these slots, but
 * not the use of the objects: the references outlive the lock, and Install destroys the object it
 * replaces. Install and SetDataFolder therefore belong before the first use of the service they
 * affect.
 */
#include "engine/platform/platform.h"

#include <SDL.h>
#include <spawn.h>
#include <sys/utsname.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <random>
#include <thread>

#include "engine/base/log.h"
#include "engine/base/strings.h"

// POSIX leaves this declaration to the program. It is passed on when spawning, so the child gets
// the same environment.
extern char** environ;

namespace engine {
namespace fs = std::filesystem;

// ---- Links ----

bool IsOpenableUrl(std::string_view url) {
  if (url.empty() || url.size() > 8192) return false;
  const size_t colon = url.find(':');
  if (colon == std::string_view::npos || colon == 0) return false;
  // A scheme begins with a letter, so "-n:x" and "/tmp/a:b" fail here, while "a/b:c" fails at its
  // slash in the loop below. The casts matter because the ctype functions are undefined for
  // negative char values.
  if (!std::isalpha(static_cast<unsigned char>(url[0]))) return false;
  for (size_t i = 0; i < colon; ++i) {
    const auto c = static_cast<unsigned char>(url[i]);
    if (!std::isalnum(c) && c != '+' && c != '-' && c != '.') return false;
  }
  // Control characters are refused in the whole text, not just the scheme. A zero byte would cut
  // the argument short, since program arguments end at the first one. Bytes from 0x80 up pass.
  for (char ch : url) {
    const auto c = static_cast<unsigned char>(ch);
    if (c < 0x20 || c == 0x7F) return false;
  }
  return true;
}

DesktopUrlOpener::DesktopUrlOpener(std::string program, Spawner spawner)
    : program_(std::move(program)), spawner_(std::move(spawner)) {}

bool DesktopUrlOpener::Open(std::string_view url) {
  // The link is checked before it reaches the opener: it must begin with a scheme, so it can
  // never be read as an option of the opener or as a local path.
  if (!IsOpenableUrl(url)) {
    Log::Warningf("platform: not opening '{}': not a link", url.substr(0, 200));
    return false;
  }
  // Success means that the program was started, not that the link was opened: its exit status is
  // not looked at.
  if (!spawner_({program_, std::string(url)})) {
    Log::Errorf("platform: cannot start '{}' to open a link", program_);
    return false;
  }
  return true;
}

bool DesktopUrlOpener::SpawnDetached(const std::vector<std::string>& argv) {
  if (argv.empty()) return false;
  // The pointers lead into the strings of `argv`, which must stay unchanged until the spawn call
  // returns. The closing null marks the end of the list for posix_spawnp.
  std::vector<char*> args;
  args.reserve(argv.size() + 1);
  for (const std::string& a : argv) args.push_back(const_cast<char*>(a.c_str()));
  args.push_back(nullptr);
  pid_t pid = 0;
  // Returns an error number directly instead of setting errno, and searches PATH when the name has
  // no slash.
  if (posix_spawnp(&pid, args[0], nullptr, nullptr, args.data(), environ) != 0) return false;
  // The opener usually returns at once; waiting for it on a thread of its own keeps it from
  // lingering as a zombie without holding up the frame.
  std::thread([pid] {
    int status = 0;
    waitpid(pid, &status, 0);
  }).detach();
  return true;
}

// ---- Clipboard ----

void DesktopClipboard::SetText(std::string_view text) {
  // The copy is kept even when SDL takes the text, so GetText has something to return without a
  // video subsystem or after a refusal.
  memory_ = std::string(text);
  if (SDL_WasInit(SDL_INIT_VIDEO) != 0 && SDL_SetClipboardText(memory_.c_str()) != 0) {
    Log::Warningf("platform: the system clipboard refused the text: {}", SDL_GetError());
  }
}

std::string DesktopClipboard::GetText() {
  // The system clipboard comes first because another program may have changed it since SetText.
  if (SDL_WasInit(SDL_INIT_VIDEO) != 0 && SDL_HasClipboardText()) {
    char* text = SDL_GetClipboardText();
    std::string result = text != nullptr ? text : "";
    // SDL allocated this text, so it must be released with SDL_free, and only after it has been
    // copied.
    SDL_free(text);
    return result;
  }
  return memory_;
}

// ---- Device facts ----

std::string SystemLanguageFromLocale(std::string_view locale) {
  // Drops the encoding and modifier: "pt_BR.UTF-8" becomes "pt_BR", then language "pt" and region
  // "BR", which gives Portuguese. Without either mark, `cut` is npos and the whole text is kept.
  const size_t cut = locale.find_first_of(".@");
  std::string tag(locale.substr(0, cut));
  if (tag.empty() || tag == "C" || tag == "POSIX") return "English";
  std::string language = ToLowerAscii(tag.substr(0, tag.find_first_of("_-")));
  // The extra 1 skips the separator; a bare "de" leaves the region empty.
  std::string region = tag.size() > language.size() ? tag.substr(language.size() + 1) : "";
  std::transform(region.begin(), region.end(), region.begin(),
                 [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
  // Only Chinese needs the region, to tell the two scripts apart; a plain "zh" stays "Chinese".
  if (language == "zh") {
    if (region == "TW" || region == "HK" || region == "MO" || region == "HANT") {
      return "ChineseTraditional";
    }
    if (region == "CN" || region == "SG" || region == "HANS") return "ChineseSimplified";
    return "Chinese";
  }
  static const std::pair<const char*, const char*> kNames[] = {
      {"en", "English"},  {"de", "German"},     {"fr", "French"},    {"es", "Spanish"},
      {"pt", "Portuguese"}, {"ru", "Russian"},  {"tr", "Turkish"},   {"id", "Indonesian"},
      {"in", "Indonesian"}, {"it", "Italian"},  {"ja", "Japanese"},  {"ko", "Korean"},
      {"nl", "Dutch"},    {"pl", "Polish"},     {"ar", "Arabic"},    {"th", "Thai"},
      {"vi", "Vietnamese"}, {"uk", "Ukrainian"}, {"sv", "Swedish"},  {"cs", "Czech"},
  };
  for (const auto& [code, name] : kNames) {
    if (language == code) return name;
  }
  return "Unknown";
}

namespace {

// A file that is missing or cannot be read gives an empty string, which callers take as no value.
std::string ReadFirstLine(const fs::path& path) {
  std::ifstream in(path);
  std::string line;
  std::getline(in, line);
  while (!line.empty() && std::isspace(static_cast<unsigned char>(line.back()))) line.pop_back();
  return line;
}

// The form must keep matching IsDeviceId, or the stored id would be rejected and replaced on every
// run. Taking the remainder by 16 favours no digit, since 16 divides the generator's range evenly.
std::string NewDeviceId() {
  std::random_device random;
  std::string id;
  static constexpr char kHex[] = "0123456789abcdef";
  for (int i = 0; i < 32; ++i) id += kHex[random() % 16];
  return id;
}

bool IsDeviceId(const std::string& id) {
  return id.size() == 32 && std::all_of(id.begin(), id.end(), [](char c) {
           return std::isxdigit(static_cast<unsigned char>(c)) != 0;
         });
}

std::string Locale() {
  // This is the POSIX order of precedence for messages; a variable that is set but empty counts as
  // unset.
  for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    const char* value = std::getenv(name);
    if (value != nullptr && *value != '\0') return value;
  }
  return "";
}

int UtcOffsetMinutes() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  // tm_gmtoff counts seconds east of UTC with daylight saving included: 19800 gives 330 minutes,
  // and places west of UTC give negative values.
  return static_cast<int>(local.tm_gmtoff / 60);
}

}  // namespace

DesktopDeviceInfo::DesktopDeviceInfo(std::string dataFolder) : dataFolder_(std::move(dataFolder)) {}

void DesktopDeviceInfo::SetScreenSize(int width, int height) {
  width_ = width;
  height_ = height;
}

// Looks in memory, then in the file, and only then makes a new id, which is returned even if it
// cannot be saved.
std::string DesktopDeviceInfo::DeviceId() {
  if (!deviceId_.empty()) return deviceId_;
  const fs::path file = fs::path(dataFolder_) / "device_id";
  std::string stored = ReadFirstLine(file);
  if (IsDeviceId(stored)) {
    deviceId_ = stored;
    return deviceId_;
  }
  deviceId_ = NewDeviceId();
  std::error_code error;
  fs::create_directories(dataFolder_, error);
  // Written beside the final file and then renamed over it, so an interrupted write cannot leave
  // half an id under the real name.
  const fs::path temporary = file.string() + ".tmp";
  {
    std::ofstream out(temporary, std::ios::trunc);
    out << deviceId_ << '\n';
    // Flushing brings write errors out before the rename, and a file that failed to open is caught
    // here as well. The block closes the stream before the file is renamed.
    if (!out.flush()) error = std::make_error_code(std::errc::io_error);
  }
  if (!error) fs::rename(temporary, file, error);
  if (error) {
    // The id still holds for this run; the next run makes another one.
    Log::Warningf("platform: cannot keep the device id in '{}': {}", file.string(), error.message());
  }
  return deviceId_;
}

DeviceFacts DesktopDeviceInfo::Facts() {
  DeviceFacts facts;
  facts.appVersion = COGMERE_APP_VERSION;
  facts.deviceId = DeviceId();
  utsname system{};
  if (uname(&system) == 0) {
    facts.operatingSystem = std::string(system.sysname) + " " + system.release;
  } else {
    facts.operatingSystem = "Linux";
  }
  // Linux publishes the machine's product name here; where it is absent or empty, "Desktop" stands
  // in.
  std::string model = ReadFirstLine("/sys/devices/virtual/dmi/id/product_name");
  facts.model = model.empty() ? "Desktop" : model;
  facts.screenWidth = width_;
  facts.screenHeight = height_;
  facts.systemLanguage = SystemLanguageFromLocale(Locale());
  facts.utcOffsetMinutes = UtcOffsetMinutes();
  return facts;
}

// ---- Host activity ----

void DesktopHostActivity::BackToHome() {
  Log::Info("platform: back to the home screen");
  if (backToHome_) backToHome_();
}

// ---- The ones in use ----

namespace {

// Follows the XDG convention, in which ~/.local/share is the default. With neither variable set,
// the folder is relative to the working directory.
std::string DefaultDataFolder() {
  if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg != nullptr && *xdg != '\0') {
    return (fs::path(xdg) / "cogmere").string();
  }
  if (const char* home = std::getenv("HOME"); home != nullptr && *home != '\0') {
    return (fs::path(home) / ".local" / "share" / "cogmere").string();
  }
  return "cogmere-data";
}

struct Installed {
  std::mutex mutex;
  std::unique_ptr<UrlOpener> urls;
  std::unique_ptr<Clipboard> clipboard;
  std::unique_ptr<DeviceInfo> device;
  std::unique_ptr<HostActivity> host;
  std::string dataFolder = DefaultDataFolder();
};

// Built on the first call, which the language makes thread-safe; the environment is read for the
// default folder at that moment.
Installed& State() {
  static Installed state;
  return state;
}

}  // namespace

UrlOpener& Platform::Urls() {
  // Held over both the check and the creation, so two threads cannot each make an opener. An empty
  // slot, also after installing null, gets the default again.
  std::lock_guard lock(State().mutex);
  if (!State().urls) State().urls = std::make_unique<DesktopUrlOpener>();
  return *State().urls;
}

Clipboard& Platform::Clip() {
  std::lock_guard lock(State().mutex);
  if (!State().clipboard) State().clipboard = std::make_unique<DesktopClipboard>();
  return *State().clipboard;
}

DeviceInfo& Platform::Device() {
  std::lock_guard lock(State().mutex);
  // The device object receives the folder when it is made, so a later SetDataFolder does not move
  // an existing one.
  if (!State().device) State().device = std::make_unique<DesktopDeviceInfo>(State().dataFolder);
  return *State().device;
}

HostActivity& Platform::Host() {
  std::lock_guard lock(State().mutex);
  if (!State().host) State().host = std::make_unique<DesktopHostActivity>(false, nullptr);
  return *State().host;
}

void Platform::Install(std::unique_ptr<UrlOpener> opener) {
  std::lock_guard lock(State().mutex);
  // The old opener is destroyed here while the lock is held. References from Urls() to it end, and
  // its destructor must not call Platform, since the mutex is not recursive.
  State().urls = std::move(opener);
}

void Platform::Install(std::unique_ptr<Clipboard> clipboard) {
  std::lock_guard lock(State().mutex);
  State().clipboard = std::move(clipboard);
}

void Platform::Install(std::unique_ptr<DeviceInfo> device) {
  std::lock_guard lock(State().mutex);
  State().device = std::move(device);
}

void Platform::Install(std::unique_ptr<HostActivity> host) {
  std::lock_guard lock(State().mutex);
  State().host = std::move(host);
}

void Platform::SetDataFolder(std::string folder) {
  std::lock_guard lock(State().mutex);
  State().dataFolder = std::move(folder);
}

}  // namespace engine
