// The bridge's callback receiver: the component on the object "Controller" under the bridge's
// object, whose public methods the native side calls by name with one text.
//
// Each callback kind has one delegate slot. A request stores its delegates in the slots it
// names, overwriting whatever an earlier request of that kind left there, and slots are never
// cleared: a callback always reaches the delegates of the latest request of its kind. A
// callback whose slot is empty is dropped.
#pragma once

#include <string>
#include <string_view>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/object.h"
#include "engine/core/type_name.h"
#include "services/sdk/delegates.h"
#include "services/sdk/native_backend.h"
#include "services/sdk/native_messages.h"

namespace Osk::Native {

// A component with one static instance, made on a child object named after T's class.
template <class T>
class BaseController : public engine::Component {
 public:
  // The instance made by the latest Start, or nullptr once its object is gone.
  static T* Instance() { return instance_.Get(); }

  // Creates the object named after T under `parent`, adds a T to it, keeps it as the
  // instance and returns it.
  static T* Start(engine::Object* parent) {
    engine::Object* object = engine::Object::Create(engine::ClassName<T>(), parent);
    T* component = object->AddComponent<T>();
    instance_ = engine::Handle<T>(component);
    return component;
  }

 private:
  static inline engine::Handle<T> instance_;
};

class Controller : public BaseController<Controller>, public NativeMessageReceiver {
 public:
  // The native class that implements every static entry point of the SDK.
  static constexpr std::string_view AD_CONTROLLER_PATH = "com.kelp.arc.osk.OskNativeBridge";

  // Binds the native class handles when a native back end is bound.
  void OnStart() override;

  // Callbacks from the native side.
  void InterstitialShow(const std::string& strategyId);
  void InterstitialFail(const std::string& strategyId);
  void InterstitialHide(const std::string& strategyId);
  void RewardVideoShow(const std::string& strategyId);
  void RewardVideoFail(const std::string& strategyId);
  void RewardVideoHide(const std::string& strategyId);
  void RewardVideoReward(const std::string& strategyId);
  void RewardVideoPreloadSuccess(const std::string& strategyIds);
  void ExitAdExit(const std::string& strategyId);
  void TimingReward(const std::string& strategyId);
  void App(const std::string& isForegroundCode);

  bool ReceiveMessage(std::string_view method, const std::string& argument) override;

  // Handles of the native classes (advertisements, event tracking, rating guide); all bound
  // from AD_CONTROLLER_PATH, so one native class answers every call.
  NativeClass AndroidAdUtils;
  NativeClass AndroidTrackUtils;
  NativeClass AndroidGuideUtils;

  // Delegate slots, one per callback kind.
  Client::AdDelegates::DidShow interstitialDidShowDelegate;
  Client::AdDelegates::DidFail interstitialDidFailDelegate;
  Client::AdDelegates::DidHide interstitialDidHideDelegate;
  Client::AdDelegates::DidReceive rewardVideoDidReceiveDelegate;
  Client::AdDelegates::DidShow rewardVideoDidShowDelegate;
  Client::AdDelegates::DidFail rewardVideoDidFailDelegate;
  Client::AdDelegates::DidHide rewardVideoDidHideDelegate;
  Client::AdDelegates::DidReward rewardVideoDidRewardDelegate;
  Client::AdDelegates::DidExit exitAdDidExitDelegate;
  Client::AppDelegates::DidTimingReward didTimingReward;
  Client::AppDelegates::DidAppStatus didAppStatus;
};

}  // namespace Osk::Native
