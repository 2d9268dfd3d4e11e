// The scene stack, and how touches and keys reach a scene.

#include "platform/stage.h"

namespace zembrolia {
namespace {

constexpr Vec2 kSpot{200, 100};

// The phase serves as an index, so the names have to stay in the order of TouchPhase's values.
std::string nameOf(TouchPhase phase) {
    return std::array{"began", "moved", "ended", "cancelled"}[static_cast<int>(phase)];
}

/// A scene or layer that writes down what happens to it.
class Witness : public Scene {
public:
    // Keeps a reference to events, and even the destructor writes to it, so the vector has to
    // outlive the witness. The name goes in front of each note, which lets several witnesses share
    // one record.
    Witness(std::vector<std::string>& events, std::string name, Claim claim = Claim::Shared)
        : events_(events), name_(std::move(name)) {
        listenToTouches(claim);
    }
    ~Witness() override { note("died"); }

    void onBackKey() override {
        note("back");
        director().push(std::make_unique<Scene>());
    }

    Vec2 lastPoint;

private:
    void touchBegan(Vec2) override { note("began"); }
    void touchMoved(Vec2 point) override {
        note("moved");
        lastPoint = point;
    }
    void touchEnded(Vec2) override { note("ended"); }
    void note(const std::string& what) { events_.push_back(name_ + ":" + what); }

