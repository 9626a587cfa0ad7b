// The parameters of one analytics event, in the order they were added. The data layer hands
// its events to the app's analytics sender through hooks in this form.
#pragma once

#include <string>
#include <utility>
#include <vector>

using AnalyticsParams = std::vector<std::pair<std::string, std::string>>;
