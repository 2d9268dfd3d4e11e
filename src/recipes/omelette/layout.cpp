// Nodes of equal z are drawn in the order in which they are built here.

#include "recipes/omelette/omelette.h"

namespace zembrolia {
namespace {

// Sprites with this image are built hidden and serve as target areas: a tool has arrived when it
// intersects the ring.
constexpr const char* kRing = "round-indicator_vosk.png";
// Stretches the seasoning streams to double height while their width stays as it is.
constexpr Scale kTwiceAsTall{1, 2};

// What sets one vegetable apart from the others on screen. The scale goes to the whole vegetable
// and its cut pieces, while the slices and the chopped heap are built without it.
struct VegetableLook {
    const char *thumb, *whole, *piece, *slices, *chopped, *inGlassBowl, *pour;
    double thumbY;
    double scale;
    double pieceAngle;
    Numbered<Vec2, Tamagoyaki_Recipe::kCuts> pieces;
};

// The order is that of the vegetable numbers and must match kKnifeWork in chopping.cpp, or the
// knife would cut one vegetable with the strokes and frames of another. The pieces are listed by
// cut number, from right to left like the cuts.
constexpr Numbered<VegetableLook, Tamagoyaki_Recipe::kVegetables> kLooks{{{
    {.thumb = "Carrot_Thumb_t_vosk.png",
     .whole = "Carrot_t_vosk.png",
     .piece = "Cut_Carrot_t_vosk.png",
     .slices = "Cut_Carrot_2_t_vosk.png",
     .chopped = "Cut_Carrot_vosk.png",
     .inGlassBowl = "Carrot_In_Bowl_t_vosk.png",
     .pour = "c_onion.plist",
     .thumbY = 165,
     .scale = 0.7,
     .pieceAngle = -70,
     .pieces = {{{{726, 394}, {659, 379}, {605, 386}, {536, 376}}}}},
    {.thumb = "Onion_Thumb_white_t_vosk.png",
     .whole = "G_Onion_A_1_t_vosk.png",
     .piece = "o_cut_vosk.png",
     .slices = "S_Onion_Use_1_t_vosk.png",
     .chopped = "S_Onion_Use_2_t_vosk.png",
     .inGlassBowl = "S-onion_Bowl_t_vosk.png",
     .pour = "white_onion.plist",
     .thumbY = 134,
     .scale = 1,
     .pieceAngle = 0,
     .pieces = {{{{733, 358}, {694, 361}, {656, 361}, {614, 358}}}}},
    {.thumb = "Onion_Thumb_t_vosk.png",
     .whole = "Onion_A_1_t_vosk.png",
     .piece = "Onion_Cut_t_vosk.png",
     .slices = "Onion_Cut_2_t_vosk.png",
     .chopped = "Onion_in_Bowl_2_t_vosk.png",
     .inGlassBowl = "Onion_in_Bowl_t_vosk.png",
     .pour = "onion.plist",
     .thumbY = 157,
     .scale = 1,
     .pieceAngle = -90,
     .pieces = {{{{647, 367}, {617, 354}, {573, 360}, {502, 368}}}}},
}}};

}  // namespace

// The background has to be built first, or it would cover other nodes of its z.
void Tamagoyaki_Recipe::buildKitchen() {
    sprite("BG_t_vosk.png", {.at = kScreenCentre});
    stoveTop = sprite("Stove_Use_t_vosk.png", {.at = {503, 201}, .hidden = true});
    stoveKnob = sprite("Stove_Off_t_vosk.png", {.at = {712, 54}, .hidden = true});
    progressBack = sprite("progress_back_t_vosk.png", {.at = kProgressParked});
    // The bar is a child of its back, so showProgress and clearProgress need to move only the
    // back.
    progressBar = progressBack->progressBar("progress_up_t_vosk.png", {.at = progressBack->middle()});
}

// The yolks are built after the mixing bowl and so lie on it. The eggs come between the back and
// the front of the basket and so seem to stand inside.
void Tamagoyaki_Recipe::buildEggs() {
    constexpr Numbered<Vec2, kEggs> kYolks{{{{669, 350}, {715, 302}, {615, 294}}}};
    constexpr Numbered<double, kEggs> kEggY{199, 189, 188};
    mixingBowl = sprite("Bowl_2_Use_t_vosk.png", {.at = {1500, 331}});
    for (int i = 1; i <= kEggs; ++i) yolks[i] = sprite("Egg_Shap_t_vosk.png", {.at = kYolks[i], .hidden = true});
    eggBasketBack = sprite("Bowl_1_t_vosk.png", {.at = {kLeftWing, 123}});
    for (int i = 1; i <= kEggs; ++i) eggs[i] = sprite("Egg_t_vosk.png", {.at = {kLeftWing, kEggY[i]}});
    // With z = 2 here, an egg being dragged gets z = 3 and passes in front, and a released one
    // gets z = 1 and slips behind.
    eggBasketFront = sprite("Bowl_2_t_vosk.png", {.at = {kLeftWing, 123}, .z = 2});
    // One sprite does the cracking for the three eggs: dragEgg hides the egg that was carried and
    // shows this one, and crackEgg resets its image between eggs.
    crackingEgg = sprite("Egg_A_1_t_vosk.png", {.at = {640, 482}, .hidden = true});
    eggShell = sprite("Eggbrock_t_vosk.png", {.at = kEggShell, .hidden = true});
    eggRing = sprite(kRing, {.at = {655, 206}, .hidden = true});

    // Members in a braced list are built from left to right, so the order here is also the drawing
    // order: the milk in the bowl lies under the thumb, the carton in the hand and the stream. The
    // milk in the bowl starts at scale 0 and not hidden, so it has to be scaled up to be seen.
    milk = {
        .inBowl = sprite("Milk_Use_3_t_vosk.png", {.at = {665, 331}, .scale = 0}),
        .thumb = sprite("Milk_Thumb_t_vosk.png", {.at = {kLeftWing, 182}}),
        .inHand = sprite("Milk_Use_t_vosk.png", {.at = kOutOfHand}),
        .stream = particles("Milk_Liquid_Particle.plist", {.at = {694, 573}, .scale = kTwiceAsTall, .hidden = true})};
    salt = {.inBowl = sprite("Solt_Use_1_t_vosk.png", {.at = {666, 318}, .scale = 0}),
            .thumb = sprite("Solt_Thumb_t_vosk.png", {.at = {kLeftWing, 159}}),
            .inHand = sprite("Solt_Use_2_t_vosk.png", {.at = kOutOfHand}),
            .stream = particles("R7V1SaltPar.plist", {.at = {636, 499}, .scale = kTwiceAsTall, .hidden = true})};
}

// The mixes are built between the back and the front of the glass bowl, and the pouring bowl and
// its stream between the back and the top of the sieve, so that what is poured seems to go inside.
void Tamagoyaki_Recipe::buildSieve() {
    glassBowlThumb = sprite("G_Bowl_Thumb_t_vosk.png", {.at = {kLeftWing, 228}, .scale = 0.9});
    glassBowlBack = sprite("G_Bowl_Use_1_t_vosk.png", {.at = {521, 243}, .hidden = true});
    strainedMix = sprite("Egg_Mix_t_vosk.png", {.at = {521, 214}, .scale = 0});
    // Two sprites share this image and place. This one starts fully transparent and gains opacity
    // in whisk, while allMixSpin above it plays the turning frames and is dismissed once the
    // mixing is done.
    allMix = sprite("All_Mix_1_t_vosk.png", {.at = {527, 351}, .opacity = 0});
    allMixSpin = sprite("All_Mix_1_t_vosk.png", {.at = {527, 351}, .hidden = true});
    glassBowlFront = sprite("G_Bowl_Use_2_t_vosk.png", {.at = {521, 243}, .hidden = true});
    sieveThumb = sprite("Sieve_Thumb_t_vosk.png", {.at = {kLeftWing, 86}, .scale = 0.8});
    sieveBack = sprite("_Sieve_Back_t_vosk.png", {.at = {445, 308}, .hidden = true});
    pouringBowl = sprite("Bowl_2_Use_t_vosk.png", {.at = {790, 464}, .scale = 0.8, .hidden = true});
    // As a child of the bowl the mix is placed in the bowl's own coordinates, and it follows when
    // the bowl is dragged.
    pouringMix = pouringBowl->sprite("Egg_Mix_8_t_vosk.png", {.at = {268, 166}});
    pourStream = sprite("Egg_B_Use_1_t_vosk.png", {.at = {598, 415}, .hidden = true});
    sieveTop = sprite("Sieve_Top_t_vosk.png", {.at = {445, 308}, .hidden = true});
}

// The board and the plate come first, then what lies on them, and the knife after the vegetables
// so that it is drawn over what it cuts.
void Tamagoyaki_Recipe::buildVegetables() {
    choppingBoard = sprite("Chopping_Use_t_vosk.png", {.at = {kLeftWing, 330}});
    vegPlate = sprite("Plate_t_vosk.png", {.at = {kLeftWing, 110}});
    // The thumbs have a loop of their own so that all of them lie below the vegetables on the
    // board. In a single loop the thumb of vegetable 2 would be drawn over vegetable 1.
    for (int i = 1; i <= kVegetables; ++i) {
        vegetables[i].thumb = sprite(kLooks[i].thumb, {.at = {kLeftWing, kLooks[i].thumbY}});
    }
    for (int i = 1; i <= kVegetables; ++i) {
        const VegetableLook& look = kLooks[i];
        Vegetable& vegetable = vegetables[i];
        vegetable.whole = sprite(look.whole, {.at = {kLeftWing, 330}, .scale = look.scale});
        // The pieces wait hidden at their final places, and partPiece shows the one whose number
        // is that of the cut.
        for (int cut = 1; cut <= kCuts; ++cut) {
            vegetable.cutPieces[cut] = sprite(
                look.piece, {.at = look.pieces[cut], .scale = look.scale, .rotation = look.pieceAngle, .hidden = true});
        }
        // The slices and the chopped heap share one place, so chopFine can swap them without
        // moving anything.
        vegetable.slices = sprite(look.slices, {.at = {548, 368}, .hidden = true});
        vegetable.chopped = sprite(look.chopped, {.at = {548, 368}, .hidden = true});
    }
    vegKnife = sprite("knife_frame_1_t_vosk.png", {.at = {kLeftWing, kKnifeRest.y}});
    choppingRing = sprite(kRing, {.at = {537, 364}, .hidden = true});
    // These are built after the glass bowl and both mixes and so lie on top of them, until
    // mixVegetablesIn hides them.
    for (int i = 1; i <= kVegetables; ++i) {
        vegetables[i].inGlassBowl = sprite(kLooks[i].inGlassBowl, {.at = {668, 338}, .hidden = true});
    }
}

void Tamagoyaki_Recipe::buildCarryBowl() {
    carryBowlShadow = sprite("Shadow_vosk.png", {.at = {kLeftWing, 27}});
    carryBowlBack = sprite("Bowl_2T_t2_vosk.png", {.at = {kLeftWing, 123}});
    for (int i = 1; i <= kVegetables; ++i) {
        // The heap is a child of the bowl's back, so it travels with the bowl and is covered by
        // the front, which is built later. It reuses the image of the heap on the board.
        vegetables[i].inCarryBowl = carryBowlBack->sprite(kLooks[i].chopped, {.at = {148, 161}, .hidden = true});
        vegetables[i].pour = particles(kLooks[i].pour, {.at = {616, 532}, .hidden = true});
    }
    carryBowlFront = sprite("Bowl_2_t_vosk.png", {.at = {kLeftWing, 123}});
}

// The pepper follows the pattern of the milk and the salt. It is built after the glass bowl, so
// that it lies on the mix.
void Tamagoyaki_Recipe::buildPepperAndMixer() {
    pepper = {.inBowl = sprite("Black_Pepper_Use_1_t_vosk.png", {.at = {678, 333}, .scale = 0}),
              .thumb = sprite("Black_Pepper_Thumb_t_vosk.png", {.at = {kLeftWing, 159}}),
              .inHand = sprite("Black_Pepper_Use_t_vosk.png", {.at = kOutOfHand}),
              .stream = particles("black.plist", {.at = {636, 499}, .scale = kTwiceAsTall, .hidden = true})};
    // Built after the yolks, the milk and the salt, and at first transparent: as whisk makes it
    // more opaque it covers them, and beatEggs can then hide them unnoticed.
    eggMix = sprite("Egg_Mix_1_t_vosk.png", {.at = {514, 368}, .opacity = 0});
    mixerThumb = sprite("Hand_Mixer_Thumb_t_vosk.png", {.at = {kLeftWing, 159}});
    // With the anchor at four fifths of its height, the mixer's position is a point in its upper
    // part and the beaters hang below.
    mixer = sprite("Hand_Mixer_Use_t_vosk.png", {.at = kOutOfHand, .anchor = {0.5, 0.8}});
    // Its place here does not matter, as whisk moves it to the beaters before each test.
    mixerRing = sprite(kRing, {.at = kOutOfHand, .hidden = true});
}

// In the pan z decides more than the build order: the egg has 2, the steam and the pan's top 3,
// the fire and the brush 4. A new node between these layers needs a fitting z, wherever it is
// built.
void Tamagoyaki_Recipe::buildPan() {
    panBack = sprite("Pan_Back_t_vosk.png", {.at = {492, 375}, .hidden = true});
    panOil = sprite("Oil_in_Pan_t_vosk.png", {.at = {499, 356}, .opacity = 0});
    panEgg = sprite("Egg_Food_1_t_vosk.png", {.at = {499, 356}, .z = 2, .scale = 0});
    panSteam = particles("steamer_particle.plist", {.at = {506, 331}, .z = 3, .scale = {1.5, 1}, .hidden = true});
    panTop = sprite("Pan_Top_t_vosk.png", {.at = {492, 375}, .z = 3, .hidden = true});
    stoveFire = sprite("Fire_stuve_Ani1_vosk.png", {.at = {498, 178}, .z = 4, .hidden = true});

    // The oil and the brush's thumb stand between the back and the top of the bowl. The larger
    // brush is a separate sprite that starts at the same spot, with z = 4 to stay above the pan.
    oilBowlBack = sprite("Bowl_Back_t_vosk.png", {.at = {kRightWing, 87}});
    bowlOil = sprite("Oil_in_Bowl_t_vosk.png", {.at = {kRightWing, 85}});
    brushThumb = sprite("Brush_Thumb_t_vosk.png", {.at = {kRightWing, 139}});
    oilBowlTop = sprite("Bowl_Top_t_vosk.png", {.at = {kRightWing, 87}});
    brush = sprite("Brush_1_t_vosk.png", {.at = {kRightWing, 139}, .z = 4});
}

void Tamagoyaki_Recipe::buildRollingTools() {
    eggBowlBack = sprite("G_Bowl_Use_1_t_vosk.png", {.at = {kRightWing, 160}, .z = 4, .scale = 0.6});
    // The mix is a child of the back and so takes on its scale of 0.6 and its moves, but the front
    // is a separate node and has to be moved along with the back.
    eggBowlMix = eggBowlBack->sprite("Egg_Mix_Final_t_vosk.png", {.at = {231, 121}});
    eggBowlFront = sprite("G_Bowl_Use_2_t_vosk.png", {.at = {kRightWing, 160}, .z = 4, .scale = 0.6});
    // This ring and stickRing have the same centre, but at scale 10 against 5 this one is twice as
    // wide and is reached sooner.
    panRing = sprite(kRing, {.at = {321, 561}, .scale = 10, .hidden = true});

    stickTool = sprite("Stick_Use_t_vosk.png", {.at = {kRightWing, 224}, .scale = 0.8});
    // The first stick has the z of the pan's top but is built later, so it is drawn over it; the
    // second lies above both.
    stickOne = sprite("Stick_Thumb_t_vosk.png", {.at = kOutOfHand, .z = 3, .rotation = -30});
    stickTwo = sprite("Stick_Thumb_t_vosk.png", {.at = kOutOfHand, .z = 4, .rotation = -20});
    stickRing = sprite(kRing, {.at = {321, 561}, .scale = 5, .hidden = true});
}

// The two plates share one centre, so that one can take the place of the other. The cut slices lie
// in a row from right to left, x = 683 to 280, and the served ones in two rows of two.
void Tamagoyaki_Recipe::buildServing() {
    constexpr Vec2 kPlate{495, 295};
    constexpr Numbered<Vec2, kSlices> kAsCut{{{{683, 327}, {521, 331}, {411, 332}, {280, 332}}}};
    constexpr Numbered<Vec2, kSlices> kAsServed{{{{417, 378}, {599, 378}, {405, 301}, {587, 303}}}};
    omelettePlate = sprite("Plate_2_t_vosk.png", {.at = kPlate, .hidden = true});
    servingPlate = sprite("decoration_dish_use_4_t_vosk.png", {.at = kPlate, .hidden = true});
    ketchupBottle = sprite("Kechup_t_vosk.png", {.at = {kLeftWing, 93}});
    wholeOmelette = sprite("Cut_Egg_Pmlet_1_t_vosk.png", {.at = {500, 332}, .hidden = true});
    for (int i = 1; i <= kSlices; ++i) {
        omeletteSlices[i] = sprite("Cut_Egg_Pmlet_t_vosk.png", {.at = kAsCut[i], .hidden = true});
    }
    for (int i = 1; i <= kSlices; ++i) {
        plateSlices[i] = sprite("Egg_F_Final_In_Plate_t_vosk.png", {.at = kAsServed[i], .hidden = true});
    }
    // With z = 5 the knife is above the pan, the fire and the sticks, whose z goes no higher than
    // 4.
    omeletteKnife = sprite("knife_frame_1_t_vosk.png", {.at = {kLeftWing, 222}, .z = 5});
    servingPlateBack = sprite("decoration_dish_use_1_back_t_vosk.png", {.at = kPlate, .scale = 1.7, .hidden = true});
    servingPlateTop = sprite("decoration_dish_use_3_Top.png", {.at = kPlate, .scale = 1.7, .hidden = true});
}

void Tamagoyaki_Recipe::buildPanel() {
    // Built before the panel and so drawn behind it where they overlap, unlike the page-down
    // button, which comes after.
    pageUpButton = sprite("previous_t_vosk.png", {.at = {kRightWing, 665}});
    sidePanel = sprite("panel_t_vosk.png", {.at = {kRightWing, 368}});
    pageDownButton = sprite("next_t_vosk.png", {.at = {kRightWing, 65}});
    doneButton = sprite("Done_t_vosk.png", {.at = {969, 1200}});
    plateThumbs.emplace(*this, "Plate_Key6", ThumbStyle{.images = "dish_thumb_{}_t_vosk.png", .z = 0, .scale = 0.9});
    // Only x is changed, so the thumbs wait beside the stage at the heights they were given when
    // built.
    for (Sprite* thumb : *plateThumbs) thumb->setPosition({kRightWing, thumb->position().y});
}

// A z of 20 keeps both hands above the tools, whose z ends at 5. The flash is present from the
// start but has no opacity.
void Tamagoyaki_Recipe::buildGuides() {
    whiteFlash = sprite("White_Screen_vosk.png", {.at = kScreenCentre, .opacity = 0, .globalZ = 5});
    hintHand = sprite("hand_poiner_vosk.png", {.at = kOutOfHand, .z = 20, .hidden = true});
    arrowHand = sprite("hand_poiner_vosk.png", {.at = kOffStage, .z = 20, .hidden = true});
}

}  // namespace zembrolia
