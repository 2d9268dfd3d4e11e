#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "platform/engine.h"
#include "platform/platform.h"

namespace zembrolia {

/// A host that writes down every call, as "bannerAdTop", "showRectangleBanner(4)",
/// "firebaseEvent(WhatsappClick)", "startAnalytics" or "screen(LoadingScreen)".
class RecordingHost : public Host {
public:
    std::optional<HostValue> call(const HostMethod& method, std::span<const HostValue> arguments) override;
    void startAnalytics() override;
    void reportScreen(std::string_view name, std::string_view screenClass) override;

    std::vector<std::string> calls;
    std::map<std::string, HostValue> answers;  ///< By method name; a query without one is a missing method.
};

/// A speaker that writes down each effect when it is first heard, and reports files that are not there.
class RecordingSpeaker : public Speaker {
public:
    void preload(const std::string& file) override;
    void follow(Soundscape& wanted) override;

    std::vector<std::string> heard;

private:
    std::set<SoundId> loopsHeard_;
    std::set<std::string> checked_;
};

struct HeadlessOptions {
    std::uint32_t seed = 1;
    std::filesystem::path settings;  ///< Empty: nothing is stored.
    std::filesystem::path assets;    ///< Empty: the baked assets of this build.
    Size window{1024, 768};
    // Real devices, in place of the stand-ins.
    Window* display = nullptr;
    Speaker* mixer = nullptr;
};

/// The engine with no window and no sound device, stepped by hand, and a finger to play it with.
/// A missing or damaged file fails the test unless `takeProblems` has collected it.
class Headless {
public:
    explicit Headless(const HeadlessOptions& options = {});
    ~Headless();

    /// Makes the scene the running one. Build it after this object.
    void open(ScenePtr scene);
    /// The running scene, or its layer, if that is a `T`.
    template <class T>
    T* running() const {
        Scene* scene = director().runningScene();
        if (!scene) return nullptr;
        if (auto* itself = dynamic_cast<T*>(scene)) return itself;
        return scene->children().empty() ? nullptr : dynamic_cast<T*>(scene->children().front().get());
    }
    /// The first sprite of the running scene that shows this image, or null.
    Sprite* find(const std::string& image) const;

    void frame(double seconds = 1.0 / 60);
    void pass(double seconds);
    /// False if it has not come true in time.
    [[nodiscard]] bool waitUntil(const std::function<bool()>& condition, double seconds = 30);
    /// Seconds of game time so far.
    double now() const { return now_; }

    // Each of these takes a frame. Points are on the screen.
    void press(Vec2 point);
    void move(Vec2 point);
    void release();
    Vec2 finger() const { return finger_; }
    Vec2 lastPress() const { return lastPress_; }
    // Gestures, at about a child's speed.
    void tap(Vec2 point);
    void tap(const Node* node) { tap(centreOf(node)); }
    /// Moves the pressed finger there in small steps.
    void slideTo(Vec2 point);
    void drag(Vec2 from, Vec2 to);
    /// Moves the pressed finger to and fro between two points until `isDone`; false if that takes too long.
    bool rub(Vec2 a, Vec2 b, const std::function<bool()>& isDone, double seconds = 60);
    /// The middle of a node, on the screen.
    static Vec2 centreOf(const Node* node);

    /// The looping effects that can be heard now.
    std::vector<std::string> soundingLoops() const;
    std::vector<std::string> takeProblems();
    void saveFrame(const std::filesystem::path& png);

    RecordingHost host;
    RecordingSpeaker speaker;
    std::vector<std::string> notes;  ///< The log.
    // For whoever wants to watch or meddle.
    std::function<void()> beforeFrame;
    std::function<void()> afterFrame;

private:
    struct Parts;

    std::unique_ptr<Parts> parts_;
    Vec2 finger_;
    Vec2 lastPress_;
    double now_ = 0;
};

}  // namespace zembrolia
