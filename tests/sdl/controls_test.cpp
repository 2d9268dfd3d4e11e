/*
 * Feeds hand-made SDL events to Controls and checks what a scene hears of them, and feeds made-up
 * times to FrameClock and counts the steps it gives. Each event goes through send, which runs a
 * game frame after it, while the Listener scene writes down touches and back keys as text to
 * compare. The clock tests need neither window nor scene.
 */
#include "platform/sdl/controls.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

#include "platform/sdl/frame_clock.h"
#include "support/headless.h"

namespace zembrolia::sdl {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;

struct Listener : Scene {
    Claim claimTouch(Vec2) const override { return Claim::Shared; }
    void onBackKey() override { heard.emplace_back("back"); }
    void onTouch(TouchPhase phase, Vec2 point) override {
        // Looked up by the phase's number, so the names must stand in the order of TouchPhase.
        constexpr std::array kNames{"began", "moved", "ended", "cancelled"};
        heard.push_back(fmt::format("{} {:g} {:g}", kNames[static_cast<int>(phase)], point.x, point.y));
    }

    std::vector<std::string> heard;
};

/// A window of half the screen's size.
class Events : public testing::Test {
protected:
    Events() {
        SDL_VideoInit("dummy");
        windowId = SDL_GetWindowID(SDL_CreateWindow("", 0, 0, 512, 384, 0));
        game.open(std::make_unique<Listener>());
    }
    ~Events() override { SDL_Quit(); }

    void send(const SDL_Event& event) {
        controls.handle(event);
        game.frame();
    }
    void button(Uint32 type, int x, int y, Uint32 mouse = 0, Uint8 which = SDL_BUTTON_LEFT) {
        send({.button = {.type = type, .windowID = windowId, .which = mouse, .button = which, .x = x, .y = y}});
    }
    void motion(int x, int y, Uint32 mouse = 0) {
        send({.motion = {.type = SDL_MOUSEMOTION, .windowID = windowId, .which = mouse, .x = x, .y = y}});
    }
    void key(SDL_Keycode code, Uint8 repeat = 0) {
        send({.key = {.type = SDL_KEYDOWN, .repeat = repeat, .keysym = {.sym = code}}});
    }
    const std::vector<std::string>& heard() const { return game.running<Listener>()->heard; }

    Headless game;
    // Declared after game, and so built after it: the game exists when engine() is called here.
    Controls controls{engine()};
    Uint32 windowId = 0;
};

// Points are doubled and counted from the bottom: 100, 84 is heard as 100 * 2 = 200 and (384 - 84)
// * 2 = 600. The press at 2, 2 comes while that touch is down, so neither it nor its release is
// heard.
TEST_F(Events, theFirstFingerIsFollowedInDesignUnitsAndAllElseIgnored) {
    button(SDL_MOUSEBUTTONDOWN, 1, 1, 0, SDL_BUTTON_RIGHT);
    button(SDL_MOUSEBUTTONDOWN, 100, 84, SDL_TOUCH_MOUSEID);
    button(SDL_MOUSEBUTTONDOWN, 2, 2);
    motion(3, 3);
    button(SDL_MOUSEBUTTONUP, 3, 3);
    motion(110, 94, SDL_TOUCH_MOUSEID);
    // Even with no window's id, and past the right edge, the release must end the touch,
    // unclamped: 600 * 2 = 1200.
    windowId = 0;
    button(SDL_MOUSEBUTTONUP, 600, 94, SDL_TOUCH_MOUSEID);
    EXPECT_THAT(heard(), ElementsAre("began 200 600", "moved 220 580", "ended 1200 580"));
}

TEST_F(Events, losingTheFocusCancelsTheTouch) {
    button(SDL_MOUSEBUTTONDOWN, 100, 84);
    send({.window = {.type = SDL_WINDOWEVENT, .event = SDL_WINDOWEVENT_FOCUS_LOST}});
    motion(110, 94);
    button(SDL_MOUSEBUTTONDOWN, 50, 84);
    EXPECT_THAT(heard(), ElementsAre("began 200 600", "cancelled 200 600", "began 100 600"));
}

TEST_F(Events, onlyAFreshEscapeIsTheBackKey) {
    key(SDLK_SPACE);
    key(SDLK_ESCAPE);
    key(SDLK_ESCAPE, 1);
    EXPECT_THAT(heard(), ElementsAre("back"));
}

TEST(FrameClock, givesSixtyStepsASecondOnAnyDisplay) {
    for (const int rate : {24, 50, 60, 75, 144}) {
        FrameClock clock({});
        int steps = 0;
        for (int frame = 0; frame < 10 * rate; ++frame) {
            steps += clock.takeSteps(FrameClock::Time(frame * 1'000'000'000ns / rate), 1.0 / 60);
        }
        EXPECT_NEAR(steps, 600, 2) << rate << " Hz";
    }
}

TEST(FrameClock, doesNotCatchUpAfterAStall) {
    FrameClock clock({});
    // Five seconds hold some 300 steps, but the backlog is dropped: 17 ms later just one step is
    // due.
    EXPECT_EQ(clock.takeSteps(FrameClock::Time(5s + 5ms), 1.0 / 60), FrameClock::kMostStepsAtOnce);
    EXPECT_EQ(clock.takeSteps(FrameClock::Time(5s + 22ms), 1.0 / 60), 1);
}

}  // namespace
}  // namespace zembrolia::sdl
