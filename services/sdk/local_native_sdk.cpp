/*
 * Plays the native SDK's part on the desktop: it records each call, and schedules the callbacks
 * the chosen settings ask for. A driver component calls Update every frame, which takes the
 * answers that have come due and sends them to the receiver, either directly or through a worker
 * thread. Tracking calls skip the schedule and are appended to a file as JSON lines. Two mutexes
 * divide the shared state: one covers settings, calls, schedule and file, the other the worker's
 * queue.
 */
#include "services/sdk/local_native_sdk.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <condition_variable>
#include <cstdint>
#include <cstdlib>
#include <deque>
#include <system_error>
#include <thread>
#include <utility>

#include <nlohmann/json.hpp>

#include "engine/base/log.h"
#include "engine/core/component.h"
#include "engine/core/game_time.h"
#include "engine/core/object.h"
#include "engine/core/runtime.h"
#include "engine/io/data_folder.h"
#include "engine/time/wall_clock.h"
#include "services/sdk/controller.h"
#include "services/sdk/native_messages.h"

namespace Osk::Native {

namespace {

// Has to equal the name of the object that carries the Controller component, which is created
// under its class name.
constexpr std::string_view kReceiverName = "Controller";
constexpr std::string_view kAnalyticsFile = "analytics.jsonl";

// Due times are set and later compared with this clock, so both sides must read it here. The
// steady clock serves when no runtime is current.
double RealNow() {
  if (engine::Runtime* runtime = engine::Runtime::Current()) return runtime->realClock().Now();
  return engine::SteadyClock().Now();
}

std::string_view Trim(std::string_view text) {
  while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
  while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
  return text;
}

// Matching is exact and case-sensitive: "on" is true, "On" is no value at all.
std::optional<bool> ParseSwitch(std::string_view value) {
  if (value == "on" || value == "1" || value == "true" || value == "yes") return true;
  if (value == "off" || value == "0" || value == "false" || value == "no") return false;
  return std::nullopt;
}

std::optional<double> ParseSeconds(std::string_view value) {
  double seconds = 0;
  auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), seconds);
  // The whole text must be a finite number of zero or more: "0.5" and "0" pass, while "0.5s",
  // "-1", "inf" and an empty value are refused.
  if (error != std::errc() || end != value.data() + value.size() || !std::isfinite(seconds) ||
      seconds < 0) {
    return std::nullopt;
  }
  return seconds;
}

// The text argument at `index`, if the call has one there.
const std::string* TextArg(std::span<const NativeArg> args, std::size_t index) {
  if (index >= args.size()) return nullptr;
  return std::get_if<std::string>(&args[index]);
}

struct Answer {
  std::string method;
  std::string argument;
};

struct Scheduled {
  double due = 0;
  // Grows with each scheduled answer and settles the order of answers due at the same moment.
  std::uint64_t sequence = 0;
  Answer answer;
};

// Drives a stand-in from the frame loop: the real-clock pump and the app focus reports.
class LocalNativeSdkDriver final : public engine::Component {
 public:
  explicit LocalNativeSdkDriver(std::weak_ptr<LocalNativeSdk> sdk) : sdk_(std::move(sdk)) {}
  void OnUpdate() override {
    if (auto sdk = sdk_.lock()) sdk->Update();
  }
  void OnAppFocus(bool hasFocus) override {
    if (auto sdk = sdk_.lock()) sdk->OnAppFocus(hasFocus);
  }

 private:
  std::weak_ptr<LocalNativeSdk> sdk_;
};

}  // namespace

// ---- settings ----

LocalSdkSettings LocalSdkSettings::Parse(std::string_view text, LocalSdkSettings base) {
  // Pairs are applied from left to right onto base, so the last one for a key wins and a refused
  // pair leaves its setting alone. For example, "video=fail, delay=x" changes the video mode, logs
  // a warning for the delay and keeps the old delay.
  while (!text.empty()) {
    const std::size_t comma = text.find(',');
    std::string_view pair = Trim(text.substr(0, comma));
    text = comma == std::string_view::npos ? std::string_view() : text.substr(comma + 1);
    if (pair.empty()) continue;
    const std::size_t equals = pair.find('=');
    const std::string_view key = Trim(pair.substr(0, equals));
    // A key without "=" gets an empty value, which every key refuses, so it ends in the warning
    // below.
    const std::string_view value =
        equals == std::string_view::npos ? std::string_view() : Trim(pair.substr(equals + 1));
    bool ok = true;
    if (key == "video") {
      if (value == "reward") base.video = VideoMode::reward;
      else if (value == "abandon") base.video = VideoMode::abandon;
      else if (value == "fail") base.video = VideoMode::fail;
      else if (value == "silent") base.video = VideoMode::silent;
      else ok = false;
    } else if (key == "interstitial") {
      if (value == "show") base.interstitial = InterstitialMode::show;
      else if (value == "fail") base.interstitial = InterstitialMode::fail;
      else if (value == "silent") base.interstitial = InterstitialMode::silent;
      else ok = false;
    } else if (key == "delay") {
      if (auto seconds = ParseSeconds(value)) base.delay = *seconds;
      else ok = false;
    } else if (key == "threaded") {
      if (auto on = ParseSwitch(value)) base.threaded = *on;
      else ok = false;
    } else {
      ok = false;
    }
    if (!ok) engine::Log::Warningf("sdk mode: ignoring \"{}\" (see --help)", pair);
  }
  return base;
}

