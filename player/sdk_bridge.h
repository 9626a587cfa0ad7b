// The desktop program's side of the SDK bridge. There is no native SDK on the desktop, so the
// program binds the local stand-in as the native side right after its runtime exists; the
// launcher's first step then initialises the bridge, and every service call reaches the
// stand-in, which answers the advert calls and writes each tracked event to
// "analytics.jsonl" in the data folder.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "services/sdk/local_native_sdk.h"

namespace player {

// `sdkMode` is the text of the "--sdk-mode" option, applied over the environment's settings.
std::shared_ptr<Osk::Native::LocalNativeSdk> BindSdkStandIn(const std::optional<std::string>& sdkMode);

}  // namespace player
