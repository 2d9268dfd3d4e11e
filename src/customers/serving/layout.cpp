/*
 * Builds the serving scene in four steps: room, table, dish and top row. Nodes that share a global
 * z are layered by the order in which they are added, so that order counts. The dish takes one of
 * two forms: four separate pieces, perhaps with toppings, or a picture of the whole with a single
 * bite that is used again and again. The eating code tells the forms apart by `food` and by which
 * pointers are set, so each form must leave the other's pointers null.
 */
#include "app/state.h"
#include "customers/animals.h"
#include "customers/serving/serving.h"
#include "recipes/common/motions.h"

namespace zembrolia {
namespace {

using Places = Numbered<Vec2, Eating::kPieceCount>;

constexpr Places kPiecePlaces{{{{490, 233}, {557, 233}, {589, 200}, {526, 200}}}};
// Places 3 and 4 are swapped against `kPiecePlaces`, so roll 3, with its own topping, lies at
// {526, 200}.
constexpr Places kMakiPlaces{{{{490, 233}, {557, 233}, {526, 200}, {589, 200}}}};
constexpr Places kRiceBallPlaces{{{{465, 233}, {557, 233}, {589, 200}, {500, 200}}}};
constexpr Vec2 kSpoonPlace{590, 256};
constexpr int kLongPlate = 6;
constexpr const char* kUnseenBox = "Indicator_use_pani_puri.png";

}  // namespace

void Eating::addRoom() {
    sprite("Back_bg_intro_brovel.png", {.at = kScreenCentre});
    // Added before the wall, the customer is in front of it only by global z, and gives that up at the door.
    const int animal = whichCustomer >= 1 && whichCustomer <= kAnimalCount ? whichCustomer : 1;
    // With no customer drawn, `whichCustomer` is 0 and the fox, number 1, stands in.
    customer = addAnimal(*this, animal, "normal", {.at = {500, 150}, .globalZ = 1});
    sprite("Back_room_zembrolia.png", {.at = {512, 768}, .anchor = {0.5, 1}});
    // The light is added before the door so that it lies behind it, and `customerOut` shows it
    // once the door has slid aside.
    doorLight = sprite("door_light_zembrolia.png", {.at = {563, 550}, .hidden = true});
    door = sprite("Door_zembrolia.png", {.at = {512, 768}, .anchor = {0.5, 1}});
    thinkBubble = sprite("think_pop_zembrolia.png", {.at = {790, 650}});
    thinkDish = sprite(numbered("Dish{}_intro_brovel.png", whichFood), {.at = {788, 674}});
}

void Eating::addTable() {
    sprite("Table_zembrolia.png", {.at = {512, 0}, .anchor = {0.5, 0}, .globalZ = 1});

    const auto face = [](int frame) { return numbered("Coins_ani0{}_intro_brovel.png", frame); };
    // All four coins wait unseen on one spot, already turning; `coinPayment` shows them and
    // spreads them out.
    for (Sprite*& coin : payCoins) coin = sprite(face(1), {.at = {444, 222}, .globalZ = 3, .hidden = true});
    runOnAll(payCoins, forever(animate({face(2), face(3), face(4), face(1)}, 0.25)));

    hintHand = sprite("hand_poiner_pani_puri.png", {.at = kOffStage, .globalZ = 2, .hidden = true});
    mouthBox = sprite(kUnseenBox, {.at = kMouth, .hidden = true});
    // The fallback is written back to the shared variable, so later readers of `whichDish` find 6
    // too, and not just this scene.
    if (whichDish == 0) whichDish = kLongPlate;
    sprite(numbered("decoration_dish_use{}_intro_brovel.png", whichDish), {.at = kOnThePlate, .globalZ = 1});
}

void Eating::addDish() {
    switch (food) {
        case Food::Dolma: return addPieces("Dolma_For_Eat_intro_brovel.png", kPiecePlaces);
        case Food::Omelette: return addPieces("Roll_For_Eat_intro_brovel.png", kPiecePlaces);
        case Food::Dumplings: return addPieces("Pelmani_For_Eat_intro_brovel.png", kPiecePlaces);
        case Food::Puris: return addPieces("puri_For_Eat_intro_brovel.png", kPiecePlaces);
        case Food::Sushi: return addPieces("Sushi{}_intro_brovel.png", kPiecePlaces);
        case Food::Focaccia:
            // Picture 1 is the whole dish. Each pick asks for the next number, so the first bite
            // in the hand leaves picture 2 on the plate.
            pieceIndex = 1;
            dishStack = sprite("Eat_Dish1_intro_brovel.png", {.at = kOnThePlate, .globalZ = 1});
            eatingItem = sprite("Eating_item_intro_brovel.png", {.at = kOnThePlate, .globalZ = 1, .hidden = true});
            return;
        case Food::Paella:
            pieceIndex = 1;
            riceBowl = sprite("rice_fram_1_intro_brovel.png", {.at = kOnThePlate, .globalZ = 1});
            spoon = sprite("spoon_intro_brovel.png", {.at = kSpoonPlace, .globalZ = 1});
            spoonRice = sprite("spoon_rice_intro_brovel.png", {.at = kSpoonPlace, .globalZ = 1, .hidden = true});
            // The box needs no place yet, as `carryTo` sets it at each move, before testing it
            // against the mouth.
            spoonTip = sprite(kUnseenBox, {.hidden = true});
            return;
        case Food::Maki:
            addPieces("sushi_2_intro_brovel.png", kMakiPlaces);
            return addToppings("sushi_2_up_{}_intro_brovel.png", {topping[1], topping[2], topping[3], topping[4]});
        case Food::RiceBalls:
            addPieces("Rice_sushi3_intro_brovel.png", kRiceBallPlaces);
            return addToppings("Use_rosted{}_intro_brovel.png", {whichRosted, whichRosted, whichRosted, whichRosted});
    }
}

/// Where the pieces differ, the image's name has a place for their number.
void Eating::addPieces(const std::string& image, const Places& places) {
    for (int piece = 1; piece <= kPieceCount; ++piece) {
        pieces[piece] = sprite(numbered(image, piece), {.at = places[piece], .globalZ = 1});
    }
}

// Must follow `addPieces`, since each topping copies the place of its piece; being added later, it
// also lies on top.
void Eating::addToppings(const std::string& image, const Numbered<int, kPieceCount>& numbers) {
    for (int piece = 1; piece <= kPieceCount; ++piece) {
        pieceToppings[piece] = sprite(numbered(image, numbers[piece]), {.at = pieces[piece]->position(), .globalZ = 1});
    }
}

void Eating::addTopRow() {
    levelButton = sprite("Level_Button_pani_puri.png", {.at = {50, 715}, .globalZ = 3});
    moreGamesButton = sprite("More_Game_pani_puri.png", {.at = {150, 715}, .globalZ = 3});
    sprite("Coin_bar_zembrolia.png", {.at = {512, 715}, .globalZ = 2});
    const TextStyle lettering{.font = "Optima.ttc", .size = 25, .color = {114, 39, 23}, .bold = true};
    coinLabel = label(std::to_string(coinVar), lettering, {.at = {530, 715}, .globalZ = 2});
    coinBurst = particles("coinsJump.plist", {.at = {530, 715}, .globalZ = 2, .hidden = true});
}

}  // namespace zembrolia
