// Nodes of equal z are drawn in the order in which they are built here.

#include "recipes/dolma/dolma.h"

namespace zembrolia {
namespace {

// clang-format off
constexpr Numbered<Vec2, 10> kTomatoStages{{{
    {548, 330}, {588, 328}, {550, 328}, {649, 333}, {443, 328}, {546, 286}, {546, 322}, {547, 327},
    {547, 408}, {542, 252}}}};
// Stage 1 uses picture 2, because picture 1 is the whole onion. The nine stages therefore run from
// Onion_Use2 to Onion_Use10.
constexpr Numbered<Vec2, 9> kOnionStages{{{
    {621, 322}, {412, 318}, {581, 324}, {696, 324}, {534, 327}, {534, 273}, {533, 320}, {585, 222},
    {536, 427}}}};
constexpr Numbered<Vec2, 6> kLeekSlices{{{
    {381, 324}, {443, 325}, {503, 325}, {570, 343}, {613, 343}, {642, 340}}}};
// Where the pieces lie before they fall. The lowest is at y 434 and the highest landing point in
// the pan at y 390, so each piece moves downwards.
constexpr Numbered<Vec2, 15> kOnionInBowl{{{
    {599, 459}, {676, 505}, {660, 450}, {736, 513}, {630, 520}, {700, 481}, {635, 468}, {570, 453},
    {594, 493}, {683, 526}, {718, 524}, {641, 494}, {672, 450}, {622, 434}, {638, 525}}}};
constexpr Numbered<Vec2, 15> kTomatoInBowl{{{
    {579, 451}, {612, 439}, {678, 508}, {685, 468}, {612, 504}, {593, 477}, {651, 447}, {638, 483},
    {727, 501}, {651, 514}, {661, 483}, {618, 468}, {667, 451}, {691, 487}, {720, 474}}}};
// The order matters only as a pairing with leekPanPoints: piece 1 goes from {577, 440} here to
// {579, 260} there. Reordering one table alone changes the paths of the pieces.
constexpr Numbered<Vec2, 15> kLeekInBowl{{{
    {577, 440}, {630, 505}, {648, 450}, {712, 480}, {687, 514}, {586, 463}, {609, 435}, {634, 481},
    {682, 463}, {665, 500}, {700, 498}, {601, 482}, {625, 454}, {668, 480}, {656, 513}}}};
// clang-format on

/// One sprite for each place. If `images` has a "{}", they are numbered from `first`.
template <int Count>
void buildEach(Node& layer, Numbered<Sprite*, Count>& sprites, std::string_view images,
               const std::type_identity_t<Numbered<Vec2, Count>>& places, Placement placement, int first = 1) {
    // Kept apart because the loop overwrites `placement.at`. Here `at` is a shift for the whole
    // table and not a place, and it is zero when the caller leaves it out.
    const Vec2 offset = placement.at;
    for (int i = 1; i <= Count; ++i) {
        placement.at = places[i] + offset;
        // With `first` at 2, sprite 1 gets picture 2 and sprite 9 gets picture 10. Without a "{}"
        // in the name, the sprites share one picture.
        sprites[i] = layer.sprite(numbered(images, first + i - 1), placement);
    }
}

}  // namespace

// Builds the board first, so that food of the same z lies on top of it. The foods and knives start
// off to the left of their places, and the cut stages wait hidden where they will appear.
void DolmaRecipe::buildChopping() {
    choppingBoard = sprite("Chopping-board_Dolma.png", {.at = {449, 300}});
    tomato = sprite("Tomato_Use_Dolma.png", {.at = offLeft(kTomato)});
    // Stays hidden and serves only for its bounds: dragKnife moves it to the blade and tests it
    // against the cut line.
    touchFollower = sprite("CloseNormal.png", {.hidden = true});
    boardHitBox = sprite("CloseNormal.png", {.at = {548, 333}, .hidden = true});
    machineHitBox = sprite("CloseNormal.png", {.at = {560, 570}, .hidden = true});
    // Nine times as wide as the picture and half as high, which makes a low strip across the pan.
    panHitBox = sprite("CloseNormal.png", {.at = {502, 459}, .scale = {9, 0.5}, .hidden = true});
    rollerHitBox = sprite("CloseNormal.png", {.at = kFillingOnLeaf, .scale = 2.5, .hidden = true});

    // The second line lies {6, -72} from the first. The hand for dicing adds that after one cut,
    // so its end moves from {605, 315} to {611, 243}.
    buildEach(*this, horizontalCutLines, "Indicator_Horizontal_Dolma.png", {{{{531, 364}, {537, 292}}}},
              {.z = 1, .hidden = true});
    // Same z as the knives but built before them, so the knives pass over the lines. Moving the
    // second line also moves the slicing hint, now {88, 0} further on.
    buildEach(*this, verticalCutLines, "Inducator_Vertical_Dolma.png", {{{{506, 332}, {594, 332}}}},
              {.z = 5, .hidden = true});
    // Half size and turned by -90, just as layDown leaves this knife by default. takeKnife undoes
    // both.
    knifeOne = sprite("Knife_use1_Dolma.png", {.at = offLeft(kKnife), .z = 5, .scale = 0.5, .rotation = -90});
    knifeTwo = sprite("Knife_use2_Dolma.png", {.at = offLeft(kKnife), .z = 5, .scale = 0.5});

    buildEach(*this, tomatoCutStages, "Tomato_Use{}_Dolma.png", kTomatoStages, {.hidden = true});
    // At z 10 it covers the board, food and knives, while the bursts of particleTouch at z 15 stay
    // above it. It is clear and not hidden, so a change of opacity is enough to show it.
    whiteFlash = sprite("White_Screen.png", {.at = kScreenCentre, .z = 10, .opacity = 0});
    onion = sprite("Onion_Use1_Dolma.png", {.at = offLeft(kOnion), .scale = 0.6, .hidden = true});
    buildEach(*this, onionCutStages, "Onion_Use{}_Dolma.png", kOnionStages, {.hidden = true}, 2);
    leek = sprite("Leek_Dolma.png", {.at = offLeft(kLeek), .scale = 0.7});
    buildEach(*this, leekSlices, "Leek_Slice{}_Dolma.png", kLeekSlices, {.hidden = true});
    meat = sprite("Meat_Dolma.png", {.at = offLeft(kMeat), .scale = 0.6});
    // The three middles fall to the left of, between and to the right of the vertical lines at x
    // 506 and 594.
    buildEach(*this, meatCuts, "MeatUSe_{}_Dolma.png", {{{{397, 325}, {545, 349}, {706, 354}}}}, {.hidden = true});
}

void DolmaRecipe::buildMincerAndLemon() {
    piecesPlate = sprite("plate_Dolma.png", {.at = offLeft(kMincePlate)});
    mincedMeat = sprite("Meat_Crushed_Dolma.png", {.at = {339, 291}, .scale = {1, 0.9}, .hidden = true});
    mincedMeatPlate = sprite("Meat_Plate_Dolma.png", {.at = {182, 222}, .hidden = true});
    meatMachine = sprite("Meat_Machine_Dolma.png", {.at = {481, 363}, .hidden = true});
    machineButton = sprite("Meat_Machine_Button1_Dolma.png", {.at = {532, 278}, .hidden = true});
    meatPiecesThumb = sprite("MeatPicesBowl_Thumb_Dolma.png", {.at = offRight(kMeatBowl)});
    meatPiecesHeld = sprite("MeatPicesBowl_Use_Dolma.png", {.hidden = true});
    // One empty bowl serves onion, tomato and leek. tipOut puts it in place of the full bowl each
    // time, so it needs no position here.
    greenBowl = sprite("green_empty.png", {.z = 2, .hidden = true});
    meatPiecesFalling = sprite("MeatPices_Use_Dolma.png", {.at = {576, 577}, .hidden = true});
    // Shares the machine's position but is built after the falling pieces, so they drop behind
    // this front and before the back. Building it earlier would put the pieces in front of the
    // machine.
    meatMachineFront = sprite("Machinefront1.png", {.at = {481, 363}, .hidden = true});
    machineButtonPressed = sprite("Meat_Machine_Button2_Dolma.png", {.at = {532, 278}, .hidden = true});

    lemonSqueezer = sprite("Lemon_Squeezer_Dolma.png", {.at = {514, 300}, .z = 1, .hidden = true});
    squeezerPress = sprite("Squeezer.png", {.z = 1, .hidden = true});
    buildEach(*this, lemonDrops, "Drop.png", {{{{420, 398}, {605, 395}, {530, 394}}}}, {.z = 2, .hidden = true});
    lemonThumb = sprite("Lemon_Thumb_Dolma.png", {.at = offRight(kLemon)});
    lemonHeld = sprite("Lemon_Use_Dolma.png", {.z = 2, .hidden = true});
}

// Lays the pan's contents in layers from the bottom up: oil, its shine and bubbles, then the
// vegetables and the rice. They share z 0, so moving a line here changes what covers what.
void DolmaRecipe::buildFrying() {
    stove = sprite("Stove_Dolma.png", {.at = {513, 244}, .hidden = true});
    pan = sprite("Pan_Dolma.png", {.at = {505, 321}, .hidden = true});
    stoveKnobOff = sprite("Stove_Off.png", {.at = {726, 48}, .hidden = true});
    stoveKnobOn = sprite("Stove_On.png", {.at = {726, 48}, .hidden = true});
    // Needs its z of 2 to rise over the food, which is built later at z 0.
    steamParticle =
        particles("DRWSteamPar_dolma.plist", {.at = {512, 318}, .z = 2, .scale = {2.5, 0.7}, .hidden = true});

    oilThumb = sprite("Oil_Thumb_Dolma.png", {.at = offRight(kOil)});
    // Scale 0 makes it invisible without hiding it, and pourOil only has to scale it up to 1.
    oilSpread = sprite("Oil_Spread_Dolma.png", {.at = kPanMiddle, .scale = 0});
    oilShine = sprite("Oil_Frame1_Dolma.png", {.at = kPanMiddle, .opacity = 0});
    buildEach(*this, oilBubbles, "Oil_Bubble_Dolma.png", {{{{380, 343}, {497, 351}, {643, 301}}}}, {.opacity = 0});
    buildEach(*this, oilSmallBubbles, "Oil_Bubble_Dolma.png", {{{{588, 370}, {505, 266}, {442, 309}}}},
              {.scale = 0.6, .opacity = 0});
    oilParticle = particles("oil__dolma.plist", {.at = {554, 448}, .scale = {1, 0.7}, .hidden = true});

    onionBowlThumb = sprite("OnionBowl_Thumb_Dolma.png", {.at = offRight(kBowl), .z = 2});
    // The raw and fried pictures of a vegetable must keep a common place, since fryVegetables
    // swaps them on the spot and tipOut takes the hopping point from the raw one.
    panOnion = sprite("ChoppedOnion_Use_Dolma.png", {.at = kOnionInPan, .hidden = true});
    panOnionFried = sprite("FriedOnion_Use_Dolma.png", {.at = kOnionInPan, .hidden = true});
    tomatoBowlThumb = sprite("Tomato_Thumb_Dolma.png", {.at = offRight(kBowl)});
    panTomato = sprite("ChoppedTomato_Use_Dolma.png", {.at = kTomatoInPan, .hidden = true});
    panTomatoFried = sprite("FriedTomato_Use_Dolma.png", {.at = kTomatoInPan, .hidden = true});
    leekBowlThumb = sprite("Leek_Thumb_Dolma.png", {.at = offRight(kBowl)});
    panLeek = sprite("ChoppedLeek_Use_Dolma.png", {.at = kLeekInPan, .hidden = true});
    panLeekFried = sprite("FriedLeek_Use_Dolma.png", {.at = kLeekInPan, .hidden = true});
    riceBowlThumb = sprite("Rice_thumb_Dolma.png", {.at = offRight(kBowl)});
    panRiceGrains = sprite("Rice_Use1_Dolma.png", {.at = kPanMiddle, .opacity = 0});
    // Runs from the start and is not begun again in addRice. The place must equal the one the
    // sprite was built at, or the grains would drift on the first hop.
    panRiceGrains->run(sizzleAt(kPanMiddle));
    panRice = sprite("Rice_Use3_Dolma.png", {.at = kPanMiddle, .opacity = 0});
}

void DolmaRecipe::buildSeasoning() {
    mincedMeatThumb = sprite("Meat_Thumb_Dolma.png", {.at = offRight(kBowl)});
    panMeat = sprite("Pan_Meat1_Dolma.png", {.at = {509, 327}, .scale = 0});
    saltThumb = sprite("Salt_thumb.png", {.at = offRight(kShaker)});
    pepperThumb = sprite("Pepper_Thumb_Dolma.png", {.at = offRight(kShaker)});
    panMeatRice = sprite("MeatRice_Dolma.png", {.at = kPanMiddle, .opacity = 0});
    stoveFire = sprite("Fire_stuve_Ani1.png", {.at = {512, 105}, .hidden = true});
    // Built after the meat and the rice mixture, so the pan's front edge covers their lower part.
    // The held bowls and shakers come later still and pass in front of it.
    panFront = sprite("Pan1-_Top_Dolma.png", {.at = {504, 248}, .hidden = true});
    saltParticle = particles("R7V1SaltPar_dolma.plist", {.at = {575, 453}, .z = 5, .scale = 1.5, .hidden = true});
    pepperParticle = particles("newpepper_dolma.plist", {.at = {575, 453}, .z = 5, .scale = 1.5, .hidden = true});

    // The held tools start without a position. Whoever uses them has to set one first, as tipOut,
    // addRice and pourOil do for the bowls and the oil.
    pepperHeld = sprite("Pepper_Use_Dolma.png", {.hidden = true});
    saltHeld = sprite("Salt_Use.png", {.hidden = true});
    mincedMeatHeld = sprite("Meat_Use_Dolma.png", {.hidden = true});
    mincedMeatPlateEmpty = sprite("Meat_UsePalte_Dolma.png", {.hidden = true});
    // Built before `riceBowlHeld`, which takes over 0.3 s into the pouring. addRice gives both the
    // same place, so the change looks like one bowl emptying.
    riceBowlFull = sprite("RiceBowl_Use1_Dolma.png", {.hidden = true});
    riceBowlHeld = sprite("RiceBowl_Use_Dolma.png", {.hidden = true});
    leekBowlHeld = sprite("Leek_Use_Dolma.png", {.hidden = true});
    tomatoBowlHeld = sprite("Tomato_UseBowl_Dolma.png", {.hidden = true});
    onionBowlHeld = sprite("OnionBowl_Use_Dolma.png", {.hidden = true});
    oilHeld = sprite("Oil_Use_Dolma.png", {.hidden = true});
    chopsticksThumb = sprite("ChopSticks_thumb_Dolma.png", {.at = offRight(kChopsticks)});
    chopsticksHeld = sprite("ChopSticks_Use_Dolma.png", {.hidden = true});
    ketchupThumb = sprite("Ketchup_Thumb_Dolma.png", {.at = offRight(kKetchup)});
    ketchupHeld = sprite("Ketchup_Use_Dolma.png", {.hidden = true});
    ketchupSpread = sprite("Ketchup_Spread_Dolma.png", {.at = {529, 336}, .opacity = 0});
}

// Depth makes the pan look full: leaves and cooked rolls at z 0, water over them at z 2, and the
// pan's front over the water at z 3. The jug shares z 3 but is built later, so it passes before
// the front.
void DolmaRecipe::buildLeavesAndRolls() {
    dolmaPan = sprite("Pan__Dolma.png", {.at = {631, 307}, .hidden = true});
    panWater = sprite("Water_1_Dolma.png", {.at = {513, 328}, .z = 2, .scale = 0});
    panWaterShine = sprite("Water_Frame1_Dolma.png", {.at = {509, 331}, .z = 2, .opacity = 0});
    dolmaPanFront = sprite("Pan_Top2_Dolma.png", {.at = {526, 226}, .z = 3, .hidden = true});
    waterJugThumb = sprite("WaterJug_thumb_Dolma.png", {.at = offRight(kJug)});
    waterJugHeld = sprite("WaterJug_Use_Dolma.png", {.z = 3, .hidden = true});
    waterParticle = particles("waterPouring_dolma.plist", {.at = {543, 423}, .scale = {1, 0.7}, .hidden = true});

    dolmaPlate = sprite("Dolma_Plate_Dolma.png", {.at = offRight(kSidePlate)});
    // offRight({}) is the shift that buildEach adds to each place on the plate, so the leaves
    // start off stage in the same arrangement.
    buildEach(*this, dirtyLeaves, "DirtyLeaf_Use{}_Dolma.png", kLeavesOnPlate, {.at = offRight({}), .z = 3});
    // Clear from the start but already at their places in the water. The tongs' hint reads those
    // positions to point at the first leaf that is still free.
    buildEach(*this, cleanLeaves, "CleanLeaf_{}_Dolma.png", kLeavesInWater, {.opacity = 0});
    tongs = sprite("Tong_Use.png", {.at = kTongs, .z = 5, .hidden = true});
    tongsClosed = sprite("Tong_Use2.png", {.z = 5, .hidden = true});
    tongsWithDolma = sprite("Tong-With-Dolma.png", {.z = 5, .hidden = true});

    leafRoller = sprite("LeafRoller_Dolma.png", {.at = {622, 356}, .hidden = true});
    leafRollerTop = sprite("LeafRoller1_Dolma.png", {.at = {622, 356}, .hidden = true});
    rollerLeaf = sprite("Leaf_Dolma.png", {.at = offLeft(kLeafOnRoller)});
    fillingBowlThumb = sprite("MeatRice_Bowl_Dolma.png", {.at = offRight(kFillingBowl)});
    spoonThumb = sprite("Spoon_Thumb_Dolma.png", {.at = offRight(kSpoon)});
    spoonHeld = sprite("Spoon_Use_Dolma.png", {.z = 3, .hidden = true});
    // Shares its place with `rollerHitBox`, so the spot that is tested and the spot where the
    // filling grows stay together if kFillingOnLeaf changes.
    rollerFilling = sprite("Rice_Mixture_Dolma.png", {.at = kFillingOnLeaf, .scale = 0});
    rollerHandle = sprite("Roller_Handle_Dolma.png", {.at = kHandle, .hidden = true});
    // Full height but no width, so the roll can open out sideways from a line.
    rollingDolma = sprite("Dolma_Dolma.png", {.at = kRollStart, .scale = {0, 1}});
    buildEach(*this, rolledDolmas, "Dolma_Dolma.png", {{{{39, 342}, {97, 344}, {144, 345}, {191, 344}}}},
              {.scale = 0.5, .hidden = true});

    leafStackThumb = sprite("Leaf_Thumb_Dolma.png", {.at = offRight(kSidePlate), .z = 5});
    panLeafLining = sprite("Lear_Spread_Dolma.png", {.at = offRight(kSidePlate), .scale = 0, .rotation = -30});
    buildEach(*this, trayDolmas, "Dolma_Dolma.png", kDolmasOnPlate, {.at = offRight({}), .z = 3, .scale = 0.5});
    buildEach(*this, cookedDolmas, "CookedDolma_Dolma.png", kDolmasInWater, {.hidden = true});
    panKnob = sprite("Pan2_Nobe_Dolma.png", {.at = offRight(kLid), .z = 6});
}

void DolmaRecipe::buildPlates() {
    sidePanel = sprite("Side_Panal.png", {.at = {900, 368}, .hidden = true});
    // The thumbs are made here because they need this node to be built on. They must not be used
    // before this has run.
    plateThumbs.emplace(*this, "Plate_Key9",
                        ThumbStyle{.images = "Dolma_dish_thumb_{}.png", .z = 0, .scale = 1, .hidden = true});
    pageUpButton = sprite("previous_t_vosk.png", {.at = {900, 665}, .hidden = true});
    pageDownButton = sprite("next_t_vosk.png", {.at = {900, 65}, .hidden = true});
    doneButton = sprite("Done_pani_puri.png", {.at = {975, 615}, .hidden = true});
    servingPlate = sprite("Dish_1_Dolma.png", {.at = {419, 362}, .scale = 0.8, .hidden = true});
}

// The bar is a child of its frame, so it moves, turns and hides with it. Its own 180 adds to the
// frame's 90, and its place is measured from the frame's middle.
void DolmaRecipe::buildStirBar() {
    progressBack = sprite("progress_back.png", {.at = {52, 261}, .z = 10, .rotation = 90, .hidden = true});
    // Turned against its frame, so that it fills upwards.
    progressBar =
        progressBack->progressBar("progress_up.png", {.at = progressBack->middle() - Vec2{0, 1}, .rotation = 180});
}

/// Each vegetable has three pictures, for five pieces each.
void DolmaRecipe::buildFallingPieces() {
    const auto build = [this](auto& pieces, std::string_view images, const auto& places) {
        for (int i = 1; i <= kPiecesInBowl; ++i) {
            // Whole-number division: pieces 1 to 5 give picture 1, 6 to 10 give 2, and 11 to 15
            // give 3. A sixteenth piece would ask for a fourth picture.
            pieces[i] = sprite(numbered(images, (i + 4) / 5), {.at = places[i], .z = 2, .hidden = true});
        }
    };
    build(onionPieces, "onion{}.png", kOnionInBowl);
    build(tomatoPieces, "Tomato_{}.png", kTomatoInBowl);
    build(leekPieces, "Leek{}.png", kLeekInBowl);
}

}  // namespace zembrolia
