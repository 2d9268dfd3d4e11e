// Nodes of equal z are drawn in the order in which they are built here.

#include "recipes/maki/maki.h"

namespace zembrolia {

// Nodes that travel start at a parked place, from which toolIN slides them in, while nodes that
// take another's place start hidden on the spot where they will appear. Moving a starting place
// therefore also changes where a slide or a hop begins.
void Recipe2::buildCookingNodes() {
    sprite("bg_morvi.png", {.at = kScreenCentre});
    choppingBoard = sprite("Chopping_Board2.png", {.at = kBoard - Vec2{2000, 0}});
    noriBox = sprite("box_morvi.png", {.at = parked(kNoriBox)});
    noriSheet = sprite("nori_sheet_morvi.png", {.at = parked({844, 239})});
    noriBoxLid = sprite("box_up_morvi.png", {.at = parked(kNoriBoxLid)});
    pieceDish = sprite("emty_dish_morvi.png", {.at = parked(kPieceDish)});
    rollDish = sprite("emty_dish_morvi.png", {.at = parked(kRollDish)});

    // Numbered lists count from 1, so kPieceX[1] is 117. The pieces lie hidden over the sheet, and
    // flyToDish shows each of them there just before it takes off.
    constexpr Numbered<double, kRolls> kPieceX{117, 232, 346, 460};
    for (int i = 1; i <= kRolls; ++i) {
        noriPieces[i] = sprite(numbered("part_{}_morvi.png", i), {.at = {kPieceX[i], 264}, .z = 100, .hidden = true});
    }
    cutFrames = {sprite("scissor_use_1_s.png", {.at = {210, 607}, .anchor = {0.3, 1}, .hidden = true}),
                 sprite("scissor1_use2.png", {.at = {213, 607}, .anchor = {0.3, 1}, .hidden = true}),
                 sprite("scissor1_use3.png", {.at = {210, 607}, .anchor = {0.3, 1}, .hidden = true})};
    // The z of 1000 keeps the scissors above the pieces at 100 while they cut. They rest turned by
    // 90 degrees, and takeScissors sets them upright.
    scissors = sprite("scissor_use_2.png", {.at = parked(kScissors), .z = 1000, .anchor = {0.3, 1}, .rotation = 90});
    // The lines stand about midway between neighbouring pieces: for the pieces at 117 and 232 the
    // middle is 174.5, and the first line is at 175.
    cutLines = {sprite("line.png", {.at = {175, 263}, .hidden = true}),
                sprite("line.png", {.at = {288, 265}, .hidden = true}),
                sprite("line.png", {.at = {403, 264}, .hidden = true})};

    // The shadow must be built before the bowl, or at equal z it would be drawn over it.
    bowlShadow = sprite("shadow_morvi.png", {.at = parked(kBowlShadow), .scale = 0.9});
    riceBowl = sprite("1_bowl_morvi.png", {.at = parked(kRiceBowl), .scale = 0.9});
    workHand = sprite("hand_morvi.png", {.at = kWorkHandParked});
    riceSpoon = sprite("spoon2_morrvi.png", {.at = parked(kSpoon), .scale = 0.9, .anchor = {0.8, 0.8}});
    rollingSheet = sprite("part_1_morvi.png", {.at = kRollingSheetParked, .rotation = 90});
    secondHand = sprite("hand2_morvi.png", {.at = kSecondHandParked, .rotation = -30});
    spoonRice = sprite("rise_animation_11_morvi.png", {.at = {847, 245}, .scale = 1.1, .hidden = true});
    // All the rolls start on one spot because they are made one at a time; startRoll shows the one
    // that rollIndex names.
    for (Sprite*& roll : rolls) roll = sprite("sushi_animation_1.png", {.at = {383, 258}, .hidden = true});

    // Stays hidden and serves as an area: dragSpoon scoops rice as soon as touchFollower overlaps
    // it.
    bowlHitBox = sprite("CloseNormal.png", {.at = {806, 221}, .scale = {7, 1}, .hidden = true});
    touchFollower = sprite("CloseNormal.png", {.at = {656, 503}, .hidden = true});
}

void Recipe2::buildToppings() {
    // Thumbs 6 to 8 lie almost exactly where 1 to 3 do, for example at y 538 and 536, so the two
    // groups can't be visible together without covering each other.
    constexpr Numbered<Vec2, kToppings> kThumbs{
        {{{950, 536}, {950, 454}, {951, 362}, {949, 277}, {949, 188}, {950, 538}, {952, 450}, {952, 361}}}};
    for (int i = 1; i <= kToppings; ++i) {
        toppingThumbs[i] =
            sprite(numbered("item_thumb0{}.png", i), {.at = kThumbs[i], .z = 3, .scale = 0.8, .hidden = true});
        // Toppings 1 and 2 carry no price. From the third on the price is ten times the number, so
        // topping 3 shows 30 and topping 8 shows 80.
        if (i >= 3) coins->addPriceTag(kThumbs[i] - Vec2{0, 12}, std::to_string(10 * i));
    }

    constexpr Numbered<Vec2, kRolls> kHitBoxes{{{{450, 431}, {644, 425}, {439, 253}, {654, 254}}}};
    for (int i = 1; i <= kRolls; ++i) {
        toppingCopies[i] =
            sprite(numbered("item_use_0{}.png", i), {.at = toppingSpots[i], .z = 3, .scale = 0.8, .hidden = true});
        toppingHitBoxes[i] = sprite("CloseNormal.png", {.at = kHitBoxes[i], .scale = 1.5, .hidden = true});
    }
}

void Recipe2::buildPanelAndPlates() {
    // The two halves of a plate that this dish never serves on.
    sprite("frnt.png", {.at = {483, 340}, .z = 11, .hidden = true});
    sprite("back_morvi.png", {.at = {484, 333}, .z = 10, .hidden = true});
    servingPlate = sprite("decoration_1_morvi.png", {.at = {496, 271}, .hidden = true});
    plateCover = sprite("dish_use99.png", {.at = {500, 270}, .z = 100, .hidden = true});

    sidePanel = sprite("Side_Panal.png", {.at = kToppingPanel, .z = 1, .scale = 0});
    plateThumbs.emplace(*this, "Plate_Key");
    pageUpButton = sprite("Button_up.png", {.at = kToppingPageUp, .z = 1, .scale = 0, .hidden = true});
    pageDownButton = sprite("Button_down.png", {.at = kToppingPageDown, .z = 1, .scale = 0, .hidden = true});
    doneButton = sprite("done_btn.png", {.at = {1953, 90}, .z = 1, .scale = 0, .hidden = true});
    toppingDoneButton = sprite("done_btn.png", {.at = {1953, 90}, .z = 1, .scale = 0, .hidden = true});
    // The panel is handed the node pointers and the thumbs as they are now, so the sprites above
    // and plateThumbs must exist before this call.
    platePanel.emplace(
        PanelNodes{sidePanel, pageUpButton, pageDownButton, doneButton}, *plateThumbs,
        PanelStyle{
            .firstPageScale = 0.9, .secondPageScale = 0.9, .pageUpComesFrom = kToppingPageUp, .pageDownTakes = 0.7});
}

void Recipe2::buildGuides() {
    arrowLeft = sprite("arrow_left.png", {.at = kArrowLeft, .hidden = true});
    arrowRight = sprite("arrow_right.png", {.at = kArrowRight, .hidden = true});
    pointerHand = sprite("hand_poiner.png", {.at = {279, 391}, .z = 50, .rotation = -120, .hidden = true});
    hintHand = sprite("hand_poiner.png", {.at = {247, 453}, .z = 50, .hidden = true});
    whiteFlash = sprite("White_Screen.png", {.at = kScreenCentre, .globalZ = 3, .hidden = true});
}

}  // namespace zembrolia
