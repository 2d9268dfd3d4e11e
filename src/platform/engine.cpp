/*
 * Runs the frame loop and turns the running scene into a list of quads. A step runs posted
 * functions, input and the timeline in that order, and only then carries out the scene changes
 * they asked for, so the scene outlives everything that works on it during the frame. Drawing
 * walks the node tree separately and leaves the scene as it is. The queue for posted functions is
 * the one part here guarded by a lock.
 */
#include "platform/engine.h"

#include <cassert>
#include <mutex>
#include <utility>

#include "platform/services.h"

namespace zembrolia {
namespace {

Engine* current = nullptr;

/// Outside the engine, because another thread may post before it exists or while it goes.
struct {
    std::mutex mutex;
    std::vector<std::function<void()>> functions;
} gameThreadQueue;

std::vector<std::function<void()>> takeQueuedFunctions() {
    // The lock is released before the functions run, so they may post again without a deadlock.
    // What they post waits for the next frame.
    const std::lock_guard lock(gameThreadQueue.mutex);
    return std::exchange(gameThreadQueue.functions, {});
}

void drawTree(const Node& node, const Transform& parentToScreen, const Rect& clip, DrawList& list) {
    if (!node.isVisible()) return;
    const Transform toScreen = parentToScreen * node.toParent();
    // A node squashed flat, for instance by a scale of 0, hides its whole subtree.
    if (toScreen.determinant() == 0) return;
    // The clip stays upright: a square of side 100 turned by 45 degrees clips its children to a
    // box about 141 wide.
    const Rect inner = node.clipsChildren()
                           ? clip.overlap(hull(toScreen.apply(Rect{0, 0, node.size().width, node.size().height})))
                           : clip;

    const auto& children = node.children();
    auto child = children.begin();
    // Children below zero go behind their parent. Stopping at the first other child relies on the
    // children being in order of `z`.
    for (; child != children.end() && (*child)->z() < 0; ++child) drawTree(**child, toScreen, inner, list);
    // The node paints under the clip it was given; its own box limits only its children.
    node.paint(Canvas(list, toScreen, clip, node.globalZ()));
    for (; child != children.end(); ++child) drawTree(**child, toScreen, inner, list);
}

}  // namespace

Engine::Engine(const Devices& outside, const EngineOptions& options)
    : devices(outside),
      assets(options.assets),
      settings(options.settings),
      random(options.seed),
      director(outside.window) {
    assert(!current);
    current = this;
    settings.load();
}

Engine::~Engine() {
    // Scenes may call on the engine as they go.
    director.changes_.clear();
    director.stack_.clear();
    // Functions still waiting, including those posted by the departing scenes, are dropped unrun,
    // so that they cannot reach a later engine.
    takeQueuedFunctions();
    current = nullptr;
}

void Engine::step(double seconds) {
    if (!director.framesRun()) return;
    Scene* scene = director.runningScene();
    if (scene) scene->timeline().openFrame(toTicks(seconds));

    for (const auto& function : takeQueuedFunctions()) function();
    input.deliver(director);
    if (scene) scene->timeline().advance([this] { return director.isChangingScene(); });
    if (director.isChangingScene()) {
        // The followers are plain pointers into the scene, so they must hear of the cancelling
        // before their scene can be destroyed.
        input.endTouch();
        director.changeScenes();
    }
    devices.speaker.follow(soundscape);
}

const DrawList& Engine::draw() {
    drawList_.screen = director.screenSize();
    drawList_.sceneChanges = director.changesMade_;
    drawList_.scenes = director.stackNumbers_;
    drawList_.quads.clear();
    if (const Scene* scene = director.runningScene()) {
        drawTree(*scene, {}, {0, 0, drawList_.screen.width, drawList_.screen.height}, drawList_);
    }
    if (!std::ranges::is_sorted(drawList_.quads, {}, &Quad::globalZ)) {
        // Stable, so that quads of equal depth keep their tree order.
        std::ranges::stable_sort(drawList_.quads, {}, &Quad::globalZ);
    }
    return drawList_;
}

void Director::changeScenes() {
    // Taking the list first leaves changes requested by a departing scene for the next frame.
    for (Change& change : std::exchange(changes_, {})) {
        if (change.leaves && !stack_.empty()) {
            stack_.pop_back();
            stackNumbers_.pop_back();
        }
        // Pops count too, so no number is used twice: a replace, a push and a pop make scenes 1
        // and 2 and leave the count at 3.
        ++changesMade_;
        if (change.enters) {
            stack_.push_back(std::move(change.enters));
            stackNumbers_.push_back(changesMade_);
        }
    }
    // Checked after all the changes, so a pop followed by a push in one frame does not end the
    // game.
    if (stack_.empty()) end();
}

Engine& engine() {
    return *current;
}

Director& director() {
    return current->director;
}

void runOnGameThread(std::function<void()> function) {
    const std::lock_guard lock(gameThreadQueue.mutex);
    gameThreadQueue.functions.push_back(std::move(function));
}

}  // namespace zembrolia
