// Kept so that code of the upper layers may go on naming the analytics here: the vocabulary and
// the senders moved to app/base, below every layer that sends events.
#pragma once

#include "app/base/analytics_event.h"
