// Little bowls from the side panel are emptied over the rolls until each has a topping.

#include "recipes/maki/maki.h"

namespace zembrolia {
namespace {

constexpr int kOnFirstPage = 5;

// A bowl that is away from its place in the panel is marked, so that it cannot be taken in mid-air.
constexpr int kInPanel = 255;
// One step below full opacity looks the same to the eye, yet fails the equality test in
// touchToppingPanel.
constexpr int kAway = 254;

// The mark is lifted only when the move has ended, so a bowl cannot be taken before it is back in
// its place. The target is passed by value, so heldToolHome may change for the next bowl while
// this one is still flying.
Action flyHome(double seconds, Vec2 home) {
    return sequence(moveTo(seconds, home), onNode([](Node& thumb) { thumb.setOpacity(kInPanel); }));
}

}  // namespace

void Recipe2::bringToppings() {
    audio::play("popup_open.mp3");
    sidePanel->run(popUpAt(kToppingPanel));
    pageDownButton->run(popUpAt(kToppingPageDown, 1.5));
    runOnAll(toppingThumbs.range(1, kOnFirstPage), sequence(wait(0.1), growIn(0.8)));
}

void Recipe2::touchToppingPanel(Vec2 touch) {
    if (coins->isPopupOpen()) return;
    if (!toppingPageTurning && pageDownButton->contains(touch)) turnToppingPage(true);
    if (!toppingPageTurning && pageUpButton->contains(touch)) turnToppingPage(false);
    // Taking a bowl sets decorState to Dragging, which ends the loop, so one touch takes at most
    // one bowl. The visibility test skips bowls on the page that is turned away.
    for (int number = 1; number <= kToppings && decorState == Decor::Ready; ++number) {
        const Sprite* thumb = toppingThumbs[number];
        if (thumb->contains(touch) && thumb->isVisible() && thumb->opacity() == kInPanel) takeTopping(number);
    }
    if (toppingDoneState == Done::Offered && toppingDoneButton->isVisible() && toppingDoneButton->contains(touch)) {
        finishToppings();
    }
}

void Recipe2::turnToppingPage(bool toSecond) {
    audio::play("touch_obj.mp3");
    // Both page buttons are dead for half a second, which also keeps the touch that turned the
    // page from turning it back in the very next test.
    toppingPageTurning = true;
    after(0.5, [this] { toppingPageTurning = false; });

    const auto secondPage = toppingThumbs.range(kOnFirstPage + 1, kToppings);
    setAllVisible(toppingThumbs.range(1, kOnFirstPage), !toSecond);
    if (toSecond) {
        pageUpButton->setPosition(kToppingPageUp);
        pageUpButton->run(popUpAt(kToppingPageUp, 1.5));
        pageDownButton->run(hide(), moveTo(0.2, {945, 850}));
        runOnAll(secondPage, growIn(0.8));
    } else {
        pageDownButton->run(moveTo(0.2, kToppingPageDown), show());
        pageUpButton->run(hide(), moveTo(0.2, {9450, 6390}));
        setAllVisible(secondPage, false);
    }
}

void Recipe2::takeTopping(int number) {
    dismiss(hintHand);
    audio::play("touch_obj.mp3");
    if (!coins->canAffordChoice()) return;
    toppingChoice = number;
    toppingThumbs[number]->setOpacity(kAway);
    heldToolHome = toppingThumbs[number]->position();
    decorState = Decor::Dragging;
}

void Recipe2::dragTopping(Vec2 touch) {
    Sprite* thumb = toppingThumbs[toppingChoice];
    thumb->setPosition(touch);
    for (int roll = 1; roll <= kRolls; ++roll) {
        // The lowest-numbered roll wins when the bowl touches several, and leaving the loop here
        // keeps one drag from topping two rolls.
        if (thumb->intersects(toppingHitBoxes[roll])) return dropTopping(roll);
    }
}

void Recipe2::releaseTopping() {
    audio::play("drop2.mp3");
    toppingThumbs[toppingChoice]->run(flyHome(0.8, heldToolHome));
    decorState = Decor::Ready;
}

void Recipe2::dropTopping(int roll) {
    Sprite* copy = toppingCopies[roll];
    // A visible copy means that the roll has a topping already; the new one replaces it and is not
    // counted, so toppedRolls counts rolls and not drops.
    if (!copy->isVisible()) ++toppedRolls;
    topping[roll] = toppingChoice;
    if (toppedRolls == kRolls) {
        toppingDoneState = Done::Offered;
        toppingDoneButton->run(popUpAt({845, 692}));
    }

    copy->setVisible(true);
    copy->setImage(numbered("item_use_0{}.png", toppingChoice));
    copy->run(wait(1), scaleTo(0.1, 1.1), scaleTo(0.1, 0.8));
    after(1.9, [copy] { copy->stopActions(); });

    Sprite* thumb = toppingThumbs[toppingChoice];
    thumb->setPosition(toppingHitBoxes[roll]->position() + Vec2{40, 0});
    // The full bowl's image is read while the sequence is being built, before the bowl turns
    // empty, and so can be put back at the end. The trip takes 0.1 + 0.2 + 0.5 = 0.8 seconds, just
    // inside the 0.9 after which the next bowl may be taken.
    thumb->run(together(moveBy(0.1, {10, 7}), rotateTo(0.1, -30)), becomes("emptybowel.png"), wait(0.2), rotateTo(0, 0),
               flyHome(0.5, heldToolHome), becomes(thumb->image()));
    after(0.3, [this, roll] { starPl(toppingSpots[roll]); });

    decorState = Decor::Dropping;
    after(0.9, [this] {
        // The Done button may be tapped during these 0.9 seconds; the test keeps Decor::Finished
        // from being turned back into Ready.
        if (decorState == Decor::Dropping) decorState = Decor::Ready;
    });
    // Payment falls due here and not in takeTopping, so a bowl let go beside the rolls costs
    // nothing.
    coins->payForChoice();
}

void Recipe2::finishToppings() {
    toppingDoneState = Done::Used;
    decorState = Decor::Finished;
    toppingDoneButton->setVisible(false);
    toppingDoneButton->setPosition(kOffStage);
    audio::play("touch_obj.mp3");
    audio::play("popup_close1.mp3");
    runOnAll({doneButton, sidePanel, pageDownButton, pageUpButton}, shrinkAway());
    runOnAll(toppingThumbs, shrinkAway());
    after(0.1, [this] { starPl({546, 324}); });
    after(2, [this] { toolIN(Arrival::Plates); });
}

}  // namespace zembrolia
