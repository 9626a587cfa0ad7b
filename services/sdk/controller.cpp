/*
 * Receives the native side's callbacks by name and passes their text on to the delegate stored for
 * that kind. ReceiveMessage looks the name up in a fixed table, calls the matching method, and
 * that method runs its slot through Invoke. The class handles are bound separately at start, and
 * the callbacks do not depend on them.
 */
#include "services/sdk/controller.h"

#include <array>
#include <utility>

namespace Osk::Native {

namespace {

// The delegate runs from a copy: it may make a new request of its own kind, which overwrites
// its slot, and its captured state must outlive the call that is still running.
template <class Delegate>
void Invoke(const Delegate& slot, const std::string& argument) {
  // Calling an empty std::function would throw, so an unset slot ends here.
  if (!slot) return;
  const Delegate delegate = slot;
  delegate(argument);
}

using Method = void (Controller::*)(const std::string&);

struct MethodEntry {
  std::string_view name;
  Method method;
};

// A callback method can be reached by name only through a row here, and a new row needs the array
// size raised with it.
constexpr std::array<MethodEntry, 11> kMethods{{
    {"InterstitialShow", &Controller::InterstitialShow},
    {"InterstitialFail", &Controller::InterstitialFail},
    {"InterstitialHide", &Controller::InterstitialHide},
    {"RewardVideoShow", &Controller::RewardVideoShow},
    {"RewardVideoFail", &Controller::RewardVideoFail},
    {"RewardVideoHide", &Controller::RewardVideoHide},
    {"RewardVideoReward", &Controller::RewardVideoReward},
    {"RewardVideoPreloadSuccess", &Controller::RewardVideoPreloadSuccess},
    {"ExitAdExit", &Controller::ExitAdExit},
    {"TimingReward", &Controller::TimingReward},
    {"App", &Controller::App},
}};

}  // namespace

void Controller::OnStart() {
  // Without a back end the three handles stay as constructed. This is checked once, at start, so
  // the back end has to be bound before that.
  if (!BoundNativeBackend()) return;
  AndroidAdUtils = NativeClass::Bind(AD_CONTROLLER_PATH);
  AndroidTrackUtils = NativeClass::Bind(AD_CONTROLLER_PATH);
  AndroidGuideUtils = NativeClass::Bind(AD_CONTROLLER_PATH);
}

void Controller::InterstitialShow(const std::string& s) { Invoke(interstitialDidShowDelegate, s); }
void Controller::InterstitialFail(const std::string& s) { Invoke(interstitialDidFailDelegate, s); }
void Controller::InterstitialHide(const std::string& s) { Invoke(interstitialDidHideDelegate, s); }
void Controller::RewardVideoShow(const std::string& s) { Invoke(rewardVideoDidShowDelegate, s); }
void Controller::RewardVideoFail(const std::string& s) { Invoke(rewardVideoDidFailDelegate, s); }
void Controller::RewardVideoHide(const std::string& s) { Invoke(rewardVideoDidHideDelegate, s); }
void Controller::RewardVideoReward(const std::string& s) { Invoke(rewardVideoDidRewardDelegate, s); }
// This one goes to the DidReceive slot, and its text may differ from a single strategy id.
void Controller::RewardVideoPreloadSuccess(const std::string& s) {
  Invoke(rewardVideoDidReceiveDelegate, s);
}
void Controller::ExitAdExit(const std::string& s) { Invoke(exitAdDidExitDelegate, s); }
void Controller::TimingReward(const std::string& s) { Invoke(didTimingReward, s); }
void Controller::App(const std::string& s) { Invoke(didAppStatus, s); }

// The result says whether the name is known, not whether a delegate ran: "RewardVideoHide" with an
// empty slot gives true, "rewardVideoHide" gives false because case counts.
bool Controller::ReceiveMessage(std::string_view method, const std::string& argument) {
  for (const MethodEntry& entry : kMethods) {
    if (entry.name == method) {
      (this->*entry.method)(argument);
      return true;
    }
  }
  return false;
}

}  // namespace Osk::Native
