// The tray brings one heap after another, and each is tipped into the pan.

#include "recipes/paella/paella.h"

namespace zembrolia {

using namespace paella;

namespace {

/// How a piece leaves the tipped tray: where and when it shows, and how long it lies there.
struct Launch {
    Vec2 from;
    double lingers = 0;
    // Seconds from the start of the tipping. The default of 1 is the moment the tray reaches its
    // full tilt; `lingers` is counted from there, and the flight itself takes one second more.
    double showsAt = 1;
};

// Same spot as launch 1 and no lingering, but shown at 1.1 instead of 1, the moment at which
// tipTray swaps the resting heap for the sliding one.
constexpr int kLateLaunch = 11;
// Counted from 1. Launches 6 to 10 repeat the spots of 1 to 5 with longer lingering, so a heap
// leaves in two waves. The slowest is launch 8: 1 + 0.6 + two moves of 0.5 lands at 2.6, before
// the pieces are sunk at 3.7.
constexpr Numbered<Launch, 11> kLaunches{{{{{644, 470}, 0},
                                           {{723, 466}, 0.2},
                                           {{659, 482}, 0.3},
                                           {{670, 435}, 0},
                                           {{637, 470}, 0.4},
                                           {{644, 470}, 0.3},
                                           {{723, 466}, 0.5},
                                           {{659, 482}, 0.6},
                                           {{670, 435}, 0.4},
                                           {{637, 470}, 0.5},
                                           {{644, 470}, 0, 1.1}}}};

// Entry i belongs to piece i of the heap, so a table needs at least as many entries as the heap
// has pieces; tipTray indexes it without a check.
struct Flight {
    int launch;
    Vec2 to;
};

constexpr Flight kOnion[]{{1, {557, 284}}, {2, {598, 312}}, {3, {491, 328}}, {4, {462, 292}}, {5, {573, 343}},
                          {6, {447, 339}}, {7, {533, 381}}, {8, {512, 259}}, {9, {615, 270}}, {10, {649, 350}}};
// Twelve pieces share ten launches: 9 and 10 serve twice, and those pairs fly as one until they
// part for their own landing places.
constexpr Flight kGarlic[]{{1, {424, 310}}, {2, {473, 362}},  {3, {501, 367}}, {4, {523, 344}},
                           {5, {524, 300}}, {6, {578, 379}},  {7, {618, 344}}, {8, {639, 313}},
                           {9, {568, 253}}, {10, {457, 243}}, {9, {668, 331}}, {10, {420, 272}}};
constexpr Flight kChorizo[]{{kLateLaunch, {425, 314}}, {2, {476, 379}}, {3, {551, 336}}, {4, {580, 379}},
                            {5, {678, 334}},           {6, {628, 286}}, {7, {521, 272}}, {8, {442, 277}},
                            {9, {499, 322}},           {10, {367, 331}}};
constexpr Flight kSquid[]{{kLateLaunch, {460, 321}}, {2, {491, 380}}, {3, {685, 312}},
                          {4, {580, 379}},           {5, {340, 315}}, {6, {546, 255}}};
constexpr Flight kCuttlefish[]{{kLateLaunch, {357, 346}}, {2, {441, 385}}, {3, {439, 313}}, {4, {523, 280}},
                               {5, {542, 366}},           {6, {558, 339}}, {4, {669, 367}}, {5, {638, 268}}};
constexpr Flight kParsley[]{
    {kLateLaunch, {609, 392}}, {2, {601, 285}}, {3, {464, 408}}, {4, {467, 304}}, {5, {365, 318}}};

}  // namespace

// Filled by position in the bring functions below, so the order of the fields matters. The flights
// are only viewed, not owned; they point at the constant tables above, which outlive any copy.
struct Spanish_Paella::Portion {
    CookStep waiting;
    Sprite* heap;
    // Stands in for the heap from 1.1 to 1.8 while it slides off the tray and shrinks to 0.6.
    Sprite* slidingHeap;
    Sprites pieces;
    std::span<const Flight> flights;
    double beckonsAfter = 0;  ///< From an early release.
};

void Spanish_Paella::bringOnion() {
    bringPortion({AwaitOnion, plateOnion, pouringOnion, onionPieces.items, kOnion});
    // Comes after bringPortion, which makes the plate visible.
    plateOnion->after(0.5, bounce());
}

void Spanish_Paella::bringGarlic() {
    bringPortion({AwaitGarlic, plateGarlic, pouringGarlic, trayGarlicPieces.items, kGarlic});
    plateGarlic->after(0.5, bounce());
}

void Spanish_Paella::bringChorizo() {
    bringPortion({AwaitChorizo, trayChorizo, pouringChorizo, chorizoPanSlices.items, kChorizo, 0.5});
}

void Spanish_Paella::bringFriedSquid() {
    bringPortion({AwaitFriedSquid, squidFryThumb, squidFryPour, panSquidPieces.items, kSquid});
}

void Spanish_Paella::bringCuttlefish() {
    bringPortion({AwaitCuttlefish, cuttlefishThumb, cuttlefishPour, panCuttlefishPieces.items, kCuttlefish});
}

void Spanish_Paella::bringParsley() {
    // sinkIntoPan reads the tray's z only when it fires, so with the tray at 5 the landed flakes
    // go to 4.
    ingredientTray->setZ(5);
    bringPortion({AwaitParsley, trayParsley, handParsley, parsleyFlakes.items, kParsley, 0.5});
}

void Spanish_Paella::bringPortion(const Portion& portion) {
    portion.heap->setVisible(true);
    // The portion is captured by value because the caller's is a temporary, gone long before the
    // player tips the tray.
    bringTool({.step = &cookStep,
               .waiting = portion.waiting,
               .resting = ingredientTray,
               .home = kTray,
               .whenPutBack = sequence(wait(portion.beckonsAfter), beckon(0.7)),
               .isDoneAt = probeIsOverPan({0, 100}),
               .onDone = [this, portion] { tipTray(portion); }},
              arriveAt(kTray));
}

// All actions here start together and are kept in step by their delays. The pieces have landed by
// 2.6, and the tray is back at 3.7.
void Spanish_Paella::tipTray(const Portion& portion) {
    // Counting on from the squid would land on the cuttlefish's step.
    if (portion.waiting == AwaitFriedSquid) cookStep = Tipping;

    ingredientTray->run(together(rotateTo(1, -30), moveTo(1, {713, 525})));
    // Runs beside the line above, not after it: the tilt ends at 1, the tray stays tipped until
    // 2.7, then takes 0.5 to straighten and 0.5 to go home.
    ingredientTray->run(wait(2.7), rotateTo(0.5, 0), moveTo(0.5, kTray));
    after(1, sound("garden_pouring_seeds.mp3"));
    portion.heap->after(1.1, hide());
    portion.slidingHeap->run(wait(1.1), show(), together(moveTo(0.7, {626, 460}), scaleTo(0.7, 0.6)), hide());
    for (std::size_t i = 0; i < portion.pieces.size(); ++i) {
        const Launch& launch = kLaunches[portion.flights[i].launch];
        // Every piece passes through {583, 399} before it turns to its own landing place. With
        // launch 3 it shows at 1, leaves at 1.3, passes there at 1.8 and lands at 2.3.
        portion.pieces[i]->run(place(launch.from), wait(launch.showsAt), show(), wait(launch.lingers),
                               moveTo(0.5, {583, 399}), moveTo(0.5, portion.flights[i].to));
    }
    cheerAfter(3);
    sinkIntoPan(portion.pieces, 3.7);
    sendAway(following(toolCounter), 4);
}

/// What has landed goes behind the tray, so that the next heap passes over it.
void Spanish_Paella::sinkIntoPan(Sprites pieces, double delay) {
    after(delay, [this, pieces] {
        for (Sprite* piece : pieces) piece->setZ(ingredientTray->z() - 1);
    });
}

/// For things that are taken off it by hand.
void Spanish_Paella::bringTray() {
    // A move still running would pull against the arrival.
    ingredientTray->stopActions();
    ingredientTray->run(arriveAt(kTray));
}

void Spanish_Paella::removeTray() {
    ingredientTray->run(exitRight(kTray));
}

}  // namespace zembrolia