LocalSdkSettings LocalSdkSettings::FromEnvironment(const std::optional<std::string>& optionText) {
  LocalSdkSettings settings;
  // The environment is read first and the option is laid over it key by key: "video=fail,delay=2"
  // with the option "delay=0" gives fail and 0.
  if (const char* env = std::getenv(std::string(kEnvironmentVariable).c_str())) {
    settings = Parse(env, settings);
  }
  if (optionText) settings = Parse(*optionText, settings);
  return settings;
}

LocalSdkSettings LocalSdkSettings::Parse(std::string_view text) {
  return Parse(text, LocalSdkSettings());
}

// ---- the stand-in ----

struct LocalNativeSdk::State {
  mutable std::mutex mutex;  // settings, calls, schedule, analytics file
  LocalSdkSettings settings;
  std::vector<NativeCall> calls;
  std::vector<Scheduled> schedule;
  std::uint64_t nextSequence = 0;

  std::FILE* analytics = nullptr;
  std::filesystem::path analyticsPath;

  // Threaded mode: answers handed to the stand-in's own thread.
  std::mutex workerMutex;
  // Signals the worker that the queue or the stop flag has changed; workerIdle signals the other
  // way, to WaitIdle.
  std::condition_variable workerWake;
  std::condition_variable workerIdle;
  std::deque<Answer> workerQueue;
  // Answers taken off the queue whose sending has not returned yet. Without it an empty queue
  // would look idle while an answer is still being delivered.
  int workerBusy = 0;
  bool workerStop = false;
  std::thread worker;

  ~State() {
    {
      // The flag changes under the lock so that the worker cannot miss it between its test and its
      // sleep. The lock must be released before the join, because the worker needs it to finish.
      std::lock_guard lock(workerMutex);
      workerStop = true;
    }
    workerWake.notify_all();
    // The worker sends what is still queued before it ends, so destruction can wait on those
    // deliveries. It must end before the members it uses are destroyed.
    if (worker.joinable()) worker.join();
    if (analytics) std::fclose(analytics);
  }

  // Takes no lock itself; the caller must hold the state mutex.
  void Schedule(double at, std::string method, std::string argument) {
    schedule.push_back({at, nextSequence++, {std::move(method), std::move(argument)}});
  }

  void Hand(Answer answer) {
    std::unique_lock lock(workerMutex);
    // The thread starts with the first answer handed over, so runs that never use threaded mode
    // have none. The check is under the lock, so two callers cannot both start it.
    if (!worker.joinable()) worker = std::thread([this] { WorkerLoop(); });
    workerQueue.push_back(std::move(answer));
    lock.unlock();
    workerWake.notify_one();
  }

  void WorkerLoop() {
    std::unique_lock lock(workerMutex);
    for (;;) {
      workerWake.wait(lock, [this] { return workerStop || !workerQueue.empty(); });
      if (workerQueue.empty()) return;  // stopping with nothing left to send
      Answer answer = std::move(workerQueue.front());
      workerQueue.pop_front();
      ++workerBusy;
      // Released while sending, so that new answers can be queued meanwhile and a slow receiver
      // does not hold up Hand.
      lock.unlock();
      SendNativeMessage(std::string(kReceiverName), std::move(answer.method),
                        std::move(answer.argument));
      lock.lock();
      --workerBusy;
      if (workerQueue.empty() && workerBusy == 0) workerIdle.notify_all();
    }
  }

