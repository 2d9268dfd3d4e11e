/*
 * Builds a kitchen's corner buttons and turns taps on them into scene changes and calls to the ad
 * services. The dish passes each touch to takeTouch and goes on with it only if the answer is
 * false. Apart from that, a timer that renews itself makes the buttons wobble, and offerNext
 * brings in Next when the dish calls it.
 */
#include "recipes/common/corner_buttons.h"

#include "app/bridges/ad_sponsor.h"
#include "app/bridges/quenvo.h"
#include "app/button_pulse.h"
#include "app/screens/exit_dialog.h"
#include "app/screens/level_complete_screen.h"
#include "app/screens/quick_pick.h"

namespace zembrolia {
namespace {

constexpr double kRowY = 692;
constexpr const char* kTapSound = "button_tap_new.mp3";

}  // namespace

// Members are initialised in the order the header declares them, so nextButton must stay ahead of
// confetti, which is built on it. Next starts at y 594 - 1000 = -406.
CornerButtons::CornerButtons(Node& layer, const CornerStyle& style)
    : levelButton(layer.sprite(style.levelImage, {.at = {style.levelX, kRowY}, .z = style.z})),
      moreGamesButton(layer.sprite(style.moreGamesImage, {.at = {style.moreGamesX, kRowY}, .z = style.z})),
      nextButton(layer.sprite(style.nextImage, {.at = kNextPlace - Vec2{0, 1000}, .z = style.z})),
      confetti(nextButton->particles("8.plist", {.at = nextButton->middle()})),
      playButton(layer.sprite("NewQLZ_Play_Button.png", {.at = {style.playX, kRowY}, .z = 10, .scale = 0.9})),
      videoButton(layer.sprite("Game_Youtube_Btn.png", {.at = {style.playX + 100, kRowY}, .z = 10, .scale = 0.9})),
      moreGamesSound_(style.moreGamesSound),
      pulseTimer_(layer, [this] { UIBtnRandomScale(); }) {
    confetti->stop();
    pulseTimer_.once(1);
}

bool CornerButtons::takeTouch(Vec2 touch) {
    const auto isHit = [touch](const Node* button) { return button->isVisible() && button->contains(touch); };

    // A video button that is still wobbling ignores the tap, and the touch goes on to the tests
    // below. Play has the same rule.
    if (isHit(videoButton) && !videoButton->isRunningActions()) {
        audio::play(kTapSound);
        AdSponsor::showVideoSponsorAds();
        return true;
    }
    if (isHit(playButton) && !playButton->isRunningActions()) {
        audio::play(kTapSound);
        director().push(PlayArea_NewScreen::createScene());
        return true;
    }
    // There is no return in this branch or the two after it, so the touch reaches the `return
    // false` at the end and the dish sees it too.
    if (isHit(levelButton)) {
        audio::play(kTapSound);
        director().push(Exit_PopUp_Ad_View_New::scene());
    }
    if (isHit(moreGamesButton)) {
        audio::play(moreGamesSound_);
        Quenvo::showMoreApps();
    }
    if (isHit(nextButton)) {
        audio::play(kTapSound);
        director().replace(LoadingScreen_Complete_New::createScene());
    }
    return false;
}

void CornerButtons::offerNext(double delay) {
    // The confetti starts only when Next has arrived, `delay` + 1 seconds after the call, and
    // bursts afresh every second.
    nextButton->run(wait(delay), moveTo(1, kNextPlace),
                    [this] { confetti->run(forever([this] { confetti->restart(); }, wait(1))); });
}

void CornerButtons::UIBtnRandomScale() {
    const std::array buttons{moreGamesButton, playButton, videoButton, nextButton};
    // 1 to 4 less 1 gives the indices 0 to 3, so these bounds must change with the array. Next can
    // be drawn while it still waits below the screen.
    buttons[randomInt(1, 4) - 1]->run(squashPulse());
    pulseTimer_.once(4);
}

}  // namespace zembrolia
