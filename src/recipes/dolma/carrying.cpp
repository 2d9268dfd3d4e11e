// Most steps are one gesture: take something from the side and drag it onto its target.

#include "recipes/dolma/dolma.h"

namespace zembrolia {

/// In cooking order. Some things fly back to a neighbour's place, not to the one they came to.
void DolmaRecipe::listTools() {
    // Food has no held twin: the same sprite is both thumb and held. That is why it needs a rest
    // scale, to shrink again when it flies home.
    const auto food = [this](Step waiting, Sprite* whole, Vec2 home, double restScale, std::function<void()> use) {
        return Tool{waiting, whole, whole, boardHitBox, home, Hint::FoodToBoard, std::move(use), restScale};
    };
    // The inner lambda copies `use`, because it is called long after this helper and its
    // parameters are gone.
    const auto forPan = [this](Step waiting, Sprite* thumb, Sprite* held, Vec2 home, void (DolmaRecipe::*use)()) {
        return Tool{waiting, thumb, held, panHitBox, home, Hint::ToPan, [=, this] { (this->*use)(); }};
    };
    // Three entries share this one sprite and target. Only `waiting` tells them apart, and each
    // dip leads to its own stirring step.
    const auto chopsticks = [this](Step waiting, Step stirring) {
        return Tool{
            waiting, chopsticksThumb, chopsticksThumb, panHitBox, kChopsticks, Hint::ChopsticksToPan, [=, this] {
                dipChopsticks(stirring);
            }};
    };

    // Touch handling goes through this list and compares `step` with each `waiting`, so no two
    // entries may wait for the same step.
    tools = {
        food(Step::AwaitTomato, tomato, kTomato, 1, [this] { placeTomato(); }),
        food(Step::AwaitOnion, onion, kOnion, 0.6, [this] { onBoard(onion, Step::AwaitOnionSlicing); }),
        food(Step::AwaitLeek, leek, kOnion, 0.7, [this] { placeLeek(); }),
        food(Step::AwaitMeat, meat, kOnion, 0.6, [this] { placeMeat(); }),
        {Step::AwaitMeatBowl, meatPiecesThumb, meatPiecesHeld, machineHitBox, kMeatBowl, Hint::MeatToMincer,
         [this] { fillMincer(); }},
        {Step::AwaitLemon, lemonThumb, lemonHeld, machineHitBox, kLemon, Hint::LemonToSqueezer,
         [this] { squeezeLemon(); }},
        forPan(Step::AwaitOil, oilThumb, oilHeld, kLemon, &DolmaRecipe::pourOil),
        forPan(Step::AwaitOnionBowl, onionBowlThumb, onionBowlHeld, kBowl, &DolmaRecipe::addOnion),
        forPan(Step::AwaitTomatoBowl, tomatoBowlThumb, tomatoBowlHeld, kBowl, &DolmaRecipe::addTomato),
        forPan(Step::AwaitLeekBowl, leekBowlThumb, leekBowlHeld, kBowl, &DolmaRecipe::addLeek),
        forPan(Step::AwaitRice, riceBowlThumb, riceBowlFull, kBowl, &DolmaRecipe::addRice),
        chopsticks(Step::AwaitRiceChopsticks, Step::StirRice),
        forPan(Step::AwaitJuice, lemonSqueezer, squeezerPress, kJuice, &DolmaRecipe::addJuice),
        forPan(Step::AwaitMince, mincedMeatThumb, mincedMeatHeld, kJuice, &DolmaRecipe::addMince),
        chopsticks(Step::AwaitMinceChopsticks, Step::StirMince),
        forPan(Step::AwaitSalt, saltThumb, saltHeld, kShaker, &DolmaRecipe::addSalt),
        forPan(Step::AwaitPepper, pepperThumb, pepperHeld, kShaker, &DolmaRecipe::addPepper),
        forPan(Step::AwaitKetchup, ketchupThumb, ketchupHeld, kKetchup, &DolmaRecipe::addKetchup),
        chopsticks(Step::AwaitFillingChopsticks, Step::StirFilling),
        forPan(Step::AwaitJug, waterJugThumb, waterJugHeld, kJug, &DolmaRecipe::pourWater),
        {Step::AwaitSpoon, spoonThumb, spoonHeld, rollerHitBox, kSpoon, Hint::SpoonToLeaf, [this] { fillLeaf(); }},
        forPan(Step::AwaitLining, leafStackThumb, leafStackThumb, kSidePlate, &DolmaRecipe::linePan),
    };
}

void DolmaRecipe::pickUp(Node* node) {
    handHide();
    audio::play("tool_pick_up.mp3");
    // It may still be sliding in, and the slide would pull it out of the hand.
    node->stopActions();
    // Adds one to the step, so 26 becomes 27. It must therefore be called while `step` is still
    // the waiting one, and only once for each grasp.
    step = holding(step);
}

/// A thumb with a twin is left to finish its slide unseen, so that it is in its place if it shows again.
void DolmaRecipe::takeTool(const Tool& tool, Vec2 touch) {
    pickUp(tool.held);
    tool.held->setScale(1);
    if (tool.held == tool.thumb) return;
    tool.thumb->setVisible(false);
    tool.held->setVisible(true);
    tool.held->setPosition(touch);
}

// Runs on each move until the held sprite meets its target.
void DolmaRecipe::dragTool(const Tool& tool, Vec2 touch) {
    tool.held->setPosition(touch);
    if (!tool.held->intersects(tool.target)) return;
    // `Busy` comes first because `use` may set the next step itself. Placing the tomato sets 2 at
    // once, and a later `Busy` would overwrite that and leave the knife dead.
    step = Step::Busy;
    tool.use();
}

void DolmaRecipe::releaseTool(const Tool& tool) {
    // Without a twin the sprite itself goes home, so it shrinks first: the onion was put at scale
    // 1 in the hand and returns at 0.6.
    if (tool.held == tool.thumb) {
        tool.held->setScale(tool.restScale);
        return sendHome(tool.held, tool.home, tool.hint, tool.waiting);
    }
    letGo(tool.hint);
    // The thumb and the step come back only after the held twin has landed and hidden, so the two
    // are not seen together. The callback refers to `tool` itself, so the list must not be changed
    // while it may still run.
    tool.held->run(slideTo(tool.home), hide(), [this, &tool] {
        tool.thumb->setVisible(true);
        step = tool.waiting;
    });
}

// `Busy` blocks a new grasp while the thing is on its way home. Whoever calls this must restore a
// waiting step later, or the dish stops here.
void DolmaRecipe::letGo(Hint hint) {
    handoneway(hint);
    audio::play("item_gone.mp3");
    step = Step::Busy;
}

void DolmaRecipe::sendHome(Node* node, Vec2 home, Hint hint, Step waiting) {
    letGo(hint);
    node->run(slideTo(home));
    // 0.6 is a little more than the 0.5 given to the slide, so the thing has landed before it can
    // be caught again.
    after(0.6, [=, this] { step = waiting; });
}

}  // namespace zembrolia
