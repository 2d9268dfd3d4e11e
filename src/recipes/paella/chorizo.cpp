// Eight taps turn the sausage into eight slices.

#include "recipes/paella/paella.h"

namespace zembrolia {

using namespace paella;

namespace {

// Cuts the sausage with one tap per slice, then clears the board and plate away for the stove.
// chorizoStep counts two steps per slice, one waiting for a tap and one while the knife works. The
// board slice flies to the place of the plate slice with the same number, which then appears in
// its stead.
constexpr Numbered<double, 8> kKnifeX{505, 539, 580, 620, 658, 700, 740, 820};
constexpr double kKnifeY = 104;

}  // namespace

void Spanish_Paella::bringSausage() {
    chorizoStep = FirstSlice;
    audio::play("tool_comes in-1.mp3");
    chopBoard->run(enterFromRight(kBoard));
    chorizoSausage->run(enterFromRight(kOnBoard));
    chorizoShadow->run(enterFromRight(kSausageShadow));
    raiseKnife({kKnifeX[1], kKnifeY}, 1.5);
    smallPlate->run(wait(1.5), enterFromLeft(kSmallPlate), bounce());
    pointAt({582, 40}, 1.9);
}

void Spanish_Paella::sliceSausage() {
    // Step FirstSlice + 4 gives cut 3. The increment below makes the offset odd while the knife
    // works, and the sausage's callback makes it even again for cut 4.
    const int cut = (chorizoStep - FirstSlice) / 2 + 1;
    ++chorizoStep;
    chop({kKnifeX[cut], kKnifeY}, {kKnifeX[cut], 122});
    audio::play("cutfood_Velka.mp3");
    cutThrough(0.6);
    chorizoBoardSlices[cut]->run(wait(0.6), show(), toss(0.5, chorizoPlateSlices[cut]->position()), hide());
    chorizoPlateSlices[cut]->after(1.1, show());
    chorizoShadow->after(0.7, hide());

    if (cut < kKnifeX.size()) {
        chorizoSausage->run(wait(0.6), becomes(numbered("Velka_Chorizo_sausage_frame_{}.png", cut + 1)),
                            [this] { ++chorizoStep; });
        moveKnifeOn({kKnifeX[cut + 1], kKnifeY});
        return;
    }
    chorizoSausage->after(0.6, hide());
    cheerAfter(1.2, kBoardBurst);
    sendAway(Group::SausageLeaves, 2);
}

void Spanish_Paella::removeSausage() {
    clearBoard();
    setAllVisible(chorizoPlateSlices, false);
    chorizoOnPlate->run(show(), bounce(), exitLeft(kOnSmallPlate));
    smallPlate->run(bounce(), exitLeft(kSmallPlate));
    flashAfter(0.4);
    bring(Group::Stove, 1.5);
}

}  // namespace zembrolia
