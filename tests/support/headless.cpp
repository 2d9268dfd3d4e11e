/*
 * Steps the engine by hand, with recorders for the host, speaker and log and a window that shows
 * nothing. Waits and gestures all advance through `frame`, which keeps the game clock and runs the
 * hooks around each step. Problems gather in the log until `takeProblems` empties it, and the
 * destructor turns the rest into test failures.
 */
#include "support/headless.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <cmath>
#include <utility>

#include "platform/host_call.h"
#include "support/frame_picture.h"

namespace zembrolia {
namespace {

constexpr Size kDesignSize{1024, 768};
constexpr double kFramesPerSecond = 60;
// The furthest the finger goes in one frame; at 60 frames a second that makes 1200 units a second.
constexpr double kFingerStep = 20;

class UnseenWindow : public Window {
public:
    explicit UnseenWindow(Size size) : size_(size) {}

    bool isOpen() const override { return isOpen_; }
    void open(const std::string&, const SurfaceFormat&) override { isOpen_ = true; }
    Size sizeInPixels() const override { return size_; }

private:
    Size size_;
    bool isOpen_ = false;
};

// Every line goes to the owner's notes, and problems are also kept apart so that they can be taken
// without disturbing the notes.
class RecordingLog : public Log {
public:
    explicit RecordingLog(std::vector<std::string>& lines) : lines_(lines) {}

    void write(Severity severity, std::string_view line) override {
        lines_.emplace_back(line);
        if (severity == Severity::Problem) problems.emplace_back(line);
    }

    std::vector<std::string> problems;

private:
    std::vector<std::string>& lines_;
};

// Searches depth first: a node comes before its children, and a child's whole subtree before the
// next child.
Sprite* findBelow(Node& node, const std::string& image) {
    if (auto* sprite = dynamic_cast<Sprite*>(&node); sprite && sprite->image() == image) return sprite;
    for (const auto& child : node.children()) {
        if (Sprite* found = findBelow(*child, image)) return found;
    }
    return nullptr;
}

// Within reach it returns `to` itself, which lets callers compare positions exactly and avoids
// dividing by zero. From (0, 0) to (30, 40) the distance is 50, so the first step is (12, 16), and
// the third arrives.
Vec2 stepTowards(Vec2 from, Vec2 to) {
    const Vec2 way = to - from;
    const double distance = std::hypot(way.x, way.y);
    return distance <= kFingerStep ? to : from + way * (kFingerStep / distance);
}

}  // namespace

// The call is written down whatever comes of it. A prepared answer wins; failing that, a method
// whose signature returns void succeeds with an empty value, and any other yields nothing.
std::optional<HostValue> RecordingHost::call(const HostMethod& method, std::span<const HostValue> arguments) {
    calls.push_back(describeCall(method, arguments));
    if (const auto answer = answers.find(method.name); answer != answers.end()) return answer->second;
    if (std::string_view(method.signature).ends_with(")V")) return HostValue{};
    return std::nullopt;
}

void RecordingHost::startAnalytics() {
    calls.emplace_back("startAnalytics");
}

void RecordingHost::reportScreen(std::string_view name, std::string_view) {
    calls.push_back(fmt::format("screen({})", name));
}

void RecordingSpeaker::preload(const std::string& file) {
    // The insertion comes first, so a file is looked up once and a missing one is reported once,
    // however often it is played.
    if (checked_.insert(file).second && !std::filesystem::is_regular_file(engine().assets.path(file))) {
        reportBadFile(file);
    }
}

// An effect that does not loop is over as soon as it has been heard.
void RecordingSpeaker::follow(Soundscape& wanted) {
    if (!wanted.music.empty()) preload(wanted.music);
    std::erase_if(wanted.effects, [this](const Effect& effect) {
        // False keeps the effect. A silent one is looked at again next time, and a loop's id is
        // stored only once it sounds, so it is written down then and not again.
        if (!effect.isSounding() || (effect.loops && !loopsHeard_.insert(effect.id).second)) return false;
        preload(effect.file);
        heard.push_back(effect.file);
        return !effect.loops;
    });
}

// Members are built in this order, and the engine comes last because it is given the others. The
// owner's host, speaker and notes are declared before `parts_`, so they exist by now and outlive
// the engine.
struct Headless::Parts {
    Parts(Headless& owner, const HeadlessOptions& options, const std::filesystem::path& assets)
        : window(options.window),
          fonts(assets),
          log(owner.notes),
          engine({options.display ? *options.display : window, fonts, options.mixer ? *options.mixer : owner.speaker,
                  owner.host, log},
                 {assets, options.settings, options.seed}) {}