  // Appends one line; a failure to write is logged, and the call goes on as on the phone,
  // where tracking never reports back.
  void AppendAnalytics(const std::string& eventName, const std::string& params) {
    std::optional<std::filesystem::path> path = engine::DataFolder::Default().FullPath(kAnalyticsFile);
    if (!path) return;
    // The path is compared on each call, so the file is reopened when the data folder changes.
    // After a failed open the handle is null, and the next event tries again.
    if (!analytics || analyticsPath != *path) {
      if (analytics) std::fclose(analytics);
      std::error_code error;
      std::filesystem::create_directories(path->parent_path(), error);
      // Append mode keeps the lines of earlier runs.
      analytics = std::fopen(path->c_str(), "ab");
      analyticsPath = *path;
      if (!analytics) {
        engine::Log::Errorf("local sdk: cannot open {}", path->string());
        return;
      }
    }
    nlohmann::ordered_json line = nlohmann::ordered_json::object();
    line["event"] = eventName;
    // Parsing without exceptions marks bad input as discarded. The parameters {"level":3} are
    // stored as an object, while the text level 3, or an empty text, is stored as a plain string.
    nlohmann::ordered_json parsed = nlohmann::ordered_json::parse(params, nullptr, false);
    if (parsed.is_discarded()) {
      line["params"] = params;
    } else {
      line["params"] = std::move(parsed);
    }
    line["time"] = engine::WallClock::UtcNow().ToIsoString();
    // Dumped without indentation, so each event stays on one line. Bytes that are not valid UTF-8
    // are replaced, where the default handler would throw.
    std::string text = line.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    text += '\n';
    // Flushed after each event, so a finished line does not wait in the program's buffer.
    if (std::fwrite(text.data(), 1, text.size(), analytics) != text.size() ||
        std::fflush(analytics) != 0) {
      engine::Log::Errorf("local sdk: cannot write {}", analyticsPath.string());
    }
  }
};

LocalNativeSdk::LocalNativeSdk(LocalSdkSettings settings) : state_(std::make_unique<State>()) {
  state_->settings = settings;
}

LocalNativeSdk::LocalNativeSdk() : LocalNativeSdk(LocalSdkSettings()) {}

// Defined here because the unique_ptr needs the complete State type to delete it.
LocalNativeSdk::~LocalNativeSdk() = default;

bool LocalNativeSdk::HasClass(std::string_view className) const {
  return className == Controller::AD_CONTROLLER_PATH;
}

void LocalNativeSdk::CallStatic(std::string_view className, std::string_view method,
                                std::span<const NativeArg> args) {
  const double now = RealNow();
  std::lock_guard lock(state_->mutex);
  State& s = *state_;
  // Recorded before the method is looked at, so unknown calls show up in Calls() too.
  s.calls.push_back({std::string(className), std::string(method),
                     std::vector<NativeArg>(args.begin(), args.end()), now});
  // With now at 10 and a delay of 0.5, the first answer is due at 10.5 and the closing one at 11.
  // A delay of 0 makes both due at once, and the sequence then keeps them in order.
  const double first = now + s.settings.delay;
  const double second = first + s.settings.delay;
  // Null when the first argument is absent or not text; the methods that need an id then fall
  // through to the warning at the end.
  const std::string* id = TextArg(args, 0);

  if (method == "showRewardedVideoAd" && id) {
    switch (s.settings.video) {
      case VideoMode::reward:
        s.Schedule(first, "RewardVideoShow", *id);
        // Reward and hide share a due time, so the order of these two lines is what delivers the
        // reward before the video is reported closed.
        s.Schedule(second, "RewardVideoReward", *id);
        s.Schedule(second, "RewardVideoHide", *id);
        break;
      case VideoMode::abandon:
        s.Schedule(first, "RewardVideoShow", *id);
        s.Schedule(second, "RewardVideoHide", *id);
        break;
      case VideoMode::fail:
        s.Schedule(first, "RewardVideoFail", *id);
        break;
      case VideoMode::silent:
        break;
    }
  } else if (method == "showInterstitialAd" && id) {
    switch (s.settings.interstitial) {
      case InterstitialMode::show:
        s.Schedule(first, "InterstitialShow", *id);
        s.Schedule(second, "InterstitialHide", *id);
        break;
      case InterstitialMode::fail:
        s.Schedule(first, "InterstitialFail", *id);
        break;
      case InterstitialMode::silent:
        break;
    }
  } else if (method == "setAdPreloadCallback" && id) {
    // A preload is answered only in the modes where a video would also play; under fail and silent
    // the requester hears nothing.
    if (s.settings.video == VideoMode::reward || s.settings.video == VideoMode::abandon) {
      s.Schedule(first, "RewardVideoPreloadSuccess", *id);
    }
  } else if (method == "showExitAd" && id) {
    s.Schedule(first, "ExitAdExit", *id);
  } else if (method == "trackEvent" && id) {
    const std::string* params = TextArg(args, 1);
    s.AppendAnalytics(*id, params ? *params : std::string());
  } else if (method == "checkPreloadAd" || method == "showBannerAd" || method == "hideBannerAd" ||
             method == "showPauseAd" || method == "hidePauseAd" || method == "showScoreGuide") {
    // Calls the native side takes without an answer.
  } else {
    engine::Log::Warningf("local sdk: {}.{} with {} argument(s) is not a native entry point",
                          className, method, args.size());
  }
}

