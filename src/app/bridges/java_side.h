#pragma once

#include "platform/services.h"

namespace zembrolia {

// The two classes of the host app that the game calls, as JNI class paths.
inline constexpr const char* kHostActivityClass = "com/zembrolia/GameActivity";
inline constexpr const char* kAdBridgeClass = "com/sdk/quenvo/Quenvo";

/// What a method of the host returns, or `fallback` if the host has no such method.
template <class T>
T ask(const HostMethod& method, T fallback, std::initializer_list<HostValue> arguments = {}) {
    const std::optional<HostValue> answer = host::call(method, arguments);
    return answer && std::holds_alternative<T>(*answer) ? std::get<T>(*answer) : fallback;
}

}  // namespace zembrolia
