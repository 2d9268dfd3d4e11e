// Nodes of equal z are drawn in the order in which they are built here.

#include "recipes/paella/paella.h"

namespace zembrolia {

using namespace paella;

namespace {

// Builds the sprites and particles of the paella kitchen, mostly hidden or parked off screen, so
// that the cooking methods need only show, move or swap them. Helpers turn tables of places into
// one-based groups, and the build methods keep the results in members. Many nodes share a z, so
// the order of lines and of build calls decides what covers what. Some methods also lean on
// earlier ones: the tray comes before the heaps on it, the panel before the plates, and the pan
// and rice before the steam.
template <int Count>
using Places = Vec2[Count];

// Three places in a row for each of the four cloves, in the order in which garlic.cpp chops them.
constexpr Places<12> kGarlicOnPlate{{157, 301}, {158, 282}, {191, 301}, {203, 321}, {222, 307}, {209, 286},
                                    {191, 270}, {255, 312}, {264, 301}, {243, 276}, {218, 260}, {277, 277}};
constexpr Places<8> kSlicesOnPlate{{157, 304}, {205, 321}, {259, 318}, {159, 265},
                                   {208, 247}, {218, 288}, {265, 256}, {285, 290}};
// The last two slices share a place, as the eighth is what remains after the seventh cut.
constexpr Places<8> kSlicesOnBoard{{480, 342}, {524, 345}, {582, 343}, {639, 343},
                                   {698, 343}, {749, 340}, {800, 340}, {800, 340}};
// Measured inside ingredientTray, not on the screen, because heapOn makes the heap a child of the
// tray.
constexpr Vec2 kMiddleOfTray{142.5, 93};

/// One hidden sprite at each place. `images` may have a gap for the sprite's number.
template <int Count>
Numbered<Sprite*, Count> spritesAt(Node& parent, std::string_view images, int z, const Places<Count>& places) {
    Numbered<Sprite*, Count> sprites;
    // The sprites count from 1 but the plain array from 0, hence the i - 1: sprite 1 stands at
    // places[0].
    for (int i = 1; i <= Count; ++i)
        sprites[i] = parent.sprite(numbered(images, i), {.at = places[i - 1], .z = z, .hidden = true});
    return sprites;
}

/// Pieces that have no place until they fly.
template <int Count>
Numbered<Sprite*, Count> loosePieces(Node& parent, std::string_view images, int z = 3) {
    return spritesAt<Count>(parent, images, z, {});
}

Numbered<Sprite*, 6> bubblesAt(Node& parent, std::string_view frames, const Places<6>& places) {
    // Filling the gap here gives all six bubbles frame 1. Passed on unfilled, the pattern would
    // start bubble 4 on frame 4.
    const auto bubbles = spritesAt(parent, numbered(frames, 1), 2, places);
    // The animation runs even while the bubbles are hidden, so showing them is enough to make the
    // pan boil.
    runOnAll(bubbles, forever(animate(numbered(frames, 1, 7), 0.09)));
    return bubbles;
}

/// The heap on the tray, and its copy that slides off into the pan.
std::pair<Sprite*, Sprite*> heapOn(Node& tray, const std::string& image, Vec2 place) {
    // The first sprite travels with the tray as its child. The second belongs to the tray's
    // parent, so it can tip and slide while the tray stays where it is.
    return {tray.sprite(image, {.at = place, .z = 1, .hidden = true}),
            tray.parent()->sprite(image, {.at = {705, 519}, .z = 2, .rotation = -30, .hidden = true})};
}

Spanish_Paella::Shellfish shellfishOf(Node& parent, const std::string& image, const Places<4>& panSpots,
                                      const Places<4>& traySpots) {
    // The tray spots are copied into the result because the arrays passed in are temporaries that
    // end with the call.
    Spanish_Paella::Shellfish kind{.guides = spritesAt(parent, image, 5, panSpots),
                                   .pieces = spritesAt(parent, image, 5, traySpots),
                                   .traySpots = {std::to_array(traySpots)}};
    // Half-clear guides mark the goals in the pan. They keep their full size, while the pieces
    // below are scaled for the tray.
    for (Sprite* guide : kind.guides) guide->setOpacity(150);
    for (Sprite* piece : kind.pieces) piece->setScale(kind.kScaleOnTray);
    return kind;
}

}  // namespace

// Nearly all of this lies at z 1, so the board comes first to be under the food, and the knives
// and the hand come last to pass over it. What slides in is parked at its resting place plus an
// offset, and the same constant later brings it home.
void Spanish_Paella::buildBoard() {
    chopBoard = sprite("Velka_Chopping_Board.png", {.at = kBoard + kOffRight, .z = 1});
    garlicBulb = sprite("Velka_Garlic.png", {.at = kBulb + kOffLeft, .z = 1});
    garlicCloves = spritesAt(*this, "Velka_Garlic_open_ani_1.png", 1, {{576, 380}, {626, 337}, {569, 339}, {572, 296}});
    smallPlate = sprite("Velka_thumb_plate.png", {.at = kSmallPlate + kOffLeft, .z = 1});
    piecePlate = sprite("Velka_use_plate.png", {.at = kSmallPlate + kOffLeft, .z = 1});
    garlicCutThumb = sprite("Velka_Garlic_cut_thumb.png", {.at = kOnSmallPlate, .z = 1, .hidden = true});
    garlicPieces = spritesAt(*this, "Velka_Garlic_cut_use.png", 1, kGarlicOnPlate);
    // Three bits are enough for twelve pieces, since cutOffBit puts them back on the board for
    // each clove.
    choppedBits = loosePieces<3>(*this, "Velka_Garlic_cut_use.png", 1);
    for (Sprite* bit : choppedBits) bit->setScale(1.3);

    chorizoShadow = sprite("Velka_Chorizo_sausage_shadow.png", {.at = kSausageShadow + kOffRight, .z = 1});
    chorizoSausage = sprite("Velka_Chorizo_sausage_frame_1.png", {.at = kOnBoard + kOffRight, .z = 1});
    boardSquid = sprite("Velka_Squid_fram_1.png", {.at = kOnBoard + kOffRight, .z = 1});
    squidPieces = spritesAt(*this, "Velka_Squid_pieces_{}.png", 1,
                            {{485, 350}, {545, 342}, {595, 342}, {640, 355}, {702, 350}, {786, 340}});
    chorizoOnPlate = sprite("Velka_Chorizo_sausage_thumb.png", {.at = kOnSmallPlate, .z = 1, .hidden = true});
    chorizoPlateSlices = spritesAt(*this, "Velka_Chorizo_sausage_use.png", 1, kSlicesOnPlate);
    // Built after the plate slices, so that a flying slice passes over those already on the plate.
    chorizoBoardSlices = spritesAt(*this, "Velka_Chorizo_sausage_use.png", 1, kSlicesOnBoard);

    // The thumb and the large knife share place and anchor, because one stands in for the other
    // when the tool is picked up or put back.
    knifeThumb = sprite("side_knife_thumb_Velka.png", {.at = kFlatKnife + kOffLeft, .z = 1, .anchor = {0.5, 0.2}});
    sideKnife = sprite("Velka_side_knife.png", {.at = kFlatKnife + kOffLeft, .z = 1, .anchor = {0.5, 0.2}});
    smashHand = sprite("Velka_hand.png", {.at = kSmashHand + kOffTop, .z = 1, .anchor = {0.9, 0.2}});
}

// The order builds the pan in layers at one z: back wall, pouring streams, squid, water and oil,
// then the front wall. Moving panFront up would draw the contents over the rim.
void Spanish_Paella::buildStove() {
    stove = sprite("Velka_Stove.png", {.at = {525, 246}, .z = 1, .hidden = true});
    stoveKnob = sprite("Velka_Stove_Off1.png", {.at = {734, 44}, .z = 1, .hidden = true});
    panShadow = sprite("Velka_pan_shadow.png", {.at = {517, 148}, .z = 1, .hidden = true});
    panBack = sprite("Velka_pan_back.png", {.at = {512, 314}, .z = 1, .hidden = true});
    waterPourParticle = particles("waterPouring.plist", {.at = {595, 362}, .z = 1, .scale = {1.2, 1}, .hidden = true});
    oilPourParticle = particles("oil.plist", {.at = {595, 362}, .z = 1, .scale = {1.2, 1}, .hidden = true});
    panSquid = sprite("Velka_Squid_use_1.png", {.at = {529, 404}, .z = 1, .hidden = true});
    panWater = sprite("Velka_Water_1.png", {.at = {536, 259}, .z = 1, .hidden = true});
    waterSurface = sprite("Velka_Water_Frame1.png", {.at = {521, 340}, .z = 1, .hidden = true});
    waterBubbles = bubblesAt(*this, "Velka_Water_Bubble{}.png",
                             {{389, 375}, {408, 312}, {485, 390}, {530, 302}, {600, 382}, {640, 326}});
    // Starts at scale 0, so showing it is not enough: it must also grow before any oil is seen.
    oilSpread = sprite("Velka_Oil_Spread.png", {.at = {521, 300}, .z = 1, .scale = 0, .hidden = true});
    oilSurface = sprite("Velka_Oil_Frame1.png", {.at = {523, 302}, .z = 1, .scale = 1.3, .hidden = true});
    panFront = sprite("Velka_pan_up.png", {.at = {512, 319}, .z = 1, .hidden = true});
    stoveFire = sprite("Fire_stuve_Ani1_foccacio_cake_Velka.png", {.at = {526, 117}, .z = 1, .hidden = true});
}

// Called after buildStove, these are drawn over the front of the pan although they share its z.
// The oil bubbles come last and so lie above the tools as well, while the water bubbles stay
// behind the pan's front wall.
void Spanish_Paella::buildPanTools() {
    waterJug = sprite("Velka_Water_jug_thumb.png", {.at = kJug + kOffRight, .z = 1, .scale = {0.8, 1.3}});
    pouringJug = sprite("Velka_Water_jug_use.png", {.z = 1, .anchor = {0.8, 0.8}, .rotation = 80, .hidden = true});
    oilBottle = sprite("Velka_oil_thume_pani_puri.png", {.at = kOil + kOffRight, .z = 1});
    pouringOilBottle = sprite("Velka_Oil_Use.png", {.at = kOilPouring, .z = 1, .hidden = true});
    squidTray = sprite("Velka_thumb_plate.png", {.at = kTray + kOffRight, .z = 1});
    squidPlate = sprite("Velka_Squid_plate.png", {.at = kSquidOnTray + kOffRight, .z = 1});
    friedSquid = sprite("Velka_Squid_fry_plate.png", {.z = 1, .scale = 1.1, .hidden = true});
    heldSquid = sprite("Velka_Squid_use_1.png", {.z = 1, .hidden = true});
    // Both pairs of tongs have the same anchor, so swapping one for the other under the finger
    // does not shift the grip.
    tongs = sprite("Velka_Tong_thumb.png", {.at = kTongs + kOffLeft, .z = 1, .anchor = {0.9, 0.9}});
    tongsWithSquid = sprite("Velka_Tong_use.png", {.z = 1, .anchor = {0.9, 0.9}, .hidden = true});
    oilBubbles = bubblesAt(*this, "Velka_Bubble{}.png",
                           {{400, 343}, {416, 274}, {498, 331}, {585, 344}, {650, 306}, {560, 252}});
}

/// Before the tray, which must pass over these when it brings the parsley at their z.
void Spanish_Paella::buildGarnish() {
    prawns = shellfishOf(*this, "Velka_Prawns_use.png", {{657, 396}, {579, 271}, {375, 404}, {422, 282}},
                         {{853, 153}, {857, 87}, {919, 166}, {936, 100}});
    // Guide and piece are mirrored together, so that a prawn looks like the mark it has to cover.
    for (const int flipped : {1, 4}) {
        prawns.guides[flipped]->setFlippedX(true);
        prawns.pieces[flipped]->setFlippedX(true);
    }
    clams = shellfishOf(*this, "Velka_Clams_use.png", {{693, 321}, {545, 435}, {509, 268}, {330, 345}},
                        {{835, 160}, {862, 98}, {919, 175}, {939, 106}});

    lemonGuide = sprite("Velka_Lemon_use.png", {.at = kLemonInPan, .z = 5, .opacity = 150, .hidden = true});
    lemon = sprite("Velka_Lemon_thumb.png", {.at = kTray + kOffRight, .z = 5, .hidden = true});
}

void Spanish_Paella::buildFirstPortions() {
    // The heaps in this method, in buildSeafoodPortions and in buildParsleyAndLid are made on this
    // tray, so it must exist before any of them.
    ingredientTray = sprite("Velka_thumb_plate.png", {.at = kSmallPlate + kOffRight, .z = 2});
    std::tie(plateOnion, pouringOnion) = heapOn(*ingredientTray, "Velka_Onion_thumb.png", {117, 84});
    for (int i = 1; i <= onionPieces.size(); ++i) {
        // There are five onion pictures, used in turn: piece 5 takes picture 5 and piece 6 starts
        // again with 1. The helper loosePieces would ask for a picture 6.
        onionPieces[i] = sprite(numbered("Velka_Onion_use_{}.png", (i - 1) % 5 + 1), {.z = 3, .hidden = true});
    }
    std::tie(plateGarlic, pouringGarlic) = heapOn(*ingredientTray, "Velka_Garlic_cut_thumb.png", {142, 88});
    trayGarlicPieces = loosePieces<12>(*this, "Velka_Garlic_cut_use.png");
    std::tie(trayChorizo, pouringChorizo) = heapOn(*ingredientTray, "Velka_Chorizo_sausage_thumb.png", {135, 93});
    chorizoPanSlices = loosePieces<10>(*this, "Velka_Chorizo_sausage_cut.png");
}

// The panel comes before the thumbs so that they are drawn on top of it. buildPeppers and
// buildChicken also hang price tags on coins, which must be ready by now.
void Spanish_Paella::buildPanel() {
    sidePanel = sprite("Velka_thumb_panel.png", {.at = Vec2{900, 368} + kOffRight, .z = 1, .scale = 0, .hidden = true});
    pageUpButton = sprite("previous_t_vosk.png", {.at = {900, 665}, .z = 1, .scale = 0, .hidden = true});
    pageDownButton = sprite("next_t_vosk.png", {.at = {900, 65}, .z = 1, .scale = 0, .hidden = true});
    buildPeppers();
    buildChicken();
    doneButton = sprite("Done_Velka.png", {.at = Vec2{953, 90} + kOffRight, .z = 1, .scale = 0, .hidden = true});
}

void Spanish_Paella::buildSeafoodPortions() {
    std::tie(squidFryThumb, squidFryPour) = heapOn(*ingredientTray, "Velka_Squid_fry_thumb.png", kMiddleOfTray);
    // The six squid pieces have a picture each, the same ones as on the board, while the eight
    // cuttlefish pieces share a single picture.
    panSquidPieces = loosePieces<6>(*this, "Velka_Squid_pieces_{}.png");
    std::tie(cuttlefishThumb, cuttlefishPour) = heapOn(*ingredientTray, "Velka_Cuttlefish_thumb.png", kMiddleOfTray);
    panCuttlefishPieces = loosePieces<8>(*this, "Velka_Cuttlefish_use.png");
}

void Spanish_Paella::buildSeasoning() {
    stirSpoon = sprite("Velka_spoon_thumb.png", {.at = Vec2{956, 292} + kOffRight, .z = 5, .anchor = {0.9, 0.9}});
    stirSpoonTwin = sprite("Velka_spoon_thumb.png", {.z = 5, .anchor = {0.9, 0.9}, .hidden = true});

    // Left ends of the lines, to match the anchor {0, 0.5} below; the guides further down use the
    // middles of the same pictures.
    constexpr Places<3> kLineStarts{{333, 281}, {380, 316}, {380, 366}};
    for (int line = 1; line <= 3; ++line) {
        ketchupSpreads[line] = sprite(numbered("Velka_Ketchup_Spread_{}.png", line),
                                      {.at = kLineStarts[line - 1], .z = 3, .anchor = {0, 0.5}, .opacity = 0});
    }
    ketchupGuides = spritesAt(*this, "Velka_Ketchup_Spread_{}.png", 3, {{515, 280}, {519, 318}, {517, 366}});
    for (Sprite* guide : ketchupGuides) guide->setOpacity(150);
    ketchupBottle = sprite("Velka_Ketchup_Thumb.png", {.at = kBottle + kOffRight, .z = 3});
    // The bottle rests at 130 degrees; squeezeKetchup turns it to 0 to pour and back to 130 at the
    // end.
    heldKetchup = sprite("Velka_Ketchup_Use.png", {.z = 3, .rotation = 130, .hidden = true});

    stockBowl = sprite("Velka_Chicken_stock_thumb.png", {.at = kStockBowl + kOffRight, .z = 5});
    pouringStockBowl = sprite("Velka_Chicken_stock_bowl_use.png", {.z = 5, .rotation = 20, .hidden = true});
    panStock = sprite("Velka_Chicken_stock_use_1.png", {.at = {518, 337}, .z = 3, .hidden = true});
    stockPourParticle = particles("water_tap_Velka.plist",
                                  {.at = {655, 438}, .z = 5, .scale = {1.3, 0.8}, .rotation = 10, .hidden = true});

    // The salt rests at the same place as the stock bowl, so the two would overlap if both were on
    // screen at once.
    saltThumb = sprite("Velka_Salt_thumb.png", {.at = kStockBowl + kOffRight, .z = 5});
    saltShaker = sprite("Velka_Salt_use.png", {.z = 5, .rotation = 130, .hidden = true});
    saltParticle = particles("R7V1SaltPar.plist", {.at = {636, 499}, .z = 5, .scale = 1.2, .hidden = true});
    riceBowlThumb = sprite("Velka_Rice_bowl_thumb.png", {.at = kRiceBowl + kOffRight, .z = 5});
    riceBowl = sprite("Velka_Rice_bowl_use_1.png", {.z = 5, .rotation = 35, .hidden = true});
    panRice = sprite("Velka_Rice_use_1.png", {.at = {518, 342}, .z = 3, .hidden = true});
    // Lies exactly on panRice and is built after it, so raising its opacity turns the plain rice
    // into the finished dish without moving anything.
    paellaRice = sprite("Velka_Spanish_Paella_rice_use.png", {.at = {518, 342}, .z = 3, .opacity = 0});
}

void Spanish_Paella::buildParsleyAndLid() {
    std::tie(trayParsley, handParsley) = heapOn(*ingredientTray, "Velka_Parsley_thumb.png", kMiddleOfTray);
    // At z 6 the flakes fall in front of the tray and the heap in the hand, which are at 5 by
    // then.
    parsleyFlakes = loosePieces<5>(*this, "Velka_Parsley_use.png", 6);
    handParsley->setZ(5);  // Level with the tray by then, and not under the rice.
    panLid = sprite("Velka_Pan_Nobe.png", {.at = kLid + kOffRight, .z = 5});
}

void Spanish_Paella::buildPlates() {
    plateThumbs.emplace(*this, "Plate_Key5", ThumbStyle{.hidden = true});
    // The panel works on plateThumbs and on the nodes from buildPanel, so both must be built
    // first.
    platePanel.emplace(PanelNodes{sidePanel, pageUpButton, pageDownButton, doneButton}, *plateThumbs,
                       PanelStyle{.tapSound = "touch_.mp3", .pageUpComesFrom = {945, 639}});
    // The front is at z 11 and the back at 10. The rice, built last at 10, therefore lies on the
    // back of the plate and behind its front edge.
    servingPlateFront = sprite("Velka_decoration_dish_use_up_1.png", {.at = {483, 340}, .z = 11, .hidden = true});
    servingPlateBack = sprite("Velka_decoration_dish_use_back_1.png", {.at = {484, 333}, .z = 10, .hidden = true});
    servingPlate = sprite("Velka_decoration_dish_use_3.png", {.at = {496, 271}, .z = 10, .hidden = true});
    servedRice = sprite("Velka_rice.png", {.at = {492, 260}, .z = 10, .hidden = true});
}

void Spanish_Paella::buildGuides() {
    hintHand = sprite("Velka_hand_poiner.png", {.at = {557, 104}, .z = 10, .hidden = true});
    // Never shown: probeReaches moves and scales it to test whether a tool's working end meets a
    // target. dropTarget is the matching hidden area over the pan.
    dragProbe = sprite("CloseNormal.png", {.hidden = true});
    dropTarget = sprite("CloseNormal.png", {.at = kOverPan, .scale = kOverPanScale, .hidden = true});

    // Takes its z from the node it rises from, which must exist already: paellaRice at 3 puts
    // lidSteam at 4, and panFront at 1 puts openSteam at 2.
    const auto steamAbove = [this](const Node* node) {
        return particles("steamaprticle.plist",
                         {.at = {521, 391}, .z = node->z() + 1, .scale = {1.8, 1}, .opacity = 240, .hidden = true});
    };
    lidSteam = steamAbove(paellaRice);
    openSteam = steamAbove(panFront);

    progressBack = sprite("Velka_progress_back.png", {.at = {603, 603}, .z = 10, .hidden = true});
    // A child of progressBack, placed inside it, so cookFor can show and hide both by the back
    // alone.
    progressBar = progressBack->progressBar("Velka_progress_up.png", {.at = {50, 0}, .z = 10, .anchor = {0.1, 0}});
}

}  // namespace zembrolia
