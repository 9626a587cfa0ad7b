// Compensation grants handed out by a server answer: coins, or no more banner adverts. The
// manager drops the grants this device has taken already (their ids are stored under
// "compensation", joined with "|"), shows the others one at a time and stores each id once
// its dialog is confirmed. A grant of a type this app does not know is skipped.
//
// The request goes only to the configured server (SetConfiguredUrl, set by the start-up
// sequence from its configuration; none by default, and then no request is made), over HTTPS;
// a plain address is accepted only on the loopback interface, for tests.
#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "app/core/json_fields.h"
#include "app/views/base_context.h"
#include "app/views/ui_type.h"
#include "data/content/config_files.h"
#include "engine/core/component.h"

class CompensationManager : public engine::Component {
 public:
  static constexpr std::string_view kHandledKey = "compensation";

  struct Compensation {
    int id = 0;
    int num = 0;
    std::string type;  // "coins" or "noads"
    static constexpr auto JsonFields() {
      return std::tuple{JsonField("id", &Compensation::id), JsonField("num", &Compensation::num),
                        JsonField("type", &Compensation::type)};
    }
  };
  struct ServerResponse {
    int code = 0;
    std::vector<Compensation> data;
    static constexpr auto JsonFields() {
      return std::tuple{JsonField("code", &ServerResponse::code), JsonField("data", &ServerResponse::data)};
    }
  };

  // The host view's loading indicator and its closing; filled by the host (the front end).
  std::function<void(bool shown)> showLoading;
  std::function<void()> closeHost;

  // Shows the loading indicator when the network is reachable, then asks the configured server.
  void onCompensation();
  // Whether `url` may be asked: https, or http on 127.0.0.1 / localhost.
  static bool IsAllowedUrl(std::string_view url);
  // The configured server's address; "" when none is configured.
  static std::string ConfiguredUrl();
  static void SetConfiguredUrl(std::string url) { ConfiguredSlot() = std::move(url); }

  void OnResponse(const std::string& url, const Bytes& result);
  void OnRequestError(const std::string& url, const std::string& errorMsg);
  void showCompensation();
  void OnClaim(const Compensation& grant);

  static std::vector<std::string> GetHandledIds();
  static void AddHandledId(const std::string& id);

  const std::optional<std::deque<Compensation>>& Queue() const { return compensations; }

 private:
  static std::string& ConfiguredSlot();
  std::optional<std::deque<Compensation>> compensations;
};

class CompensationViewContext : public BaseContext {
 public:
  CompensationViewContext(CompensationManager::Compensation grant,
                          std::function<void(const CompensationManager::Compensation&)> claim)
      : BaseContext(UIType::CompensationCoinView), compensation(std::move(grant)), onClaim(std::move(claim)) {}
  CompensationManager::Compensation compensation;
  std::function<void(const CompensationManager::Compensation&)> onClaim;
};

class CompensationNoAdsViewContext : public BaseContext {
 public:
  CompensationNoAdsViewContext(CompensationManager::Compensation grant,
                               std::function<void(const CompensationManager::Compensation&)> claim)
      : BaseContext(UIType::CompensationNoAdsView), compensation(std::move(grant)), onClaim(std::move(claim)) {}
  CompensationManager::Compensation compensation;
  std::function<void(const CompensationManager::Compensation&)> onClaim;
};
