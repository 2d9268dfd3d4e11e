// What libzembrolia.so offers to a Java host; docs/library.md describes it from the host's side.

#include <atomic>
#include <iostream>
#include <random>
#include <stdexcept>

#include "app/bridges/java_side.h"
#include "app/bridges/quenvo.h"
#include "library/game.h"
#include "platform/engine.h"
#include "platform/jni/java_strings.h"
#include "platform/jni/jni_host.h"
#include "platform/sdl/frame_loop.h"

namespace zembrolia {
namespace {

// The static `write` needs no object, so `zembrolia_app_init` can log before `runGame` has made a
// log.
class NativeLog : public Log {
public:
    static void write(std::string_view tag, std::string_view line) { std::clog << tag << ": " << line << '\n'; }
    void write(Severity, std::string_view line) override { write("zembrolia", line); }
};

// Filled by `zembrolia_app_init`, which `JNI_OnLoad` calls as the library loads; `runGame` relies
// on it being there.
std::unique_ptr<Application> application;
std::atomic_flag hasRun;

void runGame(JNIEnv& env, const std::filesystem::path& assets, const std::filesystem::path& settings) {
    if (!std::filesystem::is_directory(assets)) throw std::runtime_error("no asset folder at " + assets.string());
    // Checked after the folder, so that a wrong path does not use up the one run. The flag is not
    // cleared again: a run that fails further down still counts.
    if (hasRun.test_and_set()) throw std::runtime_error("the game runs only once in a process");

    sdl::Fonts fonts(assets);
    sdl::Display display(fonts);
    sdl::Mixer mixer;
    jni::JniHost host(env, kHostActivityClass);
    NativeLog log;
    Engine engine({display, fonts, mixer, host, log}, {assets, settings, std::random_device()()});
    // A refused launch ends the run without an exception, so the Java caller sees a normal return.
    if (application->launch()) sdl::FrameLoop(engine, *application, display, mixer).run();
}

}  // namespace

extern "C" {

/// The app-init entry. It replaces any earlier application object, so it must not be called while the game runs.
JNIEXPORT void zembrolia_app_init(JNIEnv*) {
    NativeLog::write("main", __func__);
    application = makeGame();
}

JNIEXPORT jint JNICALL JNI_OnLoad(JavaVM* machine, void*) {
    JNIEnv* env = nullptr;
    // `GetEnv` gives the environment of the thread that is loading the library. Returning
    // `JNI_ERR` makes the load fail before an application is made.
    if (machine->GetEnv(reinterpret_cast<void**>(&env), JNI_VERSION_1_6) != JNI_OK) return JNI_ERR;
    zembrolia_app_init(env);
    return JNI_VERSION_1_6;
}

JNIEXPORT void JNICALL Java_com_zembrolia_NativeGame_run(JNIEnv* env, jclass, jstring assets, jstring settings) {
    try {
        runGame(*env, jni::fromJava(*env, assets), jni::fromJava(*env, settings));
    } catch (const std::exception& error) {
        // A C++ exception must not cross into the virtual machine. `ThrowNew` just marks a Java
        // exception as pending, and Java sees it once this function has returned.
        env->ThrowNew(env->FindClass("java/lang/IllegalStateException"), error.what());
    }
}

JNIEXPORT void JNICALL Java_com_zembrolia_NativeGame_quit(JNIEnv*, jclass) {
    // Queued for the game's thread, since Java may call this from another one while `run` is still
    // in its frame loop.
    runOnGameThread([] { director().end(); });
}

JNIEXPORT void JNICALL Java_com_sdk_quenvo_QuenvoRewardedAdmob_QuenvoOnRewardADLoaded(JNIEnv*, jclass) {
    Quenvo::rewardAdLoaded();
}

JNIEXPORT void JNICALL Java_com_sdk_quenvo_QuenvoRewardedAdmob_QuenvoOnRewardAdFailedToLoad(JNIEnv*, jclass) {
    Quenvo::rewardAdFailedToLoad();
}

JNIEXPORT void JNICALL Java_com_sdk_quenvo_QuenvoRewardedAdmob_QuenvoOnUserEarnedReward(JNIEnv*, jclass) {
    Quenvo::userEarnedReward();
}

}  // extern "C"

}  // namespace zembrolia
