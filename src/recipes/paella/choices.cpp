// The child picks a colour of pepper and a cut of chicken, and may change either until Done.

#include "recipes/paella/paella.h"

namespace zembrolia {

using namespace paella;

namespace {

// Runs the pepper and chicken choices with one set of helpers. A bring method opens the panel; a
// touch then goes through takeChoice, which checks the coins, records choicePhase, shows Done and
// returns a one-based number that selects the image for the pieces in the pan. Until Done, another
// touch drops the same sprites again with the new image. touchDone reads choicePhase to learn
// which choice to settle, and closePanel clears the panel and brings the next group.
constexpr Vec2 kPanel{951, 363};
constexpr Vec2 kDone{953, 90};

// These words become part of image file names, so their spelling must match the files. The order
// also ties them to the thumbs and prices below: colour 3 is yellow, at height 296, for 30.
constexpr Numbered<const char*, 4> kPepperColours{"green", "red", "yellow", "orenge"};
constexpr Numbered<Vec2, 4> kPepperThumbs{{{{950, 188}, {950, 520}, {950, 296}, {950, 405}}}};
constexpr Numbered<const char*, 4> kPepperPrices{"40", " ", "30", "20"};
constexpr Numbered<Vec2, 7> kPeppersInPan{
    {{{541, 386}, {424, 364}, {393, 278}, {491, 306}, {579, 267}, {672, 286}, {636, 360}}}};

constexpr Numbered<Vec2, 5> kChickenThumbs{{{{948, 535}, {945, 439}, {945, 352}, {944, 273}, {949, 183}}}};
constexpr Numbered<const char*, 5> kChickenPrices{" ", " ", "30", "40", "50"};
constexpr Numbered<Vec2, 3> kChickenInPan{{{{411, 352}, {598, 323}, {488, 266}}}};

constexpr Vec2 kPriceUnderThumb{0, -12};

std::string pepperImage(int colour, const char* kind) {
    return std::string("Velka_") + kPepperColours[colour] + "_pepper_" + kind + ".png";
}

/// The piece starts again from above the pan, even if it is still falling.
void dropInto(Vec2 spot, Sprite* piece, const std::string& image, double delay) {
    piece->stopActions();
    piece->setImage(image);
    piece->setPosition(spot + Vec2{0, 120});
    piece->run(wait(delay), show(), moveTo(0.5, spot), pop());
}

}  // namespace

void Spanish_Paella::buildPeppers() {
    for (int i = 1; i <= pepperThumbs.size(); ++i) {
        pepperThumbs[i] =
            sprite(pepperImage(i, "thumb"), {.at = kPepperThumbs[i] + kOffRight, .z = 1, .scale = 0, .hidden = true});
        coins->addPriceTag(kPepperThumbs[i] + kPriceUnderThumb, kPepperPrices[i]);
    }
    for (Sprite*& piece : pepperPieces) piece = sprite(pepperImage(1, "use"), {.z = 3, .hidden = true});
}

void Spanish_Paella::buildChicken() {
    for (int i = 1; i <= chickenThumbs.size(); ++i) {
        chickenThumbs[i] = sprite(numbered("Velka_chicken_thumb_{}.png", i),
                                  {.at = kChickenThumbs[i] + kOffRight, .z = 1, .hidden = true});
        coins->addPriceTag(kChickenThumbs[i] + kPriceUnderThumb, kChickenPrices[i]);
    }
    for (Sprite*& piece : chickenPieces) piece = sprite("Velka_chicken_use_4.png", {.z = 3, .hidden = true});
}

void Spanish_Paella::bringPeppers() {
    openPanel(ChoosePepper, pepperThumbs.items, kPepperThumbs.items);
}

void Spanish_Paella::bringChicken() {
    openPanel(ChooseChicken, chickenThumbs.items, kChickenThumbs.items);
}

// The spans count from 0 although the Numbered tables behind them count from 1. Thumb and place
// are paired by position, so both must have the same order, and places at least as many entries as
// thumbs.
void Spanish_Paella::openPanel(CookStep choosing, Sprites thumbs, std::span<const Vec2> places) {
    cookStep = choosing;
    audio::play("pop_up_open 2 copy.mp3");
    sidePanel->run(popUpAt(kPanel));
    for (std::size_t i = 0; i < thumbs.size(); ++i) thumbs[i]->run(popUpAt(places[i]));
}

/// The number of the thumb that the touch chooses, or 0.
int Spanish_Paella::takeChoice(Sprites thumbs, Vec2 touch, Choice chosen) {
    const auto thumb = std::ranges::find_if(thumbs, [touch](const Node* each) { return each->contains(touch); });
    // Both checks come before any change, so a touch beside the thumbs or without enough coins
    // leaves the earlier choice and its pieces as they were.
    if (thumb == thumbs.end() || !coins->canAffordChoice()) return 0;
    choicePhase = chosen;
    audio::play("touch_.mp3");
    after(0.1, randomSound);
    coins->payForChoice();
    doneButton->run(popUpAt(kDone));
    // The third thumb has offset 2 and gives 3. The added 1 also keeps the first thumb apart from
    // 0, which callers take as no choice.
    return static_cast<int>(thumb - thumbs.begin()) + 1;
}

void Spanish_Paella::Pepper_Touch(Vec2 touch) {
    const int colour = takeChoice(pepperThumbs.items, touch, Choice::PepperChosen);
    if (colour == 0) return;
    for (int i = 1; i <= pepperPieces.size(); ++i)
        dropInto(kPeppersInPan[i], pepperPieces[i], pepperImage(colour, "use"), 0.2);
}

void Spanish_Paella::Chiken_Touch(Vec2 touch) {
    const int cut = takeChoice(chickenThumbs.items, touch, Choice::ChickenChosen);
    if (cut == 0) return;
    for (int i = 1; i <= chickenPieces.size(); ++i) {
        dropInto(kChickenInPan[i], chickenPieces[i], numbered("Velka_chicken_use_{}.png", cut), 0);
    }
}

// Settling moves choicePhase on to a confirmed value that no branch here matches, so a second tap
// on Done cannot close the panel or bring the next group twice.
void Spanish_Paella::touchDone() {
    if (choicePhase == Choice::PepperChosen) {
        choicePhase = Choice::PepperConfirmed;
        cookStep = PepperSettled;
        closePanel(pepperThumbs.items, pepperPieces.items, Group::Chorizo);
    } else if (choicePhase == Choice::ChickenChosen) {
        choicePhase = Choice::ChickenConfirmed;
        cookStep = ChickenSettled;
        closePanel(chickenThumbs.items, chickenPieces.items, Group::FriedSquid);
    } else if (choicePhase == Choice::PlateChosen) {
        finishDish();
    }
}

void Spanish_Paella::closePanel(Sprites thumbs, Sprites pieces, Group next) {
    audio::play("touch_.mp3");
    audio::play("popup_close.mp3");
    runOnAll({doneButton, sidePanel}, shrinkAway());
    runOnAll(thumbs, shrinkAway());
    sinkIntoPan(pieces, 1);
    cheerAfter(0.4, {510, 484});
    bring(next, 0.8);
}

}  // namespace zembrolia
