// Nodes of equal z are drawn in the order in which they are built here.

#include "recipes/focaccia/focaccia.h"

namespace zembrolia {
namespace {

using Spots = foccacio_cake::Spots;
using Shapes = Numbered<int, foccacio_cake::kPieces>;

// Builds the nodes of the scene in their starting state: hidden, scaled to zero or parked beyond
// an edge, until the steps of the recipe show them or slide them in. The order of the build calls
// matters twice. describeVegetables replaces the three vegetables whole, so it has to run before
// the builders that store nodes in them. Within a builder, a vessel's back is made before its
// contents and its front after them, so that the contents appear to lie inside. The tables of
// spots serve both the builders and the later steps that put pieces back.
constexpr Spots kTomatoInBowl{
    {{{916, 46}, {953, 59}, {875, 49}, {865, 78}, {912, 83}, {944, 90}, {878, 106}, {983, 109}}}};
constexpr Spots kLeavesInBowl{
    {{{955, 76}, {912, 73}, {935, 91}, {879, 62}, {874, 86}, {843, 86}, {904, 113}, {875, 107}}}};
constexpr Spots kOnionInBowl{
    {{{951, 70}, {909, 65}, {869, 64}, {855, 92}, {894, 100}, {934, 100}, {965, 108}, {881, 110}}}};
// Handed both to the fried pieces as starting places and to the vegetable as its homes in the pan,
// where releaseNet returns dropped pieces. Sharing one table keeps the two in agreement.
constexpr Spots kTomatoInPan{
    {{{463, 342}, {560, 331}, {646, 310}, {498, 272}, {586, 270}, {405, 284}, {368, 342}, {531, 386}}}};
constexpr Spots kLeavesInPan{
    {{{448, 400}, {543, 372}, {642, 361}, {578, 277}, {432, 299}, {368, 318}, {378, 384}, {505, 312}}}};
constexpr Spots kOnionInPan{
    {{{521, 391}, {606, 362}, {709, 340}, {307, 329}, {350, 371}, {410, 352}, {507, 320}, {440, 276}}}};

/// `shapes` gives the number of each piece's picture.
foccacio_cake::Pieces hiddenPieces(Node& layer, std::string_view pattern, const Shapes& shapes, const Spots& spots) {
    foccacio_cake::Pieces pieces;
    // Numbered tables count from 1, so the loop runs up to and including size().
    for (int i = 1; i <= pieces.size(); ++i) {
        // The shape number fills the braces in the pattern. The third fried tomato has shape 3, so
        // it shows Tomato_fry3_foccacio_cake.png at {646, 310}.
        pieces[i] = layer.sprite(numbered(pattern, shapes[i]), {.at = spots[i], .hidden = true});
    }
    return pieces;
}

}  // namespace

// Assigns whole vegetables, which also resets the members not listed here. Called after the other
// builders, it would lose the nodes they had stored. The picture names are file names and must
// stay spelled as they are.
void foccacio_cake::describeVegetables() {
    tomato = {kTomatoInBowl, kTomatoInPan, "Bowl_tomato_plan_foccacio_cake.png",
              "Net_Back_use_tometo_foccacio_cake.png"};
    leaves = {kLeavesInBowl, kLeavesInPan, "Bowl_leaves_plan_foccacio_cake.png",
              "Net_Back_use_garlic_foccacio_cake.png"};
    onion = {kOnionInBowl, kOnionInPan, "Bowl_onion_plan_foccacio_cake.png", "Net_Back_use_onion_foccacio_cake.png"};
}

// The oven waits beyond the left edge while its lights, steam and open door already stand at
// places on the screen. Those parts must therefore stay hidden or at scale zero until the oven has
// come.
void foccacio_cake::buildOven() {
    oven = sprite("OWN_foccacio_cake.png", {.at = {-297, 474}});
    ovenSteam = particles("steam_particle_own.plist", {.at = {351, 478}, .hidden = true});
    ovenLights = {sprite("own_light1_foccacio_cake.png", {.at = {132, 452}, .scale = 0}),
                  sprite("own_light2_foccacio_cake.png", {.at = {135, 554}, .scale = 0})};
    ovenDoorOpen = sprite("Door_open_foccacio_cake.png", {.at = {391, 245}, .hidden = true});
}

// The tray is built before the dough, so the dough is drawn over it once it has been carried
// there, and the dimples come later still to show on top of the dough.
void foccacio_cake::buildBowlAndTray() {
    constexpr Vec2 kOnFlour{499, 392};
    flourBowlShadow = sprite("Shadow_flour_bowl_foccacio_cake.png", {.at = {536, 245}});
    ovenTray = sprite("Own_Tray_foccacio_cake.png", {.at = {-300, 316}});
    flourBowlBack = sprite("bowl_Flour_Back_foccacio_cake.png", {.at = kScreenCentre});
    // This one node goes through the whole recipe: flour, mixed dough, pressed dough and at last
    // the cake that is carried to the plate. Its place in the build order has to suit all of
    // these.
    flourInBowl = sprite("Flour_Droped_Ani1_foccacio_cake.png", {.at = {525, 353}, .hidden = true});
    saltInBowl = sprite("Salt_Bowl_use_foccacio_cake.png", {.at = kOnFlour, .hidden = true});
    sugarInBowl = sprite("Sugar_in_Bowl_foccacio_cake.png", {.at = kOnFlour, .hidden = true});
    // Starts at scale zero, not hidden, so making it appear is a matter of scaling. beatDough
    // later takes it away by visibility instead.
    oilInBowl = sprite("oil_in_bowl_foccacio_cake.png", {.at = kOnFlour, .scale = 0});
    for (Sprite*& white : eggWhites) white = sprite("egg_white_foccacio_cake.png", {.at = {513, 355}, .scale = 0});
    // Built after everything that goes into the bowl, so its rim covers their lower edges. Back
    // and front share one position and must be moved together.
    flourBowlFront = sprite("bowl_Flour_up_foccacio_cake.png", {.at = kScreenCentre});

    // Three rows of three, from the top down. They fit the dough where toolCome puts it for
    // pressing: dimple 5 at {534, 373} is close to the dough's centre at {526, 372}. Moving that
    // place means moving these too.
    constexpr Numbered<Vec2, kHoles> kDimples{
        {{{425, 438}, {536, 438}, {639, 439}, {419, 374}, {534, 373}, {640, 373}, {417, 306}, {531, 308}, {636, 310}}}};
    // Mark and hole of the same number share a spot, because pokeHole swaps one for the other.
    for (int i = 1; i <= kHoles; ++i)
        holeMarks[i] = sprite("indicator_foccacio_cake.png", {.at = kDimples[i], .hidden = true});
    for (int i = 1; i <= kHoles; ++i) holes[i] = sprite("Hole_foccacio_cake.png", {.at = kDimples[i], .hidden = true});
    // Both parts of the bar stay at scale zero until the mixer is first picked up.
    progressBack = sprite("progress_back_foccacio_cake.png", {.at = {521, 86}, .scale = 0});
    progressBar = Node::progressBar("progress_up_foccacio_cake.png", {.at = {521, 86}, .scale = 0});
}

// The back of the net comes before the oil and the fried pieces, its front after them. Pieces that
// are caught are thus drawn between the two halves.
void foccacio_cake::buildStove() {
    stove = sprite("Stuve_foccacio_cake.png", {.at = {510, 200}, .hidden = true});
    pan = sprite("Pan_foccacio_cake.png", {.at = {498, 330}, .hidden = true});
    panSteam = particles("steam_particle.plist", {.at = {501, 314}, .hidden = true});
    stoveFlame = flickering(*this, "Fire_stuve_Ani{}_foccacio_cake.png", 2, 0.2, {506, 125});
    net = sprite("Net_thumb_foccacio_cake.png", {.at = offLeft(kToolHome)});
    netBack = sprite(kEmptyNet, {.hidden = true});
    panOil = sprite("oil_foccacio_cake.png", {.at = {505, 385}, .scale = 0});
    constexpr Numbered<Vec2, 9> kBubbles{
        {{{414, 458}, {623, 419}, {507, 370}, {383, 311}, {497, 289}, {630, 325}, {523, 458}, {347, 390}, {686, 376}}}};
    for (int i = 1; i <= kBubbles.size(); ++i) {
        // Two rates keep the bubbles from changing in step: bubble 4 runs at 0.09, bubble 5 at
        // 0.1.
        oilBubbles[i] = flickering(*this, "Bubble{}_foccacio_cake.png", 7, i <= 4 ? 0.09 : 0.1, kBubbles[i]);
    }
    oilSizzle = flickering(*this, "oil_Fry{}_foccacio_cake.png", 2, 0.1, {504, 388});
    tomato.fry = hiddenPieces(*this, "Tomato_fry{}_foccacio_cake.png", {1, 2, 3, 1, 2, 3, 1, 2}, kTomatoInPan);
    leaves.fry = hiddenPieces(*this, "Grass_fry{}_foccacio_cake.png", {1, 2, 1, 2, 1, 2, 1, 2}, kLeavesInPan);
    onion.fry = hiddenPieces(*this, "onion_Fry{}_foccacio_cake.png", {1, 2, 3, 4, 1, 2, 3, 4}, kOnionInPan);
    netFront = sprite("Net_up_use_foccacio_cake.png", {.hidden = true});
    stoveKnob = sprite("Button_off_foccacio_cake.png", {.at = {731, 48}, .hidden = true});
}

// Most tools are built twice, as the one that waits at the side and as a hidden one that is seen
// in use. touchMixer shows the exchange for the mixer.
void foccacio_cake::buildDoughTools() {
    const Placement waiting{.at = offLeft(kToolHome)};
    flourBag = sprite("Flour_thumb_foccacio_cake.png", waiting);
    flourPour = sprite("Flour_use_foccacio_cake.png", {.hidden = true});
    flourDust = particles("flourParticleNew.plist", {.at = {433, 590}, .scale = {1, 1.5}, .hidden = true});
    saltPot = sprite("Salt_thumb_foccacio_cake.png", waiting);
    saltPour = sprite("Salt_use_foccacio_cake.png", {.hidden = true});
    sugarShadow = sprite("Sugar_Shadow_foccacio_cake.png", waiting);
    sugarBottle = sprite("Sugar_bottle_foccacio_cake.png", waiting);
    saltSprinkle = particles("salt_particle_tarnwick.plist", {.at = {415, 509}, .scale = 2, .hidden = true});
    sugarSprinkle = particles("Sugar.plist", {.at = {415, 550}, .scale = 2, .hidden = true});
    oilShadow = sprite("oil_shadow_foccacio_cake.png", {.at = offLeft(kOilShadow)});
    oilBottle = sprite("oil_thumb_foccacio_cake.png", waiting);
    oilPour = sprite("oil_droping_foccacio_cake.png", {.hidden = true});
    oilDrops = particles("oilParticle.plist", {.at = {409, 559}, .hidden = true});
    // The eggs get shadows of their own at height 28, the same height toolCome slides them in at.
    for (Sprite*& shadow : eggShadows) shadow = sprite("egg_Shadow_foccacio_cake.png", {.at = {-200, 28}});
    for (Sprite*& egg : eggs) egg = sprite("egg_foccacio_cake.png", {.at = {-200, 102}});
    eggCrack = sprite("egg_ani_07_foccacio_cake.png", {.hidden = true});
    mixer = sprite("mixer_thumb_foccacio_cake.png", waiting);
    mixerInBowl = sprite(kMixerAtRest, {.hidden = true});
    // Never needs to be seen: dragMixer only tests whether the beaters overlap it. The scale sets
    // how large that area is.
    mixArea = sprite("big_white Indicator.png", {.at = {504, 400}, .scale = {6.5, 4}, .hidden = true});
    // The anchor on the left edge makes the hand swing about that side when pressDough turns it to
    // 0 and back to kHandRaised.
    pressHand =
        sprite("Hand_fittingcopy_foccacio_cake.png", {.at = kHandAbove, .anchor = {0, 0.4}, .rotation = kHandRaised});
    nutBowl = sprite("almond_bowl_foccacio_cake.png", waiting);
}

// All four toppings share one place, so build order alone layers them. The leaves are built last
// and lie over the onion, although the onion is put on after them.
void foccacio_cake::buildToppings() {
    const Placement onDough{.at = {530, 370}, .hidden = true};
    nutsOnDough = sprite("Nuts_use_Flour_foccacio_cake.png", onDough);
    tomato.onDough = sprite("Tomato_use_Flour_foccacio_cake.png", onDough);
    onion.onDough = sprite("onion_use_Flour_foccacio_cake.png", onDough);
    leaves.onDough = sprite("leaves_use_Flour_foccacio_cake.png", onDough);
    leaves.onDough->setScale({1, 0.9});
}

/// The nuts rain from the start, so that they are well under way when the layer opens.
void foccacio_cake::buildNutGame() {
    // A nut waits for the delay, then falls 1000 units in the given seconds. The first one waits
    // 0.5, falls at 200 units a second and starts over after 5.5 seconds.
    struct Fall {
        double x, delay, seconds;
    };
    constexpr Numbered<Fall, kNuts> kFalls{{{{217, 0.5, 5},
                                             {340, 1, 4},
                                             {372, 3.5, 6},
                                             {515, 4, 7},
                                             {638, 3, 5},
                                             {755, 1.5, 6},
                                             {870, 4, 4},
                                             {441, 3, 6},
                                             {587, 2, 5},
                                             {715, 0.5, 4}}}};
    // At scale zero the layer is closed but its actions still run. touchNuts opens it by scaling
    // it to 1.
    nutLayer = layer({.scale = 0});
    nutLayer->sprite("back_nuts_bg_foccacio_cake.png", {.at = kScreenCentre});
    for (int i = 1; i <= kNuts; ++i) {
        const auto [x, delay, seconds] = kFalls[i];
        fallingNuts[i] = nutLayer->sprite("Nut_Full_foccacio_cake.png", {.at = {x, 900}});
        // The nut jumps back to its starting height before the next wait. Cracking only hides the
        // nut and does not end this loop.
        fallingNuts[i]->run(forever(wait(delay), moveTo(seconds, {x, -100}), place({x, 900})));
    }
    for (int i = 1; i <= nutHalves.size(); ++i) {
        // Odd numbers get picture 1 and even ones picture 2, so halves 1 and 2 make one nut, 3 and
        // 4 the next. crackNut relies on this pairing.
        nutHalves[i] = nutLayer->sprite(numbered("Nut_Cut{}_foccacio_cake.png", 2 - i % 2), {.hidden = true});
    }
    nutLayer->sprite("Back_foccacio_cake.png", {.at = {90, 97}});
    // Shows nutsLeft as it stands now, so the count must be set before this runs.
    nutCounterLabel =
        nutLayer->label(std::to_string(nutsLeft), {.font = "RifficFree-Bold.ttf", .size = 80, .color = {140, 52, 9}},
                        {.at = {89, 100}});
}

// One bowl takes the pieces of all three vegetables in turn. The pieces already sit at their spots
// for the bowl's place on the screen, and stay hidden while the bowl itself waits off to the
// right.
void foccacio_cake::buildCutting() {
    const Placement waiting{.at = offLeft(kToolHome)};
    cuttingBoard = sprite("Cut_Board_foccacio_cake.png", {.at = {1400, 337}});
    pieceBowlShadow = sprite("item_bowl_Shadow_foccacio_cake.png", {.at = offRight(kPieceBowlShadow)});
    pieceBowlBack = sprite("item_bowl_back_foccacio_cake.png", {.at = offRight(kPieceBowl)});

    tomato.plate = sprite("tomatoPanel_foccacio_cake.png", waiting);
    tomato.onBoard = sprite("Tomato_Full_foccacio_cake.png", {.hidden = true});
    tomatoHalves = {sprite("Cut1_Tomato_foccacio_cake.png", {.at = {600, 359}, .hidden = true}),
                    sprite("Cut2_Tomato_foccacio_cake.png", {.at = {446, 354}, .hidden = true})};
    tomato.pieces = hiddenPieces(*this, "Bowl_tomato{}_foccacio_cake.png", {1, 2, 3, 1, 2, 3, 1, 2}, kTomatoInBowl);

    leaves.plate = sprite("vegiesPanel_foccacio_cake.png", waiting);
    leaves.onBoard = sprite("leaves__foccacio_cake.png", {.hidden = true});
    leavesCut = sprite("Cut_Grass2_foccacio_cake.png", {.at = {640, 386}, .hidden = true});
    leaves.pieces = hiddenPieces(*this, "Grass{}_foccacio_cake.png", {1, 2, 3, 4, 1, 2, 3, 4}, kLeavesInBowl);

    onion.plate = sprite("onionPanel_foccacio_cake.png", waiting);
    onion.onBoard = sprite("onion1_foccacio_cake.png", {.hidden = true});
    onion.pieces = hiddenPieces(*this, "Bowl_onion{}_foccacio_cake.png", {1, 2, 3, 1, 3, 2, 1, 2}, kOnionInBowl);

    // Has to follow the pieces of all three vegetables, or the later ones would be drawn over the
    // rim.
    pieceBowlFront = sprite("item_bowl_up_foccacio_cake.png", {.at = offRight(kPieceBowl)});
    for (const int i : {1, 2})
        cutGuides[i] = sprite(numbered("Cut_indicator{}_foccacio_cake.png", i), {.hidden = true});
    // Built after the board and the vegetables, so the blade passes in front of them.
    knife = sprite("knife_foccacio_cake.png", {.at = offLeft(kKnife)});
}

// Gives each vegetable a waiting bowl and a hidden one for use. toolGo slides out the second one
// after frying and again after topping.
void foccacio_cake::buildVegetableBowls() {
    const auto build = [this](Vegetable& vegetable, const char* image) {
        vegetable.bowl = sprite(image, {.at = offLeft(kToolHome)});
        // Reads the picture set by describeVegetables, which must have run by now.
        vegetable.bowlFried = sprite(vegetable.heldBowlImage, {.hidden = true});
    };
    build(tomato, "Bowl_tomato_use_foccacio_cake.png");
    build(leaves, "Bowl_leaves_use_foccacio_cake.png");
    build(onion, "Bowl_onion_use_foccacio_cake.png");
}

}  // namespace zembrolia
