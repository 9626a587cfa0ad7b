/*
 * Turns the option text and the environment into one settings value and binds with it.
 */
#include "player/sdk_bridge.h"


namespace player {

std::shared_ptr<Osk::Native::LocalNativeSdk> BindSdkStandIn(const std::optional<std::string>& sdkMode) {
  return Osk::Native::BindLocalStandIn(Osk::Native::LocalSdkSettings::FromEnvironment(sdkMode));
}

}  // namespace player
