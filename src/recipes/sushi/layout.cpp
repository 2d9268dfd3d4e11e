// Nodes of equal z are drawn in the order in which they are built here.

#include "recipes/sushi/sushi.h"

namespace zembrolia {

void sushi::buildSeasoning() {
    sprite("bg_morvi.png", {.at = kScreenCentre});
    bowlShadow = sprite("shadow_morvi.png", {.at = parked(kBowlShadow)});
    mixingBowl = sprite("1_bowl_morvi.png", {.at = parked(kMixingBowl)});
    // Scale 0 keeps it out of sight without hiding it.
    vinegarInBowl = sprite("in_morvi_vine.png", {.at = {430, 227}, .scale = 0});
    sugar = sprite("sugar.png", {.at = parked(kSugar)});
    // The anchor lies near the right edge, so the bottle is placed and turned about that point and
    // not its middle.
    vinegarBottle = sprite("vinegar_morvi.png", {.at = parked(kBottle), .anchor = {0.9, 0.5}});
    openCap = sprite("cap_open.png", {.at = {855, 394}, .hidden = true});
    spoonShadow = sprite("spoonshadow.png", {.at = parked(kMixingSpoon)});
    mixingSpoon = sprite("spoon_morvi.png", {.at = parked(kMixingSpoon)});
    // Stands in for mixingSpoon while it stirs. stirRice and releaseMixingSpoon swap the two,
    // showing one as they hide the other.
    spoonInUse = sprite("spoon_use_morvi.png", {.at = kMixingSpoon, .hidden = true});

    // Serves for its area and not its picture. dragSpoon later moves it along with the spoon to
    // find the spot underneath.
    bowlHitBox = sprite("CloseNormal.png", {.at = {428, 227}, .scale = 1.5, .hidden = true});
    capHitBox = sprite("cap_hit_box.png", {.at = {829, 355}, .scale = 3, .hidden = true});
}

void sushi::buildNoriAndRice() {
    matShadow = sprite("shadow_wood.png", {.at = parked(kMat)});
    bambooMat = sprite("woodmet_morvi.png", {.at = parked(kMat)});
    noriBox = sprite("box_morvi.png", {.at = parked(kNoriBox)});
    // Built between the box and its lid, so it is drawn over the one and under the other.
    noriSheet = sprite("nori_sheet_morvi.png", {.at = parked({844, 239})});
    noriBoxLid = sprite("box_up_morvi.png", {.at = parked(kNoriBoxLid)});
    riceBowlShadow = sprite("bowl_shadows_morvi.png", {.at = parked(kRiceBowlShadow)});
    riceBowl = sprite("bowl2_morvi.png", {.at = parked(kRiceBowl)});

    // The numbering has to match kSpreads, which holds the movements for the same spots: 1 and 2
    // on the left, 3 and 4 on the right.
    constexpr Numbered<Vec2, kRiceSpots> kSpots{{{{194, 319}, {194, 142}, {418, 318}, {419, 142}}}};
    for (int i = 1; i <= kRiceSpots; ++i) riceSpots[i] = sprite("part_morvi.png", {.at = kSpots[i], .hidden = true});
    // With this anchor a touch holds the spoon near one corner of its picture, and kSpoonTip is
    // measured from that point.
    riceSpoon = sprite("spoon2_morrvi.png", {.at = parked(kRiceSpoon), .scale = 0.9, .anchor = {0.8, 0.8}});
    // Holds the spread rice and, from buildFillings, the dish, the pieces and some guides, so this
    // method has to run before that one.
    rollLayer = layer();
    // A reference to the pointer, as a plain copy would leave the array unfilled.
    for (Sprite*& rice : spreadRice) rice = rollLayer->sprite("rise_animation_11_morvi.png", {.hidden = true});
    spoonRice = sprite("rise_animation_11_morvi.png", {.at = kRiceBowl, .scale = 0.9, .opacity = 180, .hidden = true});
}

void sushi::buildFillings() {
    // The right-hand guide is passed and stored first, the left-hand one second.
    const auto build = [this](Filling& filling, const std::string& image, Node* guideParent, Vec2 right, Vec2 left) {
        filling.guides = {guideParent->sprite(image, {.at = right, .hidden = true}),
                          guideParent->sprite(image, {.at = left, .hidden = true})};
        for (int i = 1; i <= kPiecesPerFilling; ++i) {
            filling.pieces[i] = rollLayer->sprite(image, {.at = parked(kPiecesOnDish[i]), .rotation = kPieceAngles[i]});
        }
    };
    // Comes before the pieces, which are then drawn lying on it.
    pieceDish = rollLayer->sprite("emty_dish_morvi.png", {.at = parked(kPieceDish)});
    build(carrot, "carrot_use_morvi.png", rollLayer, {420, 101}, {205, 103});
    build(cucumber, "cucumber_use_morvi.png", this, {420, 163}, {205, 167});
    build(fish, "sushi_fish_meat-use_morvi.png", rollLayer, {420, 228}, {206, 229});
}

void sushi::buildRollAndKnife() {
    rollFrame = sprite("animation_1_morvi.png", {.at = {297, 221}, .hidden = true});
    arrowUp = sprite("arrow_up_morvi.png", {.at = {540, 185}, .hidden = true});
    arrowDown = sprite("arrow_down_morvi.png", {.at = {542, 293}, .hidden = true});
    choppingBoard = sprite("Chopping-Board_morvi.png", {.at = parked(kBoard)});
    sushiDish = sprite("emty_dish_morvi.png", {.at = kSushiDish + kFarLeft});
    cutFrame = sprite("cut_1_morvi.png", {.at = {532, 275}, .hidden = true});
    // Waits 1000 below its place.
    knife = sprite("knifes.png", {.at = kKnife - Vec2{0, 1000}});
    for (int i = 1; i <= kSlices; ++i) {
        // Already where the slices will land, so flyToDish merely has to show a piece when its
        // flight ends.
        sushiPieces[i] = sprite("sushi_cut_morvi.png", {.at = kSlicesOnDish[i], .hidden = true});
    }
    // The slices start from one common point on the roll and leap from there to their own places.
    for (Sprite*& slice : rollSlices) slice = sprite("roll.png", {.at = {554, 271}, .hidden = true});
}

void sushi::buildPanelAndPlates() {
    // Shared by the served plate and the preview. The preview has the higher z and covers the
    // other until servePlate shrinks it to nothing.
    constexpr Vec2 kPlate{496, 271};
    plateThumbs.emplace(*this, "Plate_Key2");
    servingPlate = sprite("decoration_1_morvi.png", {.at = kPlate, .hidden = true});
    sidePanel = sprite("Side_Panal.png", {.at = {900, 368}, .z = 1, .scale = 0});
    pageUpButton = sprite("Button_up.png", {.at = {900, 665}, .z = 1, .scale = 0, .hidden = true});
    pageDownButton = sprite("Button_down.png", {.at = {900, 65}, .z = 1, .scale = 0, .hidden = true});
    doneButton = sprite("done_btn.png", {.at = {1953, 90}, .z = 1, .scale = 0, .hidden = true});
    platePreview = sprite("decoration_9_morvi.png", {.at = kPlate, .z = 1, .scale = 0});
    // Goes last, as it takes the four nodes and the thumbnails built above. It is handed
    // plateThumbs itself, so that has to be filled first.
    platePanel.emplace(PanelNodes{sidePanel, pageUpButton, pageDownButton, doneButton}, *plateThumbs);
}

void sushi::buildGuides() {
    progressBack = sprite("progress_back.png", {.at = {511, 581}, .z = 10, .hidden = true});
    // A child of progressBack, so its position counts from there, and showing or hiding
    // progressBack does the same to the bar.
    progressBar = progressBack->progressBar("progress_up.png", {.at = {-1, 65}, .z = 10, .anchor = {0, 1}});
    // The global z lifts the flash over nodes that have a higher local z, such as the hands at 50.
    whiteFlash = sprite("White_Screen.png", {.at = kScreenCentre, .globalZ = 1, .hidden = true});
    hintHand = sprite("hand_poiner.png", {.at = {247, 453}, .z = 50, .hidden = true});
    pointerHand = sprite("hand_poiner.png", {.at = {837, 492}, .z = 50, .rotation = -120, .hidden = true});
}

}  // namespace zembrolia
