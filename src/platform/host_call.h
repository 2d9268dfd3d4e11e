#pragma once

#include "platform/devices.h"

namespace zembrolia {

/// A call as one would write it down: "hideBanner" or "showIconAd(0, 0, 90, 90)".
std::string describeCall(const HostMethod& method, std::span<const HostValue> arguments);

}  // namespace zembrolia