    UnseenWindow window;
    sdl::Fonts fonts;
    RecordingLog log;
    Engine engine;
};

Headless::Headless(const HeadlessOptions& options)
    : parts_(std::make_unique<Parts>(*this, options, options.assets.empty() ? BAKED_ASSETS : options.assets)) {}

Headless::~Headless() {
    for (const std::string& problem : takeProblems()) ADD_FAILURE() << problem;
}

void Headless::open(ScenePtr scene) {
    director().setDesignSize(kDesignSize);
    director().replace(std::move(scene));
    // A step of no time, made directly on the engine: the clock stays put and the frame hooks do
    // not run.
    parts_->engine.step(0);
}

Sprite* Headless::find(const std::string& image) const {
    Scene* scene = director().runningScene();
    return scene ? findBelow(*scene, image) : nullptr;
}

// `beforeFrame` sees the clock as it was, `afterFrame` with this frame added.
void Headless::frame(double seconds) {
    if (beforeFrame) beforeFrame();
    parts_->engine.step(seconds);
    now_ += seconds;
    if (afterFrame) afterFrame();
}

// Rounds to whole frames: 0.5 seconds is 30 frames, and 0.005 is none.
void Headless::pass(double seconds) {
    for (long frames = std::lround(seconds * kFramesPerSecond); frames > 0; --frames) frame();
}

bool Headless::waitUntil(const std::function<bool()>& condition, double seconds) {
    const double deadline = now_ + seconds;
    // The condition is tested before the deadline, so one that already holds costs no frame, and
    // one that comes true in the last frame still counts.
    while (!condition()) {
        if (now_ >= deadline) return false;
        frame();
    }
    return true;
}

void Headless::press(Vec2 point) {
    parts_->engine.input.press(lastPress_ = finger_ = point);
    frame();
}

void Headless::move(Vec2 point) {
    parts_->engine.input.move(finger_ = point);
    frame();
}

void Headless::release() {
    parts_->engine.input.release(finger_);
    frame();
}

void Headless::tap(Vec2 point) {
    press(point);
    release();
}

void Headless::slideTo(Vec2 point) {
    while (finger_ != point) move(stepTowards(finger_, point));
}

void Headless::drag(Vec2 from, Vec2 to) {
    press(from);
    slideTo(to);
    release();
}

// `a` is always the current target; on reaching it the two ends change places. The finger heads
// for the first point from wherever it is. Even if both points are equal each turn takes a frame,
// so the deadline is reached.
bool Headless::rub(Vec2 a, Vec2 b, const std::function<bool()>& isDone, double seconds) {
    const double deadline = now_ + seconds;
    while (!isDone()) {
        if (now_ >= deadline) return false;
        if (finger_ == a) std::swap(a, b);
        move(stepTowards(finger_, a));
    }
    return true;
}

Vec2 Headless::centreOf(const Node* node) {
    return node->toScreen().apply(Vec2{node->size().width / 2, node->size().height / 2});
}

std::vector<std::string> Headless::soundingLoops() const {
    std::vector<std::string> files;
    for (const Effect& effect : parts_->engine.soundscape.effects) {
        if (effect.loops && effect.isSounding()) files.push_back(effect.file);
    }
    return files;
}

std::vector<std::string> Headless::takeProblems() {
    return std::exchange(parts_->log.problems, {});
}

void Headless::saveFrame(const std::filesystem::path& png) {
    // A bare file name has no parent folder to create.
    if (png.has_parent_path()) std::filesystem::create_directories(png.parent_path());
    EXPECT_TRUE(saveFramePicture(parts_->engine.draw(), parts_->fonts, png)) << "cannot write " << png;
}

}  // namespace zembrolia
