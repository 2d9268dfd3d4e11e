/*
 * Moves text between C++ and Java as byte arrays, letting Java's `String` encode and decode them.
 */
#include "platform/jni/java_strings.h"

namespace zembrolia::jni {
namespace {

constexpr const char* kStringClass = "java/lang/String";
constexpr const char* kEncoding = "UTF-8";

}  // namespace

jstring toJava(JNIEnv& env, std::string_view text) {
    const auto length = static_cast<jsize>(text.size());
    jbyteArray bytes = env.NewByteArray(length);
    // JNI has an out-of-memory error pending here, which is left for the caller to clear.
    if (!bytes) return nullptr;
    env.SetByteArrayRegion(bytes, 0, length, reinterpret_cast<const jbyte*>(text.data()));
    jclass type = env.FindClass(kStringClass);
    // JNI names constructors `<init>`; this one takes the bytes and the name of their encoding.
    jmethodID decode = env.GetMethodID(type, "<init>", "([BLjava/lang/String;)V");
    return static_cast<jstring>(env.NewObject(type, decode, bytes, env.NewStringUTF(kEncoding)));
}

std::string fromJava(JNIEnv& env, jstring text) {
    if (!text) return {};
    jmethodID encode = env.GetMethodID(env.FindClass(kStringClass), "getBytes", "(Ljava/lang/String;)[B");
    auto bytes = static_cast<jbyteArray>(env.CallObjectMethod(text, encode, env.NewStringUTF(kEncoding)));
    // The array cannot be used after an exception, which stays pending for the caller.
    if (env.ExceptionCheck()) return {};
    const jsize length = env.GetArrayLength(bytes);
    // The length counts bytes, not characters: "é" takes two.
    std::string converted(length, '\0');
    env.GetByteArrayRegion(bytes, 0, length, reinterpret_cast<jbyte*>(converted.data()));
    return converted;
}

}  // namespace zembrolia::jni
