#pragma once

// Text crosses as standard UTF-8. JNI's own string functions speak a dialect of it that garbles
// characters beyond the basic plane, so Java does the converting. Both functions leave a few local
// references behind: call them inside a `LocalFrame`.

#include <jni.h>

#include <string>
#include <string_view>

namespace zembrolia::jni {

/// Null if there is no memory for it.
jstring toJava(JNIEnv& env, std::string_view text);
/// Null gives an empty text.
std::string fromJava(JNIEnv& env, jstring text);

}  // namespace zembrolia::jni
