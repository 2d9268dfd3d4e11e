#pragma once

#include <jni.h>

namespace zembrolia::jni {

/// Releases every local reference that was made while it lived. The game thread stays inside one
/// native call for as long as the game runs, so the virtual machine never does that for us.
class LocalFrame {
public:
    explicit LocalFrame(JNIEnv& env) : env_(env), isOpen_(env.PushLocalFrame(kCapacity) == JNI_OK) {}
    LocalFrame(const LocalFrame&) = delete;
    LocalFrame& operator=(const LocalFrame&) = delete;
    ~LocalFrame() {
        if (isOpen_) env_.PopLocalFrame(nullptr);
    }

private:
    static constexpr jint kCapacity = 16;

    JNIEnv& env_;
    bool isOpen_;
};

}  // namespace zembrolia::jni
