// The lid goes on and comes off again, and a lemon is laid on the cooked paella.

#include "recipes/paella/paella.h"

namespace zembrolia {

using namespace paella;

namespace {

// Offers the lid twice, first to cover the pan and then to be taken off, and afterwards offers the
// lemon. Each offer names a callback that lands the thing, and the next stage is set off from
// there by a delay. Between the lid's departure and the lemon the stove is turned off, which is a
// detour from the numbering of the groups.
constexpr Vec2 kLidOnPan{518, 378};
constexpr double kLidAside = 0.5;  ///< Its scale while it is off the pan.
constexpr Rect kLidRest{kLid.x, kLid.y, 70, 70};

}  // namespace

void Spanish_Paella::bringLid() {
    progressBar->setPercent(0);
    bringTool({.step = &cookStep,
               .waiting = AwaitLid,
               .resting = panLid,
               .home = kLid,
               .whenPutBack = sequence(scaleTo(0.5, 0.7), wait(0.2), forever(bounce(0.6, kLidAside), wait(0.7))),
               .onPickUp =
                   [this] {
                       progressBack->setVisible(true);
                       // The lid waits at half size, and takes its full size in the hand to fit
                       // the pan.
                       panLid->setScale(1);
                   },
               .isDoneAt = toolTouches(dropTarget),
               .onDone = [this] { coverPan(); }},
              sequence(moveTo(0.5, kLid), bounce(0.6, kLidAside)));
}

void Spanish_Paella::coverPan() {
    land(panLid, kLidOnPan);
    audio::play("put 2.mp3");
    lidSteam->setVisible(true);
    cookFor(3);
    cheerAfter(3);
    bring(Group::LidOff, 3.5);
}

// The lid is already on the pan, so it goes to offer and not to bringTool. Its home is now the
// pan, to which a miss returns it, and the hint runs the usual way backwards.
void Spanish_Paella::askForLidOff() {
    panLid->run(bounce());
    offer({.step = &cookStep,
           .waiting = AwaitLidOff,
           .resting = panLid,
           .home = kLidOnPan,
           .hint = {kTrayToPan.to, kTrayToPan.from},
           .whenPutBack = beckon(0.7),
           .onPickUp = [this] { panLid->setScale(kLidAside); },
           .onRelease = [this] { panLid->run(scaleTo(0.5, 1)); },
           .isDoneAt = [this](Vec2) { return panLid->intersects(kLidRest); },
           .onDone = [this] { uncoverPan(); }});
}

void Spanish_Paella::uncoverPan() {
    land(panLid, kLid);
    audio::play("put 2.mp3");
    lidSteam->setVisible(false);
    openSteam->setVisible(true);
    cheerAfter(0.5);
    sendAway(Group::LidLeaves, 0.8);
}

void Spanish_Paella::removeLid() {
    audio::play("whoosh.mp3");
    panLid->run(moveTo(0.5, kLid + kOffRight));
    openSteam->setVisible(false);
    // Has to be named outright: the number after LidLeaves (66) is Lemon (67), which would skip
    // turning off the stove (73).
    bring(Group::StoveOff, 0.8);
}

void Spanish_Paella::bringLemon() {
    bringTray();
    bringTool({.step = &cookStep,
               .waiting = AwaitLemon,
               .resting = lemon,
               .home = kTray,
               .whenPutBack = sequence(becomes("Velka_Lemon_thumb.png"), wait(0.5), beckon(0.7)),
               .onPickUp =
                   [this] {
                       // The lemon wears this image only while it is held or laid; whenPutBack
                       // begins by restoring the thumb. The guide shown here is also the target
                       // that isDoneAt tests.
                       lemon->setImage("Velka_Lemon_use.png");
                       lemonGuide->run(guideAppears());
                   },
               .onRelease = [this] { lemonGuide->run(guideVanishes()); },
               .isDoneAt = toolTouches(lemonGuide),
               .onDone = [this] { layLemon(); }},
              arriveAt(kTray));
}

void Spanish_Paella::layLemon() {
    land(lemon, kLemonInPan);
    lemonGuide->setVisible(false);
    cheerAfter(0.5);
    sendAway(Group::LemonLeaves, 0.8);
}

}  // namespace zembrolia
