#pragma once

#include <jni.h>

#include "platform/devices.h"

namespace zembrolia::jni {

/// Makes host calls as static Java calls, on the thread that `env` belongs to. A method that is
/// missing or that throws gives no value, and never leaves an exception pending.
class JniHost : public Host {
public:
    /// Analytics go to the methods "startAnalytics" and "setCurrentScreen" of `analyticsClass`.
    JniHost(JNIEnv& env, const char* analyticsClass) : env_(env), analyticsClass_(analyticsClass) {}

    std::optional<HostValue> call(const HostMethod& method, std::span<const HostValue> arguments) override;
    void startAnalytics() override;
    void reportScreen(std::string_view name, std::string_view screenClass) override;

private:
    JNIEnv& env_;
    const char* analyticsClass_;
};

}  // namespace zembrolia::jni