// Answers already scheduled keep their kind and due time, but the threaded flag is read when they
// are sent and so applies to them as well.
void LocalNativeSdk::SetSettings(const LocalSdkSettings& settings) {
  std::lock_guard lock(state_->mutex);
  state_->settings = settings;
}

LocalSdkSettings LocalNativeSdk::settings() const {
  std::lock_guard lock(state_->mutex);
  return state_->settings;
}

std::vector<NativeCall> LocalNativeSdk::Calls() const {
  std::lock_guard lock(state_->mutex);
  return state_->calls;
}

void LocalNativeSdk::ClearCalls() {
  std::lock_guard lock(state_->mutex);
  state_->calls.clear();
}

void LocalNativeSdk::Update() {
  const double now = RealNow();
  std::vector<Scheduled> due;
  bool threaded = false;
  {
    // The lock covers only the removal from the schedule. Sending happens after it is released, so
    // a receiver that makes a new SDK request during delivery can take the mutex.
    std::lock_guard lock(state_->mutex);
    auto& schedule = state_->schedule;
    // Moves the answers still waiting to the front: at time 11, of those due at 10.5, 11 and 12
    // only the last stays.
    auto split = std::stable_partition(schedule.begin(), schedule.end(),
                                       [now](const Scheduled& s) { return s.due > now; });
    due.assign(std::make_move_iterator(split), std::make_move_iterator(schedule.end()));
    schedule.erase(split, schedule.end());
    threaded = state_->settings.threaded;
  }
  // Orders by due time, then by sequence, so a long frame that makes several answers due still
  // delivers show before hide.
  std::sort(due.begin(), due.end(), [](const Scheduled& a, const Scheduled& b) {
    return a.due != b.due ? a.due < b.due : a.sequence < b.sequence;
  });
  // Works on the list taken above, so an answer scheduled during this loop waits for a later
  // Update even with a delay of 0.
  for (Scheduled& item : due) {
    if (threaded) {
      state_->Hand(std::move(item.answer));
    } else {
      SendNativeMessage(std::string(kReceiverName), std::move(item.answer.method),
                        std::move(item.answer.argument));
    }
  }
}

void LocalNativeSdk::OnAppFocus(bool hasFocus) {
  Answer report{"App", hasFocus ? "0" : "1"};
  // settings() copies under the mutex and releases it, so no lock is held while sending. The
  // report skips the schedule and its delay, but in threaded mode it queues behind answers already
  // handed over.
  if (settings().threaded) {
    state_->Hand(std::move(report));
  } else {
    SendNativeMessage(std::string(kReceiverName), std::move(report.method),
                      std::move(report.argument));
  }
}

// Leaves out answers already handed to the worker; WaitIdle covers those.
std::size_t LocalNativeSdk::PendingAnswers() const {
  std::lock_guard lock(state_->mutex);
  return state_->schedule.size();
}

// Waits for the worker only, not for the schedule, and returns at once when nothing was handed
// over. A receiver running on the worker must not call it: its own answer counts as busy until it
// returns.
void LocalNativeSdk::WaitIdle() {
  std::unique_lock lock(state_->workerMutex);
  state_->workerIdle.wait(lock, [this] {
    return state_->workerQueue.empty() && state_->workerBusy == 0;
  });
}

std::shared_ptr<LocalNativeSdk> BindLocalStandIn(const LocalSdkSettings& settings) {
  auto sdk = std::make_shared<LocalNativeSdk>(settings);
  // Call this before the controller starts, since it binds its class handles only when a back end
  // is present.
  BindNativeBackend(sdk);
  engine::Object* driver = engine::Object::Create("LocalNativeSdk");
  // Scheduled answers go out only when Update is called, and this component is what calls it each
  // frame.
  driver->AddComponent<LocalNativeSdkDriver>(sdk);
  driver->MarkPersistent();
  return sdk;
}

}  // namespace Osk::Native
