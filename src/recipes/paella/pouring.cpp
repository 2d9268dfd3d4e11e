// Water, oil and stock. They differ in their vessels, and share one timetable.

#include "recipes/paella/paella.h"

namespace zembrolia {

using namespace paella;

namespace {

// Seconds from the moment the vessel is over the pan. Each vessel first moves for 0.5 and then
// turns for 0.5, which adds up to this 1.
constexpr double kPourStarts = 1;
constexpr double kPourEnds = 3.7;

Action ripple(std::string_view frames, double secondsEach) {
    return forever(animate(numbered(frames, 1, 2), secondsEach));
}

/// The pan comes to the boil a while after the pour.
Action simmer() {
    // Counted from the start of the pour, not its end, so the bubbles show 7 - 3.7 = 3.3 seconds
    // after the sound stops.
    return sequence(wait(7), show());
}

}  // namespace

void Spanish_Paella::pour(Particles* stream) {
    // The stream hides at 1 + 2.5 = 3.5, shortly before the sound ends at 3.7.
    stream->run(wait(kPourStarts), show(), wait(2.5), hide());
    // Resumes the loop named in the offered tool, so each pour gets its own sound from its bring
    // method.
    after(kPourStarts, [this] { loopSound.resume(); });
    // This silences every sound, not just the loop, so the cheers are set for 3.9 or later.
    after(kPourEnds, audio::stopAll);
    // The next group is worked out from toolCounter right here, so it must still name the current
    // pour when this is called.
    sendAway(following(toolCounter), 5);
}

void Spanish_Paella::bringJug() {
    bringTool({.step = &cookStep,
               .waiting = AwaitJug,
               .resting = waterJug,
               .twin = pouringJug,
               .home = kJug,
               .hint = kBottleToPan,
               .loop = "water pouring sound.mp3",
               .isDoneAt = probeIsOverPan({-126, 108}),
               .onDone = [this] { pourWater(); }},
              enterFromRight(kJug));
}

void Spanish_Paella::pourWater() {
    pour(waterPourParticle);
    pouringJug->run(moveTo(0.5, {746, 559}), rotateTo(0.5, 0));
    // Runs beside the action above; the wait keeps the two from turning the jug at once. The
    // flight home begins at 3.7 + 0.5 = 4.2, and the resting jug reappears at 4.7.
    pouringJug->run(wait(kPourEnds), rotateTo(0.5, 80), flyHome(kJug), hide());
    waterJug->after(kPourEnds + 1, show());

    panWater->run(wait(kPourStarts), show(), moveTo(2, {521, 333}));
    // The ripple never ends, so nothing could follow it in a sequence. It runs unseen until the
    // separate show at 5.
    waterSurface->run(ripple("Velka_Water_Frame{}.png", 0.1));
    waterSurface->after(5, show());
    runOnAll(waterBubbles, simmer());
    openSteam->run(simmer());
    cheerAfter(3.9, {520, 482});
}

// There is no twin here: the bottle itself is carried, so its picture is swapped at pick-up and
// swapped back half a second after a release.
void Spanish_Paella::bringOil() {
    bringTool({.step = &cookStep,
               .waiting = AwaitOil,
               .resting = oilBottle,
               .home = kOil,
               .hint = kBottleToPan,
               .whenPutBack = beckon(0.7),
               .loop = "oilPour_Velka.mp3",
               .onPickUp = [this] { oilBottle->setImage("Velka_oil_bottle_pani_puri.png"); },
               .onRelease = [this] { oilBottle->after(0.5, becomes("Velka_oil_thume_pani_puri.png")); },
               .isDoneAt = probeIsOverPan({-30, 100}),
               .onDone = [this] { pourOil(); }},
              enterFromRight(kOil));
}

void Spanish_Paella::pourOil() {
    pour(oilPourParticle);
    // The bottle hides at 0.5 + 0.5 = 1, just as pouringOilBottle shows. They trade places again
    // at 3.7, so a change to either time must be made on both sprites.
    oilBottle->run(moveTo(0.5, kOilPouring), rotateTo(0.5, -100), hide());
    pouringOilBottle->after(kPourStarts, show());
    pouringOilBottle->after(kPourEnds, hide());
    oilBottle->run(wait(kPourEnds), show(), rotateTo(0.5, 0), flyHome(kOil));

    oilSpread->run(wait(kPourStarts), show(), scaleTo(1.5, 1.3));
    oilSurface->run(ripple("Velka_Oil_Frame{}.png", 0.2));
    oilSurface->after(5, show());
    runOnAll(oilBubbles, simmer());
    openSteam->run(simmer());
    cheerAfter(4);
}

void Spanish_Paella::bringStock() {
    constexpr Vec2 kHome = kBottle - Vec2{20, 0};
    bringTool({.step = &cookStep,
               .waiting = AwaitStock,
               .resting = stockBowl,
               .twin = pouringStockBowl,
               .home = kHome,
               .whenPutBack = beckon(1),
               .loop = "water pouring sound.mp3",
               .isDoneAt = probeIsOverPan({0, 150}, 3),
               .onDone = [this] { pourStock(); }},
              arriveAt(kHome));
}

void Spanish_Paella::pourStock() {
    pour(stockPourParticle);
    pouringStockBowl->run(moveTo(0.5, {803, 529}), rotateTo(0.5, -10));
    pouringStockBowl->run(wait(kPourEnds), rotateTo(0.5, 20), flyHome(kStockBowl), hide());
    stockBowl->after(kPourEnds + 1, show());

    panFront->setZ(panStock->z() + 1);
    // Reads the z that panFront was given a line earlier, so the order matters: with the stock at
    // 5, the pan's front gets 6 and the fire 7.
    stoveFire->setZ(panFront->z() + 1);
    panStock->run(ripple("Velka_Chicken_stock_use_{}.png", 0.3));
    panStock->after(kPourStarts, show());
    // A span of one, made over the member pointer itself. The stock shows at 1 and is told to sink
    // only when the pour ends at 3.7.
    sinkIntoPan({&panStock, 1}, kPourEnds);
    cheerAfter(4);
}

}  // namespace zembrolia
