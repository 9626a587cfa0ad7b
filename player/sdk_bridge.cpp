#include "player/sdk_bridge.h"

#include "services/sdk/osk.h"

namespace player {

std::shared_ptr<Osk::Native::LocalNativeSdk> StartSdkBridge(const std::optional<std::string>& sdkMode) {
  auto sdk = Osk::Native::BindLocalStandIn(Osk::Native::LocalSdkSettings::FromEnvironment(sdkMode));
  Osk::Client::Osk::Init();
  return sdk;
}

}  // namespace player
