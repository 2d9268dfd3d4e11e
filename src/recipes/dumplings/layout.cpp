// Nodes of equal z are drawn in the order in which they are built here.

#include "recipes/dumplings/dumplings.h"

namespace zembrolia {

// The mixer sprites are children of mixerLayer, so one rotation of the layer in startMixer shakes
// them together. The layer waits at scale 0, and toolCome(Arrival::Mixer) has to set it to 1 for
// the parts to be seen sliding in.
void pelmeni::buildMixer() {
    mixerLayer = layer({.scale = 0});
    // Numbered arrays are indexed from 1 up to and including size(), so a loop from 0 would be off
    // by one. The index also picks the image: part 4 gets mixer_machine_part_04_pelmeni.png.
    for (int i = 1; i <= mixerParts.size(); ++i) {
        mixerParts[i] =
            mixerLayer->sprite(numbered("mixer_machine_part_0{}_pelmeni.png", i), {.at = offRight(kMixerParts[i])});
    }
    // Built after the machine parts, so it is drawn over them at equal z. It stays hidden until
    // tipPlate shows it in place of the cloves and slices.
    onionGarlicMix = mixerLayer->sprite("onine_Garlic_mix_01_pelmeni.png", {.at = {619, 316}, .hidden = true});
    mixerSwitch = mixerLayer->sprite("Mixer_switch_pelmeni.png", {.at = offRight(kMixerSwitch)});
}

void pelmeni::buildDough() {
    // x 1500 is a waiting place off the right side, from which toolCome slides the plate in. The
    // plate is built before the dough, so the dough is drawn over it at equal z.
    workPlate = sprite("use_plate_pelmeni.png", {.at = {1500, 118}});
    flourPour = sprite("flour_drop_ani_01_pelmeni.png", {.at = kMiddle, .hidden = true});
    doughMass = sprite("Flour_making_ani_01_pelmeni.png", {.at = kMiddle, .hidden = true});
    kneadArrow = sprite("arrow_pelmeni.png", {.at = {527, 174}, .hidden = true});
    // The loop variable is a reference to the pointer, so the assignment fills the member array.
    // With a plain Sprite* the new sprites would be lost to the array.
    for (Sprite*& white : eggWhites) white = sprite("egg_white_foccacio_cake.png", {.at = {513, 355}, .scale = 0});
    flourShadow = sprite("Flour_shadow_pelmeni1.png", {.at = {1500, 156}});
    flourBag = sprite("Flour_pelmeni_use1.png", {.at = offRight(kFlourBag)});
    flourDust = particles("flourParticle_pelmeni.plist", {.at = {509, 498}, .hidden = true});
    // The shadows are built before the eggs, so that an egg covers its shadow at equal z. Both
    // wait at the same x, because toolCome moves each pair to one x and keeps the shadow at y 24.
    for (Sprite*& shadow : eggShadows) shadow = sprite("egg_Shadow_foccacio_cake.png", {.at = {1500, 24}});
    for (Sprite*& egg : eggs) egg = sprite("egg_foccacio_cake.png", {.at = {1500, 96}});
    eggCrack = sprite("egg_ani_07_foccacio_cake.png", {.at = {501, 654}, .hidden = true});
    // The jug is two sprites. The thumb slides in and out by toolCome and toolGo, while the tool
    // is built hidden and without a place, so it needs a position before it is shown.
    waterJugThumb = sprite("Water_jug_thumb_pelmeni.png", {.at = offRight(kToolHome)});
    waterJugTool = sprite("Water_jug_use_pelmeni.png", {.hidden = true});
    waterParticle = particles("waterPouring1.plist", {.at = {547, 539}, .hidden = true});
}

void pelmeni::buildChopping() {
    choppingBoard = sprite("Chopping-Board_pelmeni.png", {.at = {1500, 337}});
    onion = sprite("onion_cut_01_pelmeni.png", {.at = {1500, 354}});
    constexpr Numbered<Vec2, 4> kSlices{{{{495, 354}, {540, 356}, {583, 360}, {630, 356}}}};
    for (int i = 1; i <= kSlices.size(); ++i) {
        onionPieces[i] = sprite("plate_onion_01_pelmeni.png", {.at = kSlices[i], .hidden = true});
    }
    // The fifth piece has its own image and is not part of the load: plateLoad takes pieces 1 to
    // 4, so this one is neither dragged nor tipped with the plate.
    onionPieces[5] = sprite("plate_onion_02_pelmeni.png", {.at = {422, 354}, .hidden = true});
    knife = sprite("side_knife_pelmeni_replace.png", {.at = offRight(kKnife)});

    using Places = Numbered<Vec2, kCloves>;
    constexpr Places kOnBoard{{{{427, 437}, {571, 424}, {676, 350}, {618, 257}, {508, 332}, {431, 259}}}};
    // Same order as kOnBoard, a few points lower and at most three to the left: clove 1 at {427,
    // 437} has its shadow at {425, 432}. Move an entry in both tables together.
    constexpr Places kShadows{{{{425, 432}, {571, 418}, {675, 344}, {619, 250}, {508, 326}, {428, 253}}}};
    garlic = sprite("Garlic_pelmeni.png", {.at = {1500, 367}});
    for (int i = 1; i <= kCloves; ++i) {
        garlicCloves[i] = sprite("Garlic_open_ani_1_pelmeni.png", {.at = kOnBoard[i], .hidden = true});
    }
    // A second loop keeps the shadows together in the drawing order, after the last clove. Merged
    // into the loop above, clove 2 would be drawn over shadow 1 where they overlap.
    for (int i = 1; i <= kCloves; ++i) {
        cloveShadows[i] = sprite("Garlic_open_ani_shadow_pelmeni.png", {.at = kShadows[i], .hidden = true});
    }
    // Waits above the scene and comes down to {665, 400} in toolCome. The anchor makes the
    // position refer to a point near the right edge and low in the image, so changing it shifts
    // the hand against the garlic.
    garlicHand = sprite("hand_pelmeni.png", {.at = {665, 1500}, .anchor = {0.9, 0.2}});
}

void pelmeni::buildFilling() {
    // The machine and its front share one position, so the two images line up and the meat can
    // pass between them. minceMeat does this with global z, since the meat is built later and
    // would otherwise cover both.
    meatMachine = sprite("Meat_Machine_pelmeni.png", {.at = {650, 371}, .hidden = true});
    meatMachineFront = sprite("Meat_Machine_Front_pelmeni.png", {.at = {650, 371}, .hidden = true});
    meatMachineButton = sprite("Meat_Machine_Button1_pelmeni.png", {.at = {702, 282}, .hidden = true});
    // Shadow, bowl, meat: this order puts the meat in the bowl and the bowl on its shadow without
    // any z values.
    mixBowlShadow = sprite("mix_bowl_shadow_pelmeni.png", {.at = {525, 284}, .hidden = true});
    mixBowl = sprite("mix_bowl_pelmeni.png", {.at = kMiddle, .hidden = true});
    meat = sprite("Meat_pelmeni_replace.png", {.at = kMeat, .hidden = true});

    sauceBowlThumb = sprite("flour_chatni_bowl_pelmeni_replace.png", {.at = offRight(kSauceBowl)});
    sauceBowl = sprite("bowl_chatni_pelmeni.png", {.at = offRight(kSauce)});
    sauceParticle = particles("chatni_pelmeni.plist", {.at = {537, 559}, .scale = {1, 1.5}, .hidden = true});
    // One thumb serves two steps, the salt for the dough and the salt for the filling. toolCome
    // arms saltState or fillingSaltState to tell them apart. It shares kToolHome with the jug, the
    // pepper and the mixing tool, so one has to leave before the next comes.
    saltThumb = sprite("Salt_thumb_foccacio_cake.png", {.at = offRight(kToolHome)});
    saltTool = sprite("Salt_use_foccacio_cake.png", {.hidden = true});
    saltParticle = particles("Salt_pelmeni.plist", {.at = kSprinkle, .scale = 1.3, .hidden = true});
    pepperThumb = sprite("Pepper_Thumb_pelmeni.png", {.at = offRight(kToolHome)});
    pepperTool = sprite("Pepper_Use_pelmeni.png", {.hidden = true});
    pepperParticle = particles("Pepper_pelmeni.plist", {.at = kSprinkle, .scale = 1.3, .hidden = true});

    progressBack = sprite("progress_back_foccacio_cake.png", {.at = {661, 86}, .scale = 0});
    // Same place as the background and built after it, so the bar fills on top. Both are kept out
    // of sight by scale 0, not by the hidden flag, so show() alone would not reveal them.
    progressBar = Node::progressBar("progress_up_foccacio_cake.png", {.at = {661, 86}, .scale = 0});
    mixToolThumb = sprite("panel_mix_tool_02_pelmeni.png", {.at = offRight(kToolHome)});
    mixTool = sprite("mix_tool_01_pelmeni.png", {.hidden = true});
}

void pelmeni::buildShaping() {
    // Lies where placeMiddlePiece lands the middle piece, and is built before the pieces so that
    // it shows beneath the dough.
    rolledSheet = sprite("flour_table_pelmeni.png", {.at = kFlouredPatch, .hidden = true});
    constexpr Numbered<Vec2, 3> kPieces{{{{421, 361}, {599, 365}, {759, 348}}}};
    for (int i = 1; i <= kPieces.size(); ++i) {
        doughPieces[i] = sprite(numbered("flour_cut_plate_0{}_pelmeni.png", i), {.at = kPieces[i], .hidden = true});
    }
    rollingPinShadow = sprite("belan_shadow_pelmeni_replace.png", {.at = {1500, 100}});
    rollingPin = sprite("belan_pelmeni_replace.png", {.at = offRight(kRollingPin)});

    using Places = Numbered<Vec2, kRounds>;
    constexpr Places kMarks{
        {{{449, 419}, {664, 398}, {767, 281}, {626, 174}, {405, 174}, {217, 246}, {254, 371}, {507, 289}}}};
    // Entry i belongs to mark i: stamp hides roundMarks[i] and shows doughRounds[i], so the two
    // tables and kStampingPoints in rounds.cpp have to keep the same order.
    constexpr Places kStamped{
        {{{448, 421}, {664, 402}, {767, 286}, {626, 175}, {405, 176}, {215, 250}, {254, 376}, {508, 292}}}};
    for (int i = 1; i <= kRounds; ++i) {
        roundMarks[i] = sprite("Round_mark_pelmeni.png", {.at = kMarks[i], .hidden = true});
    }
    for (int i = 1; i <= kRounds; ++i) {
        doughRounds[i] = sprite("Bread_cut_part_pelmeni.png", {.at = kStamped[i], .hidden = true});
    }
    roundCutter = sprite("Round_shape_cutter_pelmeni.png", {.at = {1500, 113}});
    fillingSpoon = sprite("Spoon_Fill_pelmeni.png", {.at = offRight(kSpoon)});
    // The portions share one starting place. They are both hidden and at scale 0, so showing one
    // takes a visibility change as well as a scale.
    for (Sprite*& portion : fillingPortions) {
        portion = sprite("meat_permaini_pelmeni.png", {.at = kPortion, .scale = 0, .hidden = true});
    }
}

void pelmeni::buildFrying() {
    stove = sprite("Stove_pelmeni.png", {.at = {550, 246}, .hidden = true});
    pan = sprite("Pan_foccacio_cake.png", {.at = {546, 337}, .hidden = true});
    steamParticle = particles("steam_particle.plist", {.at = {552, 325}, .hidden = true});
    stoveFire = flickering(*this, "Fire_stuve_Ani{}_foccacio_cake.png", 2, 0.2, {559, 137});
    panOil = sprite("oil_foccacio_cake.png", {.at = {552, 392}, .scale = 0});
    constexpr Numbered<Vec2, 9> kBubbles{
        {{{427, 456}, {410, 336}, {555, 308}, {699, 337}, {699, 444}, {564, 463}, {474, 386}, {612, 382}, {374, 394}}}};
    for (int i = 1; i <= kBubbles.size(); ++i) {
        // The first four bubbles get the timing 0.09 and the other five 0.1, so the two groups do
        // not flicker in step.
        oilBubbles[i] = flickering(*this, "Bubble{}_foccacio_cake.png", 7, i <= 4 ? 0.09 : 0.1, kBubbles[i]);
    }
    oilFry = flickering(*this, "oil_Fry{}_foccacio_cake.png", 2, 0.1, {552, 394});
    stoveButton = sprite("Button_off_foccacio_cake.png", {.at = {765, 46}, .hidden = true});

    // The oil waits on the left, unlike most of the tools, and toolGo sends it back the same way.
    oilShadow = sprite("oil_shadow_foccacio_cake.png", {.at = {-200, 18}});
    oilThumb = sprite("oil_thumb_foccacio_cake.png", {.at = offLeft(kOil)});
    oilPour = sprite("oil_droping_foccacio_cake.png", {.hidden = true});
    oilParticle = particles("oilParticle.plist", {.at = {447, 595}, .hidden = true});
    chopstickThumb = sprite("Chopping_Stick_Thumb.png", {.at = offLeft(kChopsticks)});
    // The second stick is placed relative to the first, so moving kChopsticks moves the pair and
    // keeps the gap between them.
    chopsticks = {sprite("stick_01_pelmeni.png", {.at = kChopsticks, .hidden = true}),
                  sprite("stick_02_pelmeni.png", {.at = kChopsticks + kSecondStick, .hidden = true})};
}

}  // namespace zembrolia
