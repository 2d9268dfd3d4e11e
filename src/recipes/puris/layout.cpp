// Nodes are drawn in the order in which they are built here.

#include "recipes/puris/puris.h"

namespace zembrolia {
namespace {

// Counted from 1, like the sprites made from them, so that one number means the same item in each
// table.
template <int Count>
using Places = Numbered<Vec2, Count>;

/// One sprite at each place, all alike otherwise.
template <int Count>
Numbered<Sprite*, Count> spritesAt(Node& parent, const char* image, const Places<Count>& places, Placement style = {}) {
    Numbered<Sprite*, Count> sprites;
    for (int i = 1; i <= Count; ++i) {
        // The style is this function's own copy, so its place can be overwritten for each sprite.
        style.at = places[i];
        sprites[i] = parent.sprite(image, style);
    }
    return sprites;
}

template <int Count>
Numbered<Particles*, Count> hiddenParticlesAt(Node& parent, const char* file, const Places<Count>& places) {
    Numbered<Particles*, Count> emitters;
    for (int i = 1; i <= Count; ++i) emitters[i] = parent.particles(file, {.at = places[i], .hidden = true});
    return emitters;
}

/// A target, hidden for now or for good. It keeps turning, so its box breathes.
Sprite* ring(Node& parent, Vec2 place) {
    Sprite* target = parent.sprite("indicator_pani_puri.png", {.at = place, .hidden = true});
    // Runs while the ring is hidden too, since the hit tests use rings that are never seen.
    target->run(forever(rotateBy(3, 360)));
    return target;
}

constexpr Numbered<const char*, paniPuri::kIngredients> kIngredientImages{
    "mint_pani_puri.png", "Ginger_pani_puri.png", "coriander_pani_puri.png", "chili_pani_puri.png"};
// Shared by the water and masala stages, where both rings hang at the same spot above the bowl.
constexpr Vec2 kOverBowl{495, 400};

}  // namespace

void paniPuri::buildDough() {
    // Outlines, cut puris and rings share this table, so number i is one round throughout.
    // kCutterOnShape in the cutting code follows the same order.
    constexpr Places<kShapes> kRounds{
        {{{457, 410}, {302, 362}, {268, 271}, {424, 206}, {609, 218}, {694, 309}, {630, 390}, {477, 314}}}};
    sprite("Spanish_Paella_bg_pani_puri.png", {.at = kScreenCentre});
    flour = sprite("flor_pani_puri.png", {.at = {505, 300}});
    cutSheet = sprite("cut_puri_shape_pani_puri.png", {.at = {505, 275}, .hidden = true});
    shapeOutlines = spritesAt(*this, "round_shape_pani_puri.png", kRounds, {.hidden = true});
    // Built before the cut puris, so that they lie on it and not under it.
    puriPlate = sprite("plate_pani_puri.png", {.at = {1200, 75}});
    cutPuris = spritesAt(*this, "cut_puri_pani_puri.png", kRounds, {.hidden = true});
    for (int i = 1; i <= kShapes; ++i) cutRings[i] = ring(*this, kRounds[i]);
}

void paniPuri::buildFrying() {
    // Needs one place for each entry of `bubbles`, as the loop below runs over that array's size.
    constexpr Places<4> kBubbles{{{{183, 388}, {241, 320}, {298, 414}, {383, 342}}}};
    // Serves both the flat puris and the small fires, so each flare comes up where its puri went
    // in.
    constexpr Places<kFried> kInOil{{{{178, 354}, {310, 300}, {405, 360}, {289, 415}, {299, 360}}}};
    constexpr Places<kFried> kPuffed{{{{173, 366}, {300, 448}, {300, 378}, {292, 307}, {430, 372}}}};
    // The fifth lies on top of the others; dropOnPlate lets the last puri come in 10 above its
    // place.
    constexpr Places<kFried> kOnPlate{{{{851, 140}, {791, 103}, {938, 116}, {877, 81}, {865, 159}}}};
    constexpr Vec2 kPan{305, 270};
    constexpr Vec2 kOil{303, 400};

    // Hidden as a whole: what is built into the layer stays unseen until the layer is shown,
    // whatever its own visibility.
    Layer& stage = *(fryingLayer = layer({.hidden = true}));
    stage.sprite("burner_pani_puri.png", {.at = kPan});
    // Scaled to nothing instead of hidden, as dragOil makes it appear by growing it.
    oilSpread = stage.sprite("Oil_Spread_pani_puri.png", {.at = kOil, .scale = 0});
    oilShimmer = stage.sprite("Oil_Frame1_pani_puri.png", {.at = kOil, .hidden = true});
    for (int i = 1; i <= bubbles.size(); ++i) {
        bubbles[i] = stage.sprite(numbered("Bubble{}_pani_puri.png", i), {.at = kBubbles[i], .hidden = true});
    }
    steam = stage.particles("steam.plist", {.at = {3050, 340}, .scale = {5, 1.5}, .hidden = true});
    // Built from the bottom up: number 5 first at 86, number 1 last at 126. The puri taken first
    // is therefore the top of the pile and drawn over the rest.
    for (int i = kFried; i >= 1; --i) rawPuris[i] = stage.sprite("cut_puri_pani_puri.png", {.at = {865, 136 - 10 * i}});
    oilPuris = spritesAt(stage, "oil_puri_pani_puri.png", kInOil, {.hidden = true});
    smallFires = hiddenParticlesAt(stage, "smallfire.plist", kInOil);
    // Flat but not hidden. puffUp only scales them, and the skimmer takes the visible ones as
    // still in the pan, so hiding them here would break both.
    panPuris = spritesAt(stage, "pan_puri_pani_puri.png", kPuffed, {.scale = {1, 0}});
    friedPuris = spritesAt(stage, "puri_pani_puri.png", kOnPlate, {.hidden = true});
    // The front of the pan comes after all that swims in it, and so covers the lower edges.
    stage.sprite("pan_top_pani_puri.png", {.at = kPan});
    stoveFire = stage.sprite("Fire_stuve_Ani1_pani_puri.png", {.at = {295, 172}, .scale = {1, 1.25}, .hidden = true});
    // The flames flicker from the start; lightStove only has to show them.
    stoveFire->run(forever(animate(numbered("Fire_stuve_Ani{}_pani_puri.png", 1, 2), 0.2)));
    stove = stage.sprite("Stove_Off_pani_puri.png", {.at = {470, 65}});
    oilRing = ring(stage, {352, 498});
    panRing = ring(stage, {433, 305});
}

// The order builds the mixer in layers: the backs of jar and cap, then whatever goes inside, then
// their fronts.
void paniPuri::buildChutney() {
    constexpr Vec2 kJar{500, 310};
    constexpr Vec2 kCap{500, 470};
    Layer& stage = *(chutneyLayer = layer({.hidden = true}));
    mixerBase = stage.sprite("mixer_1_pani_puri.png", {.at = {500, 190}});
    jarBack = stage.sprite("glass_bowl_top_5_pani_puri.png", {.at = kJar});
    capBack = stage.sprite("mixer_cap_2_5_pani_puri.png", {.at = kCap});
    for (int i = 1; i <= kIngredients; ++i) {
        // All wait above the jar at the place where dragIngredient hides the piece from the bowl,
        // so the change from one to the other goes unnoticed.
        jarIngredients[i] = stage.sprite(kIngredientImages[i], {.at = kAboveJar, .hidden = true});
    }
    mixAnim = stage.sprite("mix_anim_1_pani_puri.png", {.at = {502, 274}, .hidden = true});
    // Its distance from the jar is repeated as kChutneyInJar; move one and the other must follow.
    mixedChutney = stage.sprite("finel_mixing_pani_puri.png", {.at = {501, 274}, .hidden = true});
    jarFront = stage.sprite("glass_bowl_5_pani_puri.png", {.at = kJar});
    capFront = stage.sprite("mixer_cap_5_pani_puri.png", {.at = kCap});
    mixerButton = stage.sprite("button_pani_puri.png", {.at = {500, 100}});
    jarTarget = ring(stage, {625, 625});
    // Reaching this corner is enough; dragCap then sets the cap down at {175, 175}.
    capTarget = ring(stage, {105, 105});

    // This and the next three are children of the scene, not of the stage, so hiding the chutney
    // layer does not hide them. The rim comes last, to lie in front of the chutney.
    chutneyBowl = sprite("glass_bowl_pani_puri.png", {.at = {1200, 128}, .scale = 0.5});
    // The negative width mirrors the stream.
    chutneyStream = particles("green_water.plist", {.at = {761, 278}, .scale = {-1, 1}, .hidden = true});
    // Already stands where the bowl will be filled, at 850, while bowl and rim start at 1200.
    // Scale 0 keeps it unseen until dragJar pours.
    chutneyFill = sprite("bowl_mixing_pani_puri.png", {.at = {850, 128}, .scale = 0});
    chutneyBowlRim = sprite("glass_bowl_top_pani_puri.png", {.at = {1200, 128}, .scale = 0.5});
}

void paniPuri::buildWater() {
    constexpr Vec2 kBowl{450, 250};
    Layer& stage = *(waterLayer = layer({.hidden = true}));
    stage.sprite("glass_bowl_pani_puri.png", {.at = kBowl});
    bowlWater = stage.sprite("bowl_water_pani_puri.png", {.at = kBowl, .scale = 0});
    bowlChutney = stage.sprite("bowl_mixing_pani_puri.png", {.at = kBowl});
    waterStream = stage.particles("waterPouring.plist", {.at = {484, 315}, .hidden = true});
    // Opacity 0 lets it be faded in over the plain water and the chutney; a hidden sprite could
    // only pop up.
    spicedWater = stage.sprite("golggapa_water_pani_puri.png", {.at = kBowl, .opacity = 0});
    // Its global z of 1 puts it in front of everything at 0, so its place in this order does not
    // count while that value stands.
    bigSpoon = stage.sprite("big_spoon_pani_puri.png", {.at = {1200, 175}, .globalZ = 1});
    spicedWaterTop = stage.sprite("golggapa_water_top_pani_puri.png", {.at = kBowl, .opacity = 0});
    // Not made with ring(), because it must not turn: at 10 by 4 it is a wide, flat area, and its
    // box would swell and shrink greatly.
    stirZone = stage.sprite("indicator_pani_puri.png", {.at = {451, 315}, .scale = {10, 4}, .hidden = true});
    stage.sprite("glass_bowl_top_pani_puri.png", {.at = kBowl});
    waterTarget = ring(stage, kOverBowl);
}

void paniPuri::buildMasala() {
    constexpr Vec2 kBowl{400, 250};
    Layer& stage = *(masalaLayer = layer({.hidden = true}));
    stage.sprite("bowl_pani_puri.png", {.at = kBowl});
    boiledPotato = stage.sprite("boil_pateto_pani_puri.png", {.at = kBowl});
    // Onion and coriander start hidden and need to be shown; the spices below start at opacity 0
    // and need to be faded in.
    masalaOnion = stage.sprite("use_Onion_pani_puri.png", {.at = kBowl, .hidden = true});
    masalaCoriander = stage.sprite("coriander_pani_puri.png", {.at = {333, 250}, .hidden = true});
    masalaPepper = stage.sprite("Pepper_use_pani_puri.png", {.at = {425, 275}, .opacity = 0});
    masalaCumin = stage.sprite("cumin_use_pani_puri.png", {.at = {425, 275}, .opacity = 0});
    masalaChilli = stage.sprite("chilli_use_pani_puri.png", {.at = {450, 250}, .opacity = 0});
    // Lies above the loose ingredients, so it can cover them as it fades in.
    mixedOnion = stage.sprite("ChoppedOnion_Use_pani_puri.png", {.at = kBowl, .opacity = 0});
    mixedCoriander = stage.sprite("coriander_masala_use_pani_puri.png", {.at = kBowl, .opacity = 0});
    stage.sprite("top_bowl_pani_puri.png", {.at = kBowl});
    // Built after the bowl's front, so it is drawn over the rim.
    woodSpoon = stage.sprite("wood_spoon_pani_puri.png", {.at = {1200, 200}});
    masalaTarget = ring(stage, kOverBowl);
}

/// These belong to no stage's layer, and wait beyond the right edge.
void paniPuri::buildTools() {
    // For what is not in use yet: both off the stage and hidden.
    constexpr Placement kUnused{.at = kOffStage, .hidden = true};
    const auto tool = [&](const char* thumb, const char* inHand, Vec2 place = {1200, 175}) {
        // The braces build the thumb first and the tool in hand second, so the latter is drawn in
        // front.
        return Tool{sprite(thumb, {.at = place}), sprite(inHand, kUnused)};
    };
    // The sprinkling is what a shaker leaves in the bowl. Salt and chaat pass none, so it is null
    // for them and must be checked before use.
    const auto shaker = [&](const char* thumb, const char* inHand, const char* stream, Sprite* sprinkling = nullptr) {
        return Shaker{tool(thumb, inHand), particles(stream, {.at = kShakerStream, .hidden = true}), sprinkling};
    };

    onionBowl = tool("OnionBowl_Thumb_pani_puri.png", "OnionBowl_Use_pani_puri.png", {1200, 125});
    // Comes between bowl and rim, so the pieces look as if they lay inside.
    onionPieces = sprite("use_Onion_b_pani_puri.png", kUnused);
    onionBowlRim = sprite("OnionBowl_top_pani_puri.png", kUnused);
    jug = tool("water_jug_thume_pani_puri.png", "water_jug_use_pani_puri.png");
    salt = shaker("salt_thume_pani_puri.png", "salt_pani_puri.png", "Salt.plist");
    chaat = shaker("chaat_masala_thume_pani_puri.png", "chaat_masala_pani_puri.png", "Chaat_masala.plist");
    // The sprinkling's pointer is copied here, so buildMasala has to run before this function;
    // otherwise pepper, cumin and chilli would not get their sprites.
    pepper = shaker("Pepper_Thumb_pani_puri.png", "papper_pani_puri.png", "Pepper.plist", masalaPepper);
    cumin = shaker("cumin_thume_pani_puri.png", "cumin_pani_puri.png", "Chaat_masala.plist", masalaCumin);
    chilli = shaker("chilli_thume_pani_puri.png", "chilli_pani_puri.png", "Chilli.plist", masalaChilli);

    mintBowl = sprite("mint_bowl_pani_puri.png", {.at = kMintBowlParked});
    for (int i = 1; i <= kIngredients; ++i) {
        // The same offsets that takeMintBowl gives the held pieces. If they differed, an
        // ingredient would shift on the bowl when picked up.
        bowlIngredients[i] = sprite(kIngredientImages[i], {.at = kMintBowlParked + kOnBowl[i]});
    }
    mintBowlRim = sprite("top_mint_bowl_pani_puri.png", {.at = kMintBowlParked});

    bread = tool("Bread_thume_pani_puri.png", "Bread_pani_puri.png", {1300, 80});
    cutter = sprite("Round_shape_cutter_pani_puri.png", {.at = {1200, 125}});
    oil = tool("oil_thume_pani_puri.png", "oil_bottle_pani_puri.png", {1200, 325});
    // Shared by both halves so that they stay aligned. With this anchor the position lies to the
    // upper right of the middle, which is why kSkimmerTip and kOnSkimmer point down and to the
    // left.
    constexpr Placement kSkimmer{.at = {1300, 375}, .anchor = {0.75, 0.85}};
    skimmer = sprite("jaado_pani_puri.png", kSkimmer);
    // Between the two halves, so the scooped puri lies in the skimmer.
    skimmerPuri = sprite("puri_pani_puri.png", kUnused);
    skimmerTop = sprite("top_jaado_pani_puri.png", kSkimmer);
}

void paniPuri::buildFilling() {
    constexpr Places<kPuris> kOnDish{
        {{{715, 268}, {620, 199}, {770, 192}, {871, 254}, {689, 108}, {833, 102}, {925, 172}}}};
    // The openings, 26 to 30 above the puris' own places. Bursts, fillings and rings all go here.
    constexpr Places<kPuris> kHoles{
        {{{714, 297}, {620, 226}, {768, 218}, {868, 284}, {688, 138}, {831, 130}, {923, 200}}}};
    Layer& stage = *(fillingLayer = layer({.hidden = true}));
    stage.sprite("dish_pani_puri.png", {.at = {767, 151}});
    wholePuris = spritesAt(stage, "puri_1_pani_puri.png", kOnDish);
    // At the same places as the whole ones, so crackPuri only has to swap which is seen.
    crackedPuris = spritesAt(stage, "puri_2_pani_puri.png", kOnDish, {.hidden = true});
    crackBursts = hiddenParticlesAt(stage, "pani_puri_breaknew.plist", kHoles);
    puriMasala = spritesAt(stage, "masala_pani_puri.png", kHoles, {.hidden = true});
    // Built after the masala, so that the water covers it.
    puriWater = spritesAt(stage, "water_pani_puri.png", kHoles, {.hidden = true});
    for (int i = 1; i <= kPuris; ++i) puriTargets[i] = ring(stage, kHoles[i]);

    // One placement for the four parts of the bowl. The spoon goes in between the water and its
    // top.
    constexpr Placement kWaterBowl{.at = {525, 450}, .scale = 0.75};
    stage.sprite("glass_bowl_pani_puri.png", kWaterBowl);
    stage.sprite("golggapa_water_pani_puri.png", kWaterBowl);
    waterSpoon = stage.sprite("ladle_pani_puri.png", {.at = {633, 525}, .scale = 0.75});
    // The spoon's place plus kInSpoon: 633 - 65 = 568 and 525 - 77 = 448. At any other place the
    // water would jump when the spoon is taken.
    spoonWater = stage.sprite("big_spoon_water_pani_puri.png", {.at = {568, 448}, .scale = 0.75, .hidden = true});
    stage.sprite("golggapa_water_top_pani_puri.png", kWaterBowl);
    stage.sprite("glass_bowl_top_pani_puri.png", kWaterBowl);

    // The finished masala, rebuilt at three quarters of its size. No pointers are kept, since
    // these only stand there.
    for (const char* image : {"bowl_pani_puri.png", "boil_pateto_pani_puri.png", "ChoppedOnion_Use_pani_puri.png",
                              "coriander_masala_use_pani_puri.png", "top_bowl_pani_puri.png"}) {
        stage.sprite(image, {.at = {220, 200}, .scale = 0.75});
    }
    masalaSpoon = stage.sprite("ladle_pani_puri.png", {.at = {180, 296}, .scale = 0.75});
    // Again the spoon's place plus kInSpoon: 180 - 65 = 115 and 296 - 77 = 219.
    spoonMasala = stage.sprite("spoon_masala_pani_puri.png", {.at = {115, 219}, .scale = 0.75, .hidden = true});
}

void paniPuri::buildPlates() {
    constexpr Places<kPuris> kServed{
        {{{368, 379}, {274, 312}, {425, 303}, {528, 366}, {325, 230}, {466, 217}, {575, 273}}}};
    Layer& stage = *(plateLayer = layer({.hidden = true}));
    for (int plate = 1; plate <= kPlateCount; ++plate) {
        // Only the plate chosen at the time of building is visible; all stand at one place, so a
        // change of plate is a change of visibility.
        servingPlates[plate] = stage.sprite(numbered("dish_{}_pani_puri.png", plate),
                                            {.at = kServingPlate, .hidden = plate != shownPlate});
    }
    spritesAt(stage, "puri_2_pani_puri.png", kServed);
    // All the masala goes down before any water, so each puri shows water over masala. The 28 is
    // the usual height of a hole above its puri, as in buildFilling.
    for (const char* filling : {"masala_pani_puri.png", "water_pani_puri.png"}) {
        for (const Vec2 puri : kServed) stage.sprite(filling, {.at = puri + Vec2{0, 28}});
    }
    // Only these two plates have a part that goes in front of the food, so the other entries are
    // not set here.
    for (const int plate : {1, 3}) {
        servingPlateTops[plate] =
            stage.sprite(numbered("dish_{}_top_pani_puri.png", plate), {.at = kServingPlate, .hidden = true});
    }

    sidePanel = stage.sprite("Side_Panal_pani_puri.png", {.at = {1200, 368}});
    plateThumbs.emplace(stage, "Plate_Key7", ThumbStyle{.z = 0});
    // Both page buttons use one picture, turned round for this one.
    pageDownButton = stage.sprite("nxt_pani_puri.png", {.at = {900, 65}, .rotation = 180, .hidden = true});
    pageUpButton = stage.sprite("nxt_pani_puri.png", {.at = {900, 665}, .hidden = true});
    doneButton = stage.sprite("Done_pani_puri.png", {.at = {975, 615}, .hidden = true});
}

void paniPuri::buildGuides() {
    progressBack = sprite("progress_back_pani_puri.png", {.at = kProgressParked, .z = 10});
    // A child of its background, so it comes and goes with it and needs no moves of its own.
    progressBar = progressBack->progressBar("progress_up_pani_puri.png", {.anchor = {0, 0}});
    // Its global z of 15 lies above the hands at 1 and the plated puris, which go up to 8, so the
    // flash covers them all.
    whiteFlash = sprite("White_Screen_pani_puri.png", {.at = kScreenCentre, .opacity = 0, .globalZ = 15});
    // Two hands because they are dismissed separately: pickUp sends this one away, acceptTap the
    // other.
    hintHand = sprite("hand_poiner_pani_puri.png", {.globalZ = 1, .hidden = true});
    tapHand = sprite("hand_poiner_pani_puri.png", {.globalZ = 1, .hidden = true});
    // Never shown. tipTouches moves it to the tool's tip and scales it, then asks whether it
    // overlaps the target.
    touchFollower = sprite("Indicator_use_pani_puri.png", {.hidden = true});
    doughTarget = sprite("Indicator_use_pani_puri.png", {.at = {505, 233}, .hidden = true});
    // An empty node that carries the delays of loopFor and playFor, so stopping a sprite's actions
    // cannot cut off the call that ends a sound.
    soundTimer = add<Node>();
}

}  // namespace zembrolia
