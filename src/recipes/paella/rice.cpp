// Salt is shaken in, and then the rice covers everything.

#include "recipes/paella/paella.h"

namespace zembrolia {

using namespace paella;

// Offers the salt shaker and then the rice bowl as tools to drag to the pan, and plays out what
// each does there. A bring method hands bringTool the awaited step, the home, the test for success
// and a callback; the callback starts the animations and ends in sendAway, which leads to the
// departure in ToolOut. Its delays count from the moment it runs, so they have to agree with the
// lengths of the animations beside them.
void Spanish_Paella::bringSalt() {
    bringTool({.step = &cookStep,
               .waiting = AwaitSalt,
               .resting = saltThumb,
               .twin = saltShaker,
               .home = kBottle,
               .whenPutBack = beckon(1),
               .isDoneAt = toolTouches(dropTarget),
               .onDone = [this] { shakeSalt(); }},
              arriveAt(kBottle));
}

void Spanish_Paella::shakeSalt() {
    constexpr Vec2 kLow{723, 600};
    constexpr Vec2 kHigh{731, 608};
    // The approach takes 0.3 + 0.5 = 0.8 s, the two shakes 2 s, the last turn and the flight home
    // 0.5 s each: 3.8 s in all. Grains and sound run from 0.8 to 2.8, and the thumb returns at
    // 3.8, as the shaker hides.
    saltShaker->run(moveTo(0.3, kLow), rotateTo(0.5, 0), repeat(2, moveTo(0.5, kHigh), moveTo(0.5, kLow)),
                    rotateTo(0.5, 130), flyHome(kBottle), hide());
    saltThumb->after(3.8, show());
    saltParticle->run(wait(0.8), show(), wait(2), hide());
    after(0.8, [this] { loopSound.start("SaltSound.mp3"); });
    after(2.8, [this] { loopSound.stop(); });
    cheerAfter(3.8);
    sendAway(Group::SaltLeaves, 5);
}

void Spanish_Paella::bringRice() {
    bringTool({.step = &cookStep,
               .waiting = AwaitRice,
               .resting = riceBowlThumb,
               .twin = riceBowl,
               .home = kRiceBowl,
               .whenPutBack = beckon(1),
               .isDoneAt = probeIsOverPan({0, 150}, 3),
               .onDone = [this] { pourRice(); }},
              arriveAt(kRiceBowl));
}

void Spanish_Paella::pourRice() {
    riceBowl->run(moveTo(0.5, {768, 540}), rotateTo(0.5, -10), becomes("Velka_Rice_bowl_use_2.png"), wait(0.5),
                  rotateTo(0.5, 35), flyHome(kRiceBowl));
    // One second in, just as the bowl, moved and tilted, changes its image.
    panRice->run(wait(1), show(), sound("garden_pouring_seeds.mp3"));
    setAllVisible(pepperPieces, false);
    setAllVisible(chickenPieces, false);
    cheerAfter(1.5);
    sendAway(Group::RiceLeaves, 3);
}

// ToolOut plays the sound and brings the spoon after this returns, so neither is done here.
void Spanish_Paella::removeRiceBowl() {
    riceBowl->run(moveTo(0.5, kRiceBowl + kOffRight));

    const std::array liquids{oilSpread, oilSurface, panStock};
    const std::initializer_list<Sprites> underRice{liquids,
                                                   onionPieces.items,
                                                   trayGarlicPieces.items,
                                                   chorizoPanSlices.items,
                                                   panSquidPieces.items,
                                                   panCuttlefishPieces.items,
                                                   ketchupSpreads.items};
    for (const Sprites layer : underRice) std::ranges::for_each(layer, dismiss);
}

}  // namespace zembrolia
