// Analytics as the native side receives them: a native back end that hands every tracked
// event to the test, bound under the SDK bridge started in the current runtime. The data
// layer sends through the real senders, so what a test sees here is what would leave the app.
#pragma once

#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/core/runtime.h"
#include "services/sdk/native_backend.h"
#include "services/sdk/osk.h"

// The parameters of a sent event as texts, in the order they were sent.
using SentParams = std::vector<std::pair<std::string, std::string>>;

class RecordingNativeSide final : public Osk::Native::NativeBackend {
 public:
  // `attribution` is true for an event without parameters (the attribution tracker's "{}").
  using Sink = std::function<void(const std::string& name, SentParams params, bool attribution)>;

  explicit RecordingNativeSide(Sink sink) : sink_(std::move(sink)) {}

  bool HasClass(std::string_view) const override { return true; }

  void CallStatic(std::string_view, std::string_view method,
                  std::span<const Osk::Native::NativeArg> args) override {
    if (method != "trackEvent") return;
    EXPECT_EQ(args.size(), 2u);
    if (args.size() != 2) return;
    const std::string& name = std::get<std::string>(args[0]);
    const std::string& json = std::get<std::string>(args[1]);
    SentParams params;
    const nlohmann::ordered_json object = nlohmann::ordered_json::parse(json);
    for (auto it = object.begin(); it != object.end(); ++it) {
      params.emplace_back(it.key(), it.value().get<std::string>());
    }
    const bool attribution = params.empty();
    sink_(name, std::move(params), attribution);
  }

 private:
  Sink sink_;
};

// Binds the recording side and starts the bridge in `runtime`, running one frame so that the
// bridge's receiver binds its native classes. Unbinds when it goes.
class AnalyticsRecorder {
 public:
  AnalyticsRecorder() = default;
  AnalyticsRecorder(const AnalyticsRecorder&) = delete;
  AnalyticsRecorder& operator=(const AnalyticsRecorder&) = delete;
  ~AnalyticsRecorder() { Osk::Native::BindNativeBackend(nullptr); }

  void Start(engine::Runtime& runtime, RecordingNativeSide::Sink sink) {
    Osk::Native::BindNativeBackend(std::make_shared<RecordingNativeSide>(std::move(sink)));
    Osk::Client::Osk::Init();
    runtime.Step();
  }
};