    std::vector<std::string>& events_;
    std::string name_;
};

class Scenes : public Stage {
protected:
    std::unique_ptr<Witness> witness(const std::string& name, Claim claim = Claim::Shared) {
        return std::make_unique<Witness>(events, name, claim);
    }
    Button* button(Node& parent, const std::string& name, Placement placement = {}) {
        // The origin counts as no place given. At kSpot an unscaled wide.png button covers x from
        // 150 to 250 and y from 80 to 120.
        if (placement.at == Vec2{}) placement.at = kSpot;
        Button* made = parent.button("wide.png", placement);
        made->setHandler([this, name](Button&, TouchPhase phase) { events.push_back(name + ":" + nameOf(phase)); });
        return made;
    }
};
using Touches = Scenes;

TEST_F(Scenes, ActionsBeginWithTheirSceneFreezeUnderAnotherAndDieWithIt) {
    auto cover = witness("cover");
    cover->after(1, note("cover:1"));
    cover->after(3, note("cover:3"));
    game.pass(5);
    node->run(moveTo(1, {100, 0}));
    node->after(0.5, [&] { director().push(std::move(cover)); });
    node->after(0.5, note("below"));
    // A single frame of 2 s: the push at 0.5 s freezes this scene there, so "below", due at the
    // same instant, stays undone and the move halts at 50. The other 1.5 s are not credited to
    // cover, whose first note comes a full second later.
    game.frame(2);
    game.pass(0.9);
    EXPECT_EQ(happened(), "");
    game.pass(0.1);
    EXPECT_EQ(happened(), "cover:1");
    EXPECT_THAT(node->position(), IsAt(50, 0));

    director().pop();
    EXPECT_EQ(happened(), "");
    game.pass(5);
    EXPECT_EQ(happened(), "cover:died below");
    EXPECT_EQ(node->position(), Vec2(100, 0));
}

TEST_F(Scenes, PopThenReplaceSwapsTheCoveredSceneWithoutResumingIt) {
    game.open(witness("dish"));
    director().push(witness("overlay"));
    // push() takes effect at the next frame, so this still reaches the dish. The note would show
    // up if the dish ran again between pop() and replace().
    director().runningScene()->run(note("resumed"));
    game.frame();
    const auto changes = engine().draw().sceneChanges;
    const std::vector<std::uint64_t> stack = engine().draw().scenes;
    ASSERT_EQ(stack.size(), 2U);
    director().pop();
    director().replace(witness("menu"));
    game.pass(1);
    EXPECT_EQ(happened(), "overlay:died dish:died");
    EXPECT_EQ(director().sceneCount(), 1U);
    EXPECT_NE(engine().draw().sceneChanges, changes);
    // Whoever draws can tell the menu from the dish it took the place of.
    ASSERT_EQ(engine().draw().scenes.size(), 1U);
    EXPECT_THAT(stack, testing::Not(testing::Contains(engine().draw().scenes[0])));
}

TEST_F(Scenes, StoppedFramesHoldTheClockAndTheQueue) {
    node->run(moveTo(1, {60, 0}));
    director().stopFrames();
    runOnGameThread(note("queued"));
    game.pass(5);
    EXPECT_EQ(happened(), "");
    director().startFrames();
    game.frame();
    EXPECT_EQ(happened(), "queued");
    // One frame of 1/60 s at 60 units a second moves the node by 1; the 5 s spent stopped are not
    // made up.
    EXPECT_THAT(node->position(), IsAt(1, 0));
}

TEST_F(Scenes, OneThatHasAskedForAChangeHearsNoMoreKeysOrTaps) {
    scene->attach(witness("behind", Claim::None));
    scene->attach(witness("front", Claim::None));
    engine().input.backKey();
    game.frame();
    EXPECT_EQ(happened(), "front:back");
    director().pop();
    game.frame();

    button(*scene, "behind");
    Button* front = button(*scene, "front");
    // Lets the touch through to "behind", which would hear "ended" as well if the push did not cut
    // the touch off first.
    front->setSwallowsTouches(false);
    front->setHandler([](Button&, TouchPhase phase) {
        if (phase == TouchPhase::Ended) director().push(std::make_unique<Scene>());
    });
    game.tap(kSpot);
    EXPECT_EQ(happened(), "behind:began behind:cancelled");
}

TEST_F(Touches, GoFromTheFrontUntilOneSwallows) {
    scene->add(witness("behind"), {.z = -1});
    button(*scene, "button");
    scene->attach(witness("layer"));
    // globalZ outranks the z of -5, so this one hears first. Then comes the layer, added after the
    // button, then the button, which swallows the touch before it gets to "behind".
    button(*scene, "raised", {.z = -5, .globalZ = 0.1})->setSwallowsTouches(false);
    game.tap(kSpot);
    EXPECT_EQ(happened(), "raised:began layer:began button:began raised:ended layer:ended button:ended");
}

TEST_F(Touches, MoveAtMostOnceAFrameAndOnlyOnRealMovement) {
    Witness* layer = scene->add(witness("a"), {.at = Vec2{10, 0}});
    game.move({1, 1});
    game.tap({-1, 50});
    // Both taps lie off the 1024 by 768 screen, and the move before them has no press to belong
    // to.
    game.tap({50, 769});
    EXPECT_EQ(happened(), "");

    game.press(kSpot);
    game.move(kSpot);
    game.press({9, 9});
    game.pass(1);
    EXPECT_EQ(happened(), "a:began");

    for (const int x : {201, 202, 203}) engine().input.move({x, 100});
    engine().input.release({203, 100});
    engine().input.press(kSpot);
    // The three moves above merge into one at x = 203, which is 193 in the space of a layer placed
    // at x = 10. This move belongs to the second press and waits for the next frame.
    engine().input.move({5, 5});
    game.frame();
    EXPECT_EQ(happened(), "a:moved a:ended a:began");
    EXPECT_EQ(layer->lastPoint, Vec2(193, 100));
    game.frame();
    EXPECT_EQ(happened(), "a:moved");
}

TEST_F(Touches, ThatAreCutShortEndOnceAndReachNobodyElse) {
    button(*scene, "button");
    scene->attach(witness("layer"));
    // The push comes last because it leaves cover on top for the final tap. The layer hears a cut
    // as an end, the button as a cancel.
    const std::function<void()> cuts[] = {[] { engine().input.cancel(); },
                                          [this] { director().push(witness("cover")); }};
    for (const auto& cut : cuts) {
        game.press(kSpot);
        cut();
        game.slideTo({240, 100});
        game.release();
        EXPECT_EQ(happened(), "layer:began button:began layer:ended button:cancelled");
    }
    game.tap(kSpot);
    EXPECT_EQ(happened(), "cover:began cover:ended");
}

TEST_F(Touches, HitOnlyButtonsThatShowAndEndOnlyOnThem) {
    button(*scene, "clear", {.opacity = 0});
    button(*scene, "hidden", {.hidden = true});
    button(*scene->layer({.hidden = true}), "under-hidden");
    // Scale 0 shrinks the button to a point at kSpot, so even a tap exactly there misses it.
    button(*scene->add<Node>({.at = kSpot, .scale = 0}), "under-flat", {.at = Vec2{0, 0}});
    game.tap(kSpot);
    EXPECT_EQ(happened(), "clear:began clear:ended");
    game.drag({250, 120}, {260, 120});
    EXPECT_EQ(happened(), "clear:began clear:moved clear:cancelled");
}

/// A view from y = 0 to 300 onto content that is 1300 high.
class Scrolling : public Scenes {
protected:
    // The content overhangs the view by 1000 units, so 10 units are one percent.
    ScrollView* view = scene->add<ScrollView>({.anchor = {0, 0}}, Size{400, 300}, Size{400, 1300});
};

TEST_F(Scrolling, AWobbleIsATapAndADragIsNot) {
    // At the top the view shows the content from y = 1000 to 1300, so this button appears at
    // kSpot.
    button(view->content(), "in", {.at = Vec2{200, 1100}});
    game.drag(kSpot, {200, 110});
    EXPECT_EQ(happened(), "in:began in:moved in:ended");
    EXPECT_EQ(view->scrolledPercent(), 0);

    game.press(kSpot);
    game.slideTo({200, 200});
    // Holding still before the release keeps it from starting a fling, so the 100 units dragged
    // stay exactly 10 percent.
    game.pass(1);
    game.release();
    game.pass(1);
    EXPECT_EQ(happened(), "in:began in:moved in:cancelled");
    EXPECT_NEAR(view->scrolledPercent(), 10, 0.01);
}

TEST_F(Scrolling, WhatLiesOutsideTheViewIsNeitherDrawnNorHit) {
    Button* below = button(view->content(), "below", {.at = Vec2{200, 100}});
    Button* above = button(view->content(), "above", {.at = Vec2{200, 400}});
    view->jumpToBottom();
    game.tap(above);
    game.tap(below);
    // At the bottom, content and view coordinates agree, so the button at y = 400 lies above the
    // view's edge at 300.
    EXPECT_EQ(happened(), "below:began below:ended");
    ASSERT_EQ(engine().draw().quads.size(), 1U);
    EXPECT_EQ(engine().draw().quads[0].clip.top(), 300);
}

TEST_F(Scrolling, AFlingCoastsAndTheEndsSpringBack) {
    game.drag({200, 50}, {200, 250});
    game.pass(3);
    // The finger accounts for 200 of 1000 units, or 20 percent; the rest is coasting.
    EXPECT_GT(view->scrolledPercent(), 40);

    view->jumpToBottom();
    game.drag({200, 50}, {200, 250});
    EXPECT_GT(view->scrolledPercent(), 100);
    game.pass(2);
    EXPECT_EQ(view->scrolledPercent(), 100);
}

TEST_F(Scrolling, ByTimeAndByWheel) {
    view->jumpToBottom();
    view->scrollToTop(2);
    game.pass(1);
    EXPECT_NEAR(view->scrolledPercent(), 50, 0.01);
    game.pass(1.1);
    EXPECT_EQ(view->scrolledPercent(), 0);

    // One notch up at the top changes nothing, one down moves 90 units, and 50 down stop at the
    // end.
    for (const auto& [notches, percent] : {std::pair{1, 0}, {-1, 9}, {-50, 100}}) {
        engine().input.wheel(notches);
        game.frame();
        EXPECT_NEAR(view->scrolledPercent(), percent, 0.01);
    }
}

}  // namespace
}  // namespace zembrolia
