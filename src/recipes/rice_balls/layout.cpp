// Nodes of equal z are drawn in the order in which they are built here.

#include "recipes/rice_balls/rice_balls.h"

namespace zembrolia {

void Recipe3::buildMeats() {
    sprite("bg_morvi.png", {.at = kScreenCentre});
    servingPlate = sprite("meantthumb_1.png", {.at = {496, 271}, .scale = 0.9, .hidden = true});
    sidePanel = sprite("Side_Panal.png", {.at = {944, 363}, .scale = 0});
    meatBoard = sprite("Chopping_Board2.png", {.at = parkedLeft(kMeatBoard)});
    choppingBoard = sprite("Chopping-Board_morvi.png", {.at = parked(kChoppingBoard)});

    constexpr Numbered<Vec2, kMeats> kIcons{{{{944, 534}, {943, 450}, {943, 370}, {944, 289}, {945, 203}}}};
    for (int i = 1; i <= kMeats; ++i) {
        meatIcons[i] = sprite(numbered("meat_morvi_{}.png", i), {.at = kIcons[i], .scale = 0});
    }
    // The tags hang 12 below the icons of meats 3, 4 and 5: icon 3 is at y 370 and its tag at 358.
    coins->addPriceTag({948, 358}, "30");
    coins->addPriceTag({949, 277}, "40");
    coins->addPriceTag({950, 191}, "50");
    // A piece starts hidden on its icon's spot. Being built after the icons, it is drawn over them
    // while it is dragged.
    for (int i = 1; i <= kMeats; ++i) {
        meatPieces[i] = sprite(numbered("meatUse_morvi_{}.png", i), {.at = kIcons[i], .scale = 0.7, .hidden = true});
    }
    // Must come after the pieces, so that the picture it takes in landMeat covers those already
    // lying there.
    meatBoardCover = sprite("Chopping-Board_morvi.png", {.at = kMeatOnBoard, .hidden = true});
}

void Recipe3::buildChopping() {
    sliceDish = sprite("emty_dish_morvi.png", {.at = parkedLeft(kSliceDish)});
    for (int i = 1; i <= kBalls; ++i) dishSlices[i] = sprite("slice_1.png", {.at = kDishSlices[i], .hidden = true});
    constexpr Places kCuts{{{{579, 266}, {642, 264}, {685, 263}, {712, 269}}}};
    for (int i = 1; i <= kBalls; ++i) {
        cutSlices[i] = sprite("slice_cut_slice_cut_1.png", {.at = kCuts[i], .hidden = true});
    }
    // The z of 100 keeps the knife above nodes of lower z that are built later, such as the bowl.
    knife = sprite("knifes.png", {.at = parkedBelow(kKnife), .z = 100});
}

void Recipe3::buildRice() {
    bowlShadow = sprite("shadow_morvi.png", {.at = parked(kBowlShadow), .scale = 0.9});
    riceBowl = sprite("1_bowl_morvi.png", {.at = parked(kRiceBowl), .scale = 0.9});
    for (int i = 1; i <= kBalls; ++i) {
        shapedBalls[i] = sprite("rise_ball.png", {.at = kShapedBalls[i], .scale = 0.9, .hidden = true});
    }
    shapingHand = sprite("hand_morvi.png", {.at = kShapingHand - Vec2{0, 2000}});
    // The anchor is the point that setPosition places, so a dragged spoon hangs from the finger
    // near its upper right end.
    spoon = sprite("spoon2_morrvi.png", {.at = parked(kSpoon), .scale = 0.9, .anchor = {0.8, 0.8}});
    riceLump = sprite("rise_animation_11_morvi.png", {.at = {917, 245}, .scale = 1.1, .hidden = true});
    ballDish = sprite("emty_dish_morvi.png", {.at = parked(kBallDishWaits)});
    for (int i = 1; i <= kBalls; ++i) {
        // A shadow lies 10 below its ball's place: for ball 1 that is y 339, with x at -1784 until
        // it comes in.
        ballShadows[i] = sprite("rise_shadow.png", {.at = parkedLeft(kBallsOnBoard[i]) - Vec2{0, 10}});
    }
    for (Sprite*& ball : riceBalls) ball = sprite("rise_ball.png", {.at = {281, 254}, .scale = 0.9, .hidden = true});
    upperHand = sprite("hand2_morvi.png", {.at = {413, 114 - 2000}, .rotation = -30});

    // These two are only areas for dragSpoon to test the spoon against. They are built hidden, and
    // the scale sets how large the target is.
    handHitBox = sprite("CloseNormal.png", {.at = {342, 238}, .scale = 3, .hidden = true});
    bowlHitBox = sprite("CloseNormal.png", {.at = {806, 221}, .scale = {5, 1}, .hidden = true});
}

void Recipe3::buildSlicesAndTorch() {
    for (int i = 1; i <= kBalls; ++i) rawSlices[i] = sprite("slice_1.png", {.at = parked(kRawSlices[i])});
    for (int i = 1; i <= kBalls; ++i) {
        ballSlices[i] = sprite("1_coock_on_rise.png", {.at = kSlicesOnBalls[i], .hidden = true});
        // Lies on its slice but starts at opacity 0 instead of hidden, so raising the opacity
        // alone brings it out.
        searOverlays[i] = sprite("1_coock_on_rise.png", {.at = kSlicesOnBalls[i], .opacity = 0});
    }
    torch = sprite("fire_morvi.png", {.at = parked(kTorch)});
    litTorch = sprite("fire_use_morvi.png", {.at = kTorch, .hidden = true});
    // Hung on the lit torch, so its place is relative to that sprite and it moves along with it.
    torchFlame = litTorch->particles("Fire_Cylyder.plist", {.at = {13, 170}, .z = 15, .rotation = -40, .hidden = true});
    touchFollower = sprite("CloseNormal.png", {.at = {656, 503}, .hidden = true});
}

void Recipe3::buildPlatePanel() {
    // The thumbs must exist before the panel that takes them, and buildMeats must have made
    // sidePanel before its pointer is handed over below.
    plateThumbs.emplace(*this, "Plate_Key3");
    pageUpButton = sprite("Button_up.png", {.at = {945, 639}, .z = 1, .scale = 0, .hidden = true});
    pageDownButton = sprite("Button_down.png", {.at = {945, 85}, .z = 1, .scale = 0, .hidden = true});
    // Waits far to the right until touchMeatIcons moves it into view.
    doneButton = sprite("done_btn.png", {.at = {1953, 90}, .z = 1, .scale = 0, .hidden = true});
    plateOverlay = sprite("meantdish_1Up.png", {.at = {492, 268}, .z = 1000, .hidden = true});
    platePanel.emplace(PanelNodes{sidePanel, pageUpButton, pageDownButton, doneButton}, *plateThumbs,
                       PanelStyle{.firstPageScale = 0.9, .thumbsLeaveIn = 0.1});
}

void Recipe3::buildGuides() {
    progressBack = sprite("progress_back.png", {.at = {511, 581}, .z = 10, .hidden = true});
    progressBar = progressBack->progressBar("progress_up.png", {.at = {-1, 65}, .z = 10, .anchor = {0, 1}});
    hintHand = sprite("hand_poiner.png", {.at = {247, 453}, .z = 50, .hidden = true});
    // A global z above 0 draws it over nodes that have none, so even plateOverlay with its z of
    // 1000 goes white.
    whiteFlash = sprite("White_Screen.png", {.at = kScreenCentre, .globalZ = 3, .hidden = true});
}

}  // namespace zembrolia
