/*
 * Carries host calls over JNI to static Java methods. A call looks up the class and method,
 * converts the arguments, invokes the method by its return type and converts the result.
 * Exceptions are checked between these stages, because most JNI functions must not be called while
 * one is pending. Whichever stage fails, the caller gets no value and no exception is left behind.
 */
#include "platform/jni/jni_host.h"

#include "platform/jni/java_strings.h"
#include "platform/jni/local_frame.h"

namespace zembrolia::jni {
namespace {

std::vector<jvalue> javaArguments(JNIEnv& env, std::span<const HostValue> arguments) {
    std::vector<jvalue> values;
    for (const HostValue& argument : arguments) {
        if (const auto* text = std::get_if<std::string>(&argument)) {
            values.push_back({.l = toJava(env, *text)});
            // Stops at the first failed string, leaving the list short; `call` sees the exception
            // and never passes the list on.
            if (env.ExceptionCheck()) break;
        } else {
            // Arguments must be ints or strings, since `std::get` throws for a void value.
            values.push_back({.i = std::get<int>(argument)});
        }
    }
    return values;
}

HostValue invoke(JNIEnv& env, jclass type, jmethodID method, std::string_view signature, const jvalue* arguments) {
    // The end of the signature picks the JNI function: "()V" returns nothing, "(I)I" an int, and
    // anything else is taken to return a string.
    if (signature.ends_with(")V")) {
        env.CallStaticVoidMethodA(type, method, arguments);
        return {};
    }
    if (signature.ends_with(")I")) return env.CallStaticIntMethodA(type, method, arguments);
    auto text = static_cast<jstring>(env.CallStaticObjectMethodA(type, method, arguments));
    // The empty string is only a filler after an exception, as `call` then discards the result.
    return env.ExceptionCheck() ? std::string() : fromJava(env, text);
}

/// Prints and clears the pending exception, if there is one.
bool hasThrown(JNIEnv& env) {
    if (!env.ExceptionCheck()) return false;
    env.ExceptionDescribe();
    env.ExceptionClear();
    return true;
}

}  // namespace

std::optional<HostValue> JniHost::call(const HostMethod& method, std::span<const HostValue> arguments) {
    // Opened before any lookup or conversion, so that the local references made along the way are
    // let go on every return.
    const LocalFrame frame(env_);
    if (hasThrown(env_)) return std::nullopt;

    jclass type = env_.FindClass(method.classPath);
    // A missing class already leaves an exception pending, so the method lookup is skipped.
    jmethodID id = type ? env_.GetStaticMethodID(type, method.name, method.signature) : nullptr;
    if (!id) {
        env_.ExceptionClear();  // A host may leave out whatever it likes.
        return std::nullopt;
    }

    const std::vector<jvalue> values = javaArguments(env_, arguments);
    if (hasThrown(env_)) return std::nullopt;
    HostValue result = invoke(env_, type, id, method.signature, values.data());
    if (hasThrown(env_)) return std::nullopt;
    return result;
}

void JniHost::startAnalytics() {
    // The result is ignored, so a host without this method simply goes without analytics.
    call({analyticsClass_, "startAnalytics", "()V"}, {});
}

void JniHost::reportScreen(std::string_view name, std::string_view screenClass) {
    const HostValue arguments[] = {std::string(name), std::string(screenClass)};
    call({analyticsClass_, "setCurrentScreen", "(Ljava/lang/String;Ljava/lang/String;)V"}, arguments);
}

}  // namespace zembrolia::jni
