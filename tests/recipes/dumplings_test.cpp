/*
 * Checks the hints of the dumplings recipe, the kneading and stirring, and the end of serving. The
 * cook brings the dish to a named move, the finger then makes it, and the tests read the tools'
 * states, the progress bar and the images. Sliding hints are checked from a table of moves, each
 * with a condition that shows the move has worked; pulsing hints are checked by tapping where they
 * point.
 */
#include "recipes/dumplings/dumplings.h"

#include "recipes/kitchen.h"

namespace zembrolia {
namespace {

using Tool = pelmeni::Tool;

TEST(Cook, dumplings) {
    cookWithEveryTaste("dumplings");
}

TEST(Toddler, dumplings) {
    cookWithToddler("dumplings");
}

struct Dumplings : testing::Test, Kitchen<pelmeni> {
    Dumplings() : Kitchen("dumplings") {}

    // The base class has opened the dish by the time this is initialised, so the pointer can be
    // taken here.
    const Node* hand = dish.hand->hintHand;
};

// The cutter's hint is not here: along its path the ring stays below every mark.
TEST_F(Dumplings, SlidingHintsShowTheWay) {
    const auto shows = [](const Node* node) { return [node] { return node->isVisible(); }; };
    // A tool that has missed is busy too, but only until it is home.
    const auto isUsed = [this](const Tool& state) {
        // Holds a reference to the dish's own field, so the state is read when the condition is
        // asked and not when the table is built. Asking also lets 1.1 s of the game go by, in
        // which a tool that missed gets home and is Armed again.
        return [this, &state] {
            game.pass(1.1);
            return state != Tool::Armed;
        };
    };
    // The entries stand in the order of the recipe, since the cook plays on from one to the next.
    expectHintsToWork(cook, {{"flour", hand, shows(dish.flourPour)},
                             {"egg", hand, isUsed(dish.eggState)},
                             {"salt the flour", hand, isUsed(dish.saltState)},
                             {"water", hand, isUsed(dish.waterState)},
                             {"knead", hand, shows(dish.doughMass)},
                             {"dough to plate", hand, isUsed(dish.workPlateState)},
                             {"knife to onion", hand, isUsed(dish.knifeState)},
                             {"plate to mixer", hand, isUsed(dish.mixerPlateState)},
                             {"meat to mincer", hand, isUsed(dish.meatState)},
                             {"sauce", hand, isUsed(dish.sauceState)},
                             {"salt the meat", hand, isUsed(dish.fillingSaltState)},
                             {"pepper", hand, isUsed(dish.pepperState)},
                             {"stir", hand, [&] { return dish.progressBar->percent() > 0; }},
                             {"knife to dough", hand, isUsed(dish.doughKnifeState)},
                             {"pin to dough", hand, isUsed(dish.rollingPinState)},
                             {"fill", hand, isUsed(dish.spoonState)},
                             {"oil", hand, isUsed(dish.oilState)}});
}

TEST_F(Dumplings, PulsingHintsPointAtWhatToTap) {
    for (const char* move :
         {"crack", "crush", "clove", "lid off", "lid on", "mixer on", "mixer off", "mince", "take a piece", "roll",
          "stack", "take a round", "fold", "light the stove", "into the pan"}) {
        SCOPED_TRACE(move);
        ASSERT_TRUE(cook.cookUntilDue(move));
        // Gives the hand time to appear before its tip is used as the place to tap.
        game.pass(0.4);
        ASSERT_TRUE(isSeen(hand));
        finger.tap(finger.tipOf(hand));
        EXPECT_FALSE(isSeen(hand));
    }
}

TEST_F(Dumplings, KneadedDoughStaysKneaded) {
    ASSERT_TRUE(cook.cookUntilDue("knead"));
    finger.press(dish.flourPour);
    // The child stops as soon as the plate starts to come.
    const Vec2 parkedPlate = dish.workPlate->position();
    // The plate starts to come when the kneading is complete, so its first movement ends the
    // rubbing. The release then falls into the change of step, where it must not undo the dough.
    finger.rub({430, 350}, {620, 350}, [&] { return dish.workPlate->position() != parkedPlate; });
    finger.release();
    game.pass(2);
    EXPECT_EQ(dish.kneadState, pelmeni::Knead::Done);
    EXPECT_EQ(dish.doughMass->image(), "Flour_making_ani_06_pelmeni.png");
}

TEST_F(Dumplings, OnlyStirringInTheBowlFillsTheBarAndLettingGoKeepsIt) {
    // One bout: takes the tool, makes ten moves to neighbouring points, lets go and waits until
    // the tool is home, so that the next bout can take it again.
    const auto stirTenTimesAt = [&](Vec2 at) {
        finger.press(dish.mixToolThumb);
        for (int move = 0; move < 10; ++move) game.move(at + Vec2{move, 0});
        finger.release();
        game.pass(0.6);
    };
    ASSERT_TRUE(cook.cookUntilDue("stir"));
    stirTenTimesAt({500, 430});
    stirTenTimesAt({640, 430});
    stirTenTimesAt({500, 430});
    // Only the two bouts at x 500 count, 20 moves for 10 percent. The bar would show 15 if the
    // bout at x 640 counted, and 5 if letting go emptied it.
    EXPECT_EQ(dish.progressBar->percent(), 10);
}

TEST_F(Dumplings, DoneInTheMiddleOfServingIsFinal) {
    ASSERT_TRUE(cook.cookUntilDue("done"));
    finger.tap(dish.plates->plateThumbs[2]);
    // Tapped straight after the plate, while that plate is still being served. The chosen plate
    // must arrive all the same, and the button must not come back.
    finger.tap(dish.plates->doneButton);
    game.pass(1);
    EXPECT_EQ(dish.servingPlate->image(), "02_ready_dise_01_pelmeni.png");
    EXPECT_FALSE(isSeen(dish.plates->doneButton));
    EXPECT_EQ(dish.plates->doneGate, PlateChoice::Gate::Shut);
}

}  // namespace
}  // namespace zembrolia
