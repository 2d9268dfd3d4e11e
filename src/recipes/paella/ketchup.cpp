// Three lines of ketchup, from the back of the pan to the front, each with its own pick-up.

#include "recipes/paella/paella.h"

namespace zembrolia {

using namespace paella;

namespace {

constexpr Vec2 kFrontPath[]{{449, 430}, {472, 380}, {507, 356}, {538, 354}, {567, 348}, {612, 331},
                            {651, 349}, {695, 344}, {729, 364}, {772, 358}, {791, 368}, {806, 389}};
constexpr Vec2 kMiddlePath[]{{502, 434}, {530, 427}, {561, 421}, {615, 402},
                             {657, 416}, {711, 418}, {738, 432}, {759, 433}};
constexpr Vec2 kBackPath[]{{501, 456}, {540, 462}, {569, 463}, {599, 478}, {631, 484},
                           {659, 468}, {702, 469}, {726, 458}, {759, 450}};

struct Line {
    std::span<const Vec2> bottlePath;
    double fadesIn;
};
constexpr Numbered<Line, 3> kLines{{{{kFrontPath, 3}, {kMiddlePath, 3}, {kBackPath, 4}}}};

/// The nozzle squeezes this far above the finger that holds the bottle.
constexpr Vec2 kNozzle{0, 100};

Action travel(std::span<const Vec2> path) {
    std::vector<Action> legs{place(path.front())};
    for (const Vec2 point : path.subspan(1)) legs.push_back(moveTo(0.5, point));
    return sequence(legs);
}

/// Where the hand ends: with the finger where the nozzle meets the spot that blinks. A slide that only
/// passed over the spot on its way would squeeze only for a finger that went the same way.
Vec2 hintEndOver(const Node* guide) {
    return guide->position() - kNozzle - kHintFingertip;
}

}  // namespace

void Spanish_Paella::bringKetchup() {
    bringTool({.step = &cookStep,
               .waiting = AwaitKetchup,
               .resting = ketchupBottle,
               .twin = heldKetchup,
               .home = kBottle,
               .hint = {kTrayToPan.from, hintEndOver(ketchupGuides[kLines.size()])},
               .whenPutBack = beckon(1),
               .loop = "sauce_pour.mp3",
               .onPickUp =
                   [this] {
                       if (ketchupLine == kLines.size())
                           ketchupGuides[ketchupLine]->run(forever(show(), scaleTo(0.5, 1.1), scaleTo(0.5, 0.8)));
                   },
               .isDoneAt = [this](Vec2 touch) { return probeReaches(ketchupGuides[ketchupLine], touch + kNozzle); },
               .onDone = [this] { squeezeKetchup(); }},
              sequence(enterFromRight(kBottle), bounce()));
}

void Spanish_Paella::squeezeKetchup() {
    const Line& line = kLines[ketchupLine];
    ketchupGuides[ketchupLine]->stopActions();
    ketchupSpreads[ketchupLine]->run(fadeTo(line.fadesIn, 255));
    after(0.7, [this] { loopSound.resume(); });
    heldKetchup->setRotation(0);
    heldKetchup->run(forever(scaleTo(0.8, 1.2), scaleTo(0.8, 1)));
    heldKetchup->run(travel(line.bottlePath), rotateTo(0.5, 130), moveTo(0.5, kBottle),
                     [this] { finishKetchupLine(); });
    if (ketchupLine > 1) return;

    sinkIntoPan(ketchupSpreads.items, 3.7);
    cheerAfter(6);
    sendAway(Group::KetchupLeaves, 7);
}

void Spanish_Paella::finishKetchupLine() {
    loopSound.stop();
    randomSound();
    dismiss(heldKetchup);
    ketchupBottle->setVisible(true);
    ketchupGuides[ketchupLine]->setVisible(false);
    if (--ketchupLine == 0) return;

    Sprite* next = ketchupGuides[ketchupLine];
    next->run(forever(show(), fadeTo(0.7, 210), fadeTo(0.7, 150)));
    tool.hint.to = hintEndOver(next);
    cookStep = AwaitKetchup;
}

}  // namespace zembrolia
