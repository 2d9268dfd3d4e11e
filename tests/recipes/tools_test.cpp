// Each tool a child carries acts where its picture shows it working, and each target is drawn where it is met.

#include <optional>
#include <ranges>
#include <tuple>

#include "cooks/ink.h"
#include "recipes/dolma/dolma.h"
#include "recipes/dumplings/dumplings.h"
#include "recipes/focaccia/focaccia.h"
#include "recipes/kitchen.h"
#include "recipes/maki/maki.h"
#include "recipes/omelette/omelette.h"
#include "recipes/paella/paella.h"
#include "recipes/puris/puris.h"
#include "recipes/rice_balls/rice_balls.h"
#include "recipes/sushi/sushi.h"

namespace zembrolia {
namespace {

/// A part of a picture, in its pixels from the top left, as it is measured on the drawing.
struct Part {
    double left, top, right, bottom;
    bool contains(Vec2 pixel) const {
        return pixel.x >= left && pixel.x <= right && pixel.y >= top && pixel.y <= bottom;
    }
};

/// Where a point of the screen falls in a sprite's picture, counted like a drawing, from the top left.
Vec2 pixelOf(const Sprite* sprite, Vec2 onScreen) {
    const Vec2 local = pointInPicture(sprite, onScreen);
    return {local.x, sprite->size().height - local.y};
}

/// Whether the pixel is drawn, or lies between drawn pixels no further than `reach` to either side of it, along its row
/// or its column: the gap between the jaws of open tongs, the clear middle of a ring or of a glass bowl.
bool isAmidInk(const Sprite* sprite, Vec2 onScreen, int reach) {
    const InkMask& mask = InkMask::of(sprite->image());
    const Vec2 pixel = pixelOf(sprite, onScreen);
    const int x = int(std::floor(pixel.x * mask.width() / sprite->size().width));
    const int y = int(std::floor(pixel.y * mask.height() / sprite->size().height));
    if (mask.isInk(x, y)) return true;
    const auto inkWithin = [&](int dx, int dy) {
        for (int step = 1; step <= reach; ++step) {
            if (mask.isInk(x + dx * step, y + dy * step)) return true;
        }
        return false;
    };
    return (inkWithin(-1, 0) && inkWithin(1, 0)) || (inkWithin(0, -1) && inkWithin(0, 1));
}

/// The particles of an emitter as they are drawn now.
DrawList drawnParticles(const Particles* particles) {
    DrawList list;
    particles->paint(Canvas(list, particles->toScreen(), {-1e6, -1e6, 2e6, 2e6}, 0));
    return list;
}

/// Whether the point lies on an inked pixel of a quad that is more than half opaque.
bool isOnQuad(const Quad& quad, Vec2 point) {
    if (quad.tint.a < 128) return false;
    const Vec2 across = quad.corners[1] - quad.corners[0];
    const Vec2 up = quad.corners[3] - quad.corners[0];
    const Transform frame{across, up, quad.corners[0]};
    if (std::abs(frame.determinant()) < 1e-9) return false;
    const Vec2 uv = frame.undo(point);
    if (uv.x < 0 || uv.x > 1 || uv.y < 0 || uv.y > 1) return false;
    const InkMask& mask = InkMask::of(std::filesystem::path(quad.picture->file).filename().string());
    const double u = quad.part.x + uv.x * quad.part.width;
    const double v = quad.part.y + uv.y * quad.part.height;
    return mask.isInk(int(u * mask.width()), int((1 - v) * mask.height()));
}

/// How many of the flame's drawn particles cover the point.
int flameCover(const Particles* flame, Vec2 point) {
    const DrawList list = drawnParticles(flame);
    return int(std::ranges::count_if(list.quads, [&](const Quad& quad) { return isOnQuad(quad, point); }));
}

/// The middle of the flame's drawn pixels, sampled over the area round its nozzle.
Vec2 flameMiddle(const Particles* flame) {
    const Vec2 nozzle = flame->toScreen().apply(Vec2{0, 0});
    Vec2 sum;
    double count = 0;
    for (double x = nozzle.x - 250; x < nozzle.x + 250; x += 2) {
        for (double y = nozzle.y - 250; y < nozzle.y + 250; y += 2) {
            if (flameCover(flame, {x, y}) == 0) continue;
            sum = sum + Vec2{x, y};
            count += 1;
        }
    }
    return count == 0 ? nozzle : sum * (1 / count);
}

/// Open tongs hold their food between jaws that lie no further apart than twice this, in pixels.
constexpr int kJawGap = 30;
/// How near the probe the body of a flame must be drawn.
constexpr double kFlameMiddleReach = 20;

/// What the game tests while a tool is carried: its probe, and where the target that the probe must meet lies.
struct Reading {
    const Sprite* tool;
    Vec2 probe;
    Vec2 target;                       ///< The middle of the target's box.
    const Sprite* drawnTarget;         ///< What the child sees as the target.
    const Particles* flame = nullptr;  ///< For a tool that works with a flame, which is drawn apart from it.
};

/// One tool a child carries: the cook's move before which it waits, how it is taken up and read, and the part of its
/// picture that does the work.
struct ToolCase {
    std::string dish, tool, move;
    std::function<Reading(Game&, Finger&, const Node& dish)> takeUp;
    Part businessEnd;
    bool isItsOwnProbe = false;  ///< The game tests the box of the tool's whole picture, not a probe.
};

std::ostream& operator<<(std::ostream& out, const ToolCase& row) {
    return out << row.dish << ": " << row.tool;
}

/// Presses the tool where a child would, and moves it a little, so that the game places its probe.
void pressAndNudge(Finger& finger, const Node* tool) {
    const Vec2 at = finger.middleOf(tool);
    finger.press(at);
    finger.slideTo(at + Vec2{-12, -8});
}

template <class Dish>
using Pick = std::function<const Node*(Game&, const Dish&)>;

/// How a tool is held while it is read: where the finger takes it, and how long it is held still there.
struct Hold {
    std::optional<Vec2> at;  ///< Without it, the tool is moved a little from where it was taken.
    double still = 0;
};

/// A tool whose working end the dish stands for with a probe: the tool is pressed, and then what is drawn is read.
template <class Dish>
ToolCase probed(const char* dish, const char* tool, const char* move, Pick<Dish> pressed, Pick<Dish> held,
                Pick<Dish> probe, Pick<Dish> target, Pick<Dish> drawnTarget, Part end, Hold hold = {},
                std::function<const Particles*(const Dish&)> flame = {}) {
    return {dish, tool, move,
            [=](Game& game, Finger& finger, const Node& node) {
                const auto& at = dynamic_cast<const Dish&>(node);
                pressAndNudge(finger, pressed(game, at));
                if (hold.at) finger.slideTo(*hold.at);
                if (hold.still > 0) {
                    finger.wait(hold.still);
                    finger.slideTo((hold.at ? *hold.at : game.finger()) + Vec2{1, 0});
                }
                // A target that does not show is read as one far off the screen, which no picture covers.
                const Node* aim = target(game, at);
                return Reading{dynamic_cast<const Sprite*>(held(game, at)), probe(game, at)->position(),
                               aim ? Headless::centreOf(aim) : Vec2{-1e4, -1e4},
                               dynamic_cast<const Sprite*>(drawnTarget(game, at)), flame ? flame(at) : nullptr};
            },
            end};
}

/// A tool that the game tests by its own box: only its target can be out of place.
template <class Dish>
ToolCase boxed(const char* dish, const char* tool, const char* move, Pick<Dish> pressed, Pick<Dish> held,
               Pick<Dish> target, Pick<Dish> drawnTarget) {
    ToolCase row = probed<Dish>(dish, tool, move, pressed, held, held, target, drawnTarget, {});
    row.isItsOwnProbe = true;
    return row;
}

/// A sprite that the dish holds as a member.
template <class Dish, class Member>
Pick<Dish> its(Member Dish::*member) {
    return [member](Game&, const Dish& dish) -> const Node* { return dish.*member; };
}
/// The first that is showing of sprites that the dish holds.
template <class Dish, class Member>
Pick<Dish> firstSeenOf(Member Dish::*member) {
    return [member](Game&, const Dish& dish) -> const Node* {
        const auto& all = dish.*member;
        const auto seen = std::ranges::find_if(all, isSeen);
        return seen == all.end() ? nullptr : *seen;
    };
}
/// The first sprite that a child can see showing this picture.
const Sprite* seenSpriteOf(const Node& node, const std::string& image) {
    const auto* sprite = dynamic_cast<const Sprite*>(&node);
    if (sprite && sprite->image() == image && isSeen(sprite)) return sprite;
    for (const auto& child : node.children()) {
        if (const Sprite* found = seenSpriteOf(*child, image)) return found;
    }
    return nullptr;
}
template <class Dish>
Pick<Dish> drawnAs(const char* image) {
    return [image](Game&, const Dish& dish) -> const Node* { return seenSpriteOf(dish, image); };
}

const std::vector<ToolCase>& toolTable() {
    using P = paniPuri;
    using Paella = Spanish_Paella;
    const Pick<Paella> paellaProbe = its(&Paella::dragProbe);
    const auto overPan = [&](const char* tool, const char* move, Pick<Paella> taken, Pick<Paella> held, Part end) {
        return probed<Paella>("paella", tool, move, taken, held, paellaProbe, its(&Paella::dropTarget),
                              its(&Paella::panBack), end);
    };
    static const std::vector<ToolCase> table{
        probed<Recipe2>("maki", "rice spoon", "scoop rice", its(&Recipe2::riceSpoon), its(&Recipe2::riceSpoon),
                        its(&Recipe2::touchFollower), its(&Recipe2::bowlHitBox), its(&Recipe2::riceBowl),
                        {0, 120, 115, 250}),
        probed<Recipe3>("rice_balls", "torch", "sear", its(&Recipe3::torch), its(&Recipe3::litTorch),
                        its(&Recipe3::touchFollower), firstSeenOf(&Recipe3::ballSlices),
                        firstSeenOf(&Recipe3::ballSlices), {}, {.at = Vec2{760, 420}, .still = 0.5},
                        [](const Recipe3& dish) -> const Particles* { return dish.torchFlame; }),
        probed<pelmeni>("dumplings", "mixing tool", "stir", its(&pelmeni::mixToolThumb), its(&pelmeni::mixTool),
                        its(&pelmeni::touchFollower), its(&pelmeni::meat), its(&pelmeni::meat), {55, 195, 150, 335}),
        probed<pelmeni>("dumplings", "round cutter", "stamp", its(&pelmeni::roundCutter), its(&pelmeni::roundCutter),
                        its(&pelmeni::touchFollower), firstSeenOf(&pelmeni::roundMarks), its(&pelmeni::rolledSheet),
                        {10, 110, 150, 255}),
        probed<pelmeni>(
            "dumplings", "chopsticks", "out of the pan",
            [](Game&, const pelmeni& dish) -> const Node* { return dish.chopsticks[1]; },
            [](Game&, const pelmeni& dish) -> const Node* { return dish.chopsticks[2]; }, its(&pelmeni::touchFollower),
            [](Game&, const pelmeni& dish) -> const Node* { return *std::ranges::find_if(dish.dumplings(), isSeen); },
            [](Game&, const pelmeni& dish) -> const Node* { return *std::ranges::find_if(dish.dumplings(), isSeen); },
            {0, 280, 60, 350}),
        probed<Paella>("paella", "knife", "knife to bulb", its(&Paella::knifeThumb), its(&Paella::sideKnife),
                       paellaProbe, its(&Paella::garlicBulb), its(&Paella::garlicBulb), {25, 10, 105, 240}),
        overPan("water jug", "water", its(&Paella::waterJug), its(&Paella::pouringJug), {300, 90, 360, 220}),
        overPan("tongs", "lift the squid", its(&Paella::tongs), its(&Paella::tongs), {100, 115, 210, 215}),
        overPan("oil bottle", "oil", its(&Paella::oilBottle), its(&Paella::oilBottle), {20, 5, 75, 65}),
        overPan("tray of onion", "onion", its(&Paella::ingredientTray), its(&Paella::ingredientTray), {40, 0, 245, 60}),
        // The stock and the rice pour once a point 150 above the finger is over the pan, some 80 above the lips of
        // their bowls: no picture of a bowl in the hand reaches it, so they are not in this table.
        probed<Paella>("paella", "ketchup bottle", "ketchup", its(&Paella::ketchupBottle), its(&Paella::heldKetchup),
                       paellaProbe, firstSeenOf(&Paella::ketchupGuides), firstSeenOf(&Paella::ketchupGuides),
                       {15, 135, 95, 205}),
        probed<Paella>("paella", "spoon", "stir garlic", its(&Paella::stirSpoon), its(&Paella::stirSpoon), paellaProbe,
                       its(&Paella::oilSpread), its(&Paella::oilSpread), {85, 170, 150, 245}, {.at = Vec2{480, 520}}),
        probed<P>(
            "puris", "rolling pin", "pin to dough",
            [](Game&, const P& dish) -> const Node* { return dish.bread.thumb; },
            [](Game&, const P& dish) -> const Node* { return dish.bread.inHand; }, its(&P::touchFollower),
            its(&P::doughTarget), its(&P::flour), {105, 25, 435, 105}),
        probed<P>("puris", "round cutter", "cut a round", its(&P::cutter), its(&P::cutter), its(&P::touchFollower),
                  firstSeenOf(&P::cutRings), its(&P::flour), {5, 85, 135, 212}),
        probed<P>("puris", "skimmer", "skim a puri", its(&P::skimmer), its(&P::skimmer), its(&P::touchFollower),
                  firstSeenOf(&P::panPuris), firstSeenOf(&P::panPuris), {30, 105, 220, 220}),
        probed<P>(
            "puris", "water jug", "pour water", [](Game&, const P& dish) -> const Node* { return dish.jug.thumb; },
            [](Game&, const P& dish) -> const Node* { return dish.jug.inHand; }, its(&P::touchFollower),
            its(&P::waterTarget), drawnAs<P>("glass_bowl_pani_puri.png"), {0, 10, 155, 45}),
        probed<P>("puris", "stirring spoon", "stir the water", its(&P::bigSpoon), its(&P::bigSpoon),
                  its(&P::touchFollower), its(&P::stirZone), its(&P::bowlWater), {16, 236, 100, 280}),
        probed<P>("puris", "wooden spoon", "stir the masala", its(&P::woodSpoon), its(&P::woodSpoon),
                  its(&P::touchFollower), its(&P::boiledPotato), its(&P::boiledPotato), {5, 225, 115, 370}),
        probed<P>("puris", "masala ladle", "spoon masala", its(&P::masalaSpoon), its(&P::masalaSpoon),
                  its(&P::touchFollower), firstSeenOf(&P::puriTargets), firstSeenOf(&P::crackedPuris),
                  {39, 297, 123, 341}),
        probed<P>("puris", "water ladle", "spoon water", its(&P::waterSpoon), its(&P::waterSpoon),
                  its(&P::touchFollower), firstSeenOf(&P::puriTargets), firstSeenOf(&P::crackedPuris),
                  {39, 297, 123, 341}),
        probed<foccacio_cake>("focaccia", "mixer", "mix", its(&foccacio_cake::mixer), its(&foccacio_cake::mixerInBowl),
                              its(&foccacio_cake::closeMark), its(&foccacio_cake::mixArea),
                              its(&foccacio_cake::flourInBowl), {95, 150, 185, 285}),
        probed<DolmaRecipe>("dolma", "slicing knife", "slice tomato", its(&DolmaRecipe::knifeTwo),
                            its(&DolmaRecipe::knifeTwo), its(&DolmaRecipe::touchFollower),
                            firstSeenOf(&DolmaRecipe::verticalCutLines), firstSeenOf(&DolmaRecipe::verticalCutLines),
                            {137, 15, 212, 215}),
        probed<DolmaRecipe>("dolma", "dicing knife", "dice tomato", its(&DolmaRecipe::knifeOne),
                            its(&DolmaRecipe::knifeOne), its(&DolmaRecipe::touchFollower),
                            firstSeenOf(&DolmaRecipe::horizontalCutLines),
                            firstSeenOf(&DolmaRecipe::horizontalCutLines), {160, 137, 370, 222}),
        probed<DolmaRecipe>("dolma", "tongs", "lift out leaves", its(&DolmaRecipe::tongs), its(&DolmaRecipe::tongs),
                            its(&DolmaRecipe::touchFollower), firstSeenOf(&DolmaRecipe::cleanLeaves),
                            firstSeenOf(&DolmaRecipe::cleanLeaves), {40, 180, 120, 260}),
        boxed<Tamagoyaki_Recipe>("omelette", "bowl of beaten egg", "strain", its(&Tamagoyaki_Recipe::pouringBowl),
                                 its(&Tamagoyaki_Recipe::pouringBowl), its(&Tamagoyaki_Recipe::sieveTop),
                                 its(&Tamagoyaki_Recipe::sieveBack)),
        boxed<Tamagoyaki_Recipe>("omelette", "brush", "oil the pan", its(&Tamagoyaki_Recipe::brushThumb),
                                 its(&Tamagoyaki_Recipe::brush), its(&Tamagoyaki_Recipe::panOil),
                                 its(&Tamagoyaki_Recipe::panBack)),
        // The bowl of egg pours as soon as it meets a box eight hundred wide round a point above the pan, which the
        // pan's picture does not cover; it is not in this table.
        boxed<sushi>("sushi", "sugar", "pour sugar", its(&sushi::sugar), its(&sushi::sugar), its(&sushi::bowlHitBox),
                     its(&sushi::mixingBowl)),
        boxed<sushi>("sushi", "vinegar bottle", "pour vinegar", its(&sushi::vinegarBottle), its(&sushi::vinegarBottle),
                     its(&sushi::bowlHitBox), its(&sushi::mixingBowl)),
        boxed<DolmaRecipe>("dolma", "oil bottle", "oil", its(&DolmaRecipe::oilThumb), its(&DolmaRecipe::oilHeld),
                           its(&DolmaRecipe::panHitBox), its(&DolmaRecipe::pan)),
        boxed<DolmaRecipe>("dolma", "squeezer of juice", "juice", its(&DolmaRecipe::lemonSqueezer),
                           its(&DolmaRecipe::squeezerPress), its(&DolmaRecipe::panHitBox), its(&DolmaRecipe::pan)),
        boxed<Recipe3>("rice_balls", "spoon", "scoop rice", its(&Recipe3::spoon), its(&Recipe3::spoon),
                       its(&Recipe3::bowlHitBox), its(&Recipe3::riceBowl)),
        boxed<P>("puris", "jar of chutney", "pour chutney", its(&P::jarFront), its(&P::jarFront), its(&P::chutneyBowl),
                 its(&P::chutneyBowl)),
        // The lemon is tested against the mincer's mouth, which lies above the squeezer's cone; its own test below
        // shows that it juices when its cut face is laid on the cone.
    };
    return table;
}

class CarriedTool : public testing::TestWithParam<ToolCase> {};

TEST_P(CarriedTool, ActsWhereItsPictureShowsItWorking) {
    const ToolCase& row = GetParam();
    Game game;
    game.launchInto(row.dish);
    Cook cook(game, row.dish);
    ASSERT_TRUE(cook.cookUntilDue(row.move));
    const Reading read = row.takeUp(game, cook.finger, *director().runningScene()->children().front());
    ASSERT_TRUE(read.tool && read.drawnTarget);
    const Vec2 pixel = pixelOf(read.tool, read.probe);
    if (row.isItsOwnProbe) {
        // Nothing to check on the tool: where its box meets the target, its picture does.
    } else if (read.flame) {
        EXPECT_GT(flameCover(read.flame, read.probe), 0) << "the probe is not on the drawn flame";
        const Vec2 middle = flameMiddle(read.flame);
        EXPECT_LT(distance(middle, read.probe), kFlameMiddleReach)
            << "the flame's body is drawn round " << middle.x << ", " << middle.y << ", away from where it works";
    } else {
        EXPECT_TRUE(isAmidInk(read.tool, read.probe, kJawGap))
            << "the probe is on the clear margin, at pixel " << pixel.x << ", " << pixel.y << " of "
            << read.tool->image();
        EXPECT_TRUE(row.businessEnd.contains(pixel)) << "the probe is at pixel " << pixel.x << ", " << pixel.y << " of "
                                                     << read.tool->image() << ", off the part that does the work";
    }
    EXPECT_TRUE(isAmidInk(read.drawnTarget, read.target, 1000))
        << "the target's middle, " << read.target.x << ", " << read.target.y << ", is not on "
        << read.drawnTarget->image();
    cook.finger.release();
}

INSTANTIATE_TEST_SUITE_P(EveryDish, CarriedTool, testing::ValuesIn(toolTable()), [](const auto& info) {
    std::string name = info.param.dish + "_" + info.param.tool;
    std::ranges::replace_if(
        name, [](char c) { return !std::isalnum(static_cast<unsigned char>(c)); }, '_');
    return name;
});

/// Where a point of a sprite's picture, in its pixels from the top left, is on the screen.
Vec2 onScreenOf(const Sprite* sprite, Vec2 pixel) {
    return sprite->toScreen().apply(Vec2{pixel.x, sprite->size().height - pixel.y});
}

/// The middle of the cup of a filling ladle, in its picture.
constexpr Vec2 kLadleCup{81, 319};
/// Half the width of the cup as it is carried, and the radius of the ring in a puri's hole.
constexpr double kCupAndRing = 39 + 28;

/// Which puris change as the child moves the ladle, and how far the drawn cup is from each then.
struct FillWatch {
    std::vector<double> cupToHole;

    FillWatch(Game& game, const paniPuri& dish, const Sprite* ladle) : game_(game) {
        game.afterFrame = [this, &dish, ladle, last = dish.puriStates]() mutable {
            for (int puri = 1; puri <= paniPuri::kPuris; ++puri) {
                if (dish.puriStates[puri] == last[puri]) continue;
                // The ladle has already begun to move over the hole; the finger has not.
                const Vec2 cup = game_.finger() + (onScreenOf(ladle, kLadleCup) - ladle->position());
                cupToHole.push_back(distance(cup, dish.puriTargets[puri]->position()));
            }
            last = dish.puriStates;
        };
    }
    ~FillWatch() { game_.afterFrame = nullptr; }

private:
    Game& game_;
};

// A child lays the ladle's cup on one puri after another, and the filling goes where the cup is.
TEST(Tools, ALadleFillsThePuriUnderItsCup) {
    for (const char* order : {"1234567", "7654321", "3142657", "5637214"}) {
        SCOPED_TRACE(order);
        Kitchen<paniPuri> kitchen("puris");
        auto& [game, dish, cook, finger] = kitchen;
        for (const auto& [move, ladle, before] :
             {std::tuple{"spoon masala", dish.masalaSpoon, paniPuri::Puri::Cracked},
              std::tuple{"spoon water", dish.waterSpoon, paniPuri::Puri::WithMasala}}) {
            SCOPED_TRACE(move);
            ASSERT_TRUE(cook.cookUntilDue(move));
            const FillWatch watch(game, dish, ladle);
            // A puri that the cup passes over on its way is filled then, and the child goes on to the next.
            for (int tries = 0; tries < 2 * paniPuri::kPuris; ++tries) {
                const std::string_view puris(order);
                const auto next =
                    std::ranges::find_if(puris, [&](char each) { return dish.puriStates[each - '0'] == before; });
                if (next == puris.end()) break;
                ASSERT_TRUE(game.waitUntil([&] { return dish.awaits(dish.step) && isAtRest(ladle); }));
                const Vec2 cupFromFinger = onScreenOf(ladle, kLadleCup) - ladle->position();
                finger.drag(ladle, dish.puriTargets[*next - '0']->position() - cupFromFinger);
                game.pass(2);
            }
            EXPECT_EQ(std::ranges::count(dish.puriStates, before), 0);
            for (const double cupToHole : watch.cupToHole) EXPECT_LT(cupToHole, kCupAndRing);
        }
    }
}

// Following the hint, the child lets go with the ladle's cup, not the finger, on the puri that it fills.
TEST(Tools, TheLadleHintEndsWithItsCupOnThePuriItFills) {
    for (const auto& [move, before, after] :
         {std::tuple{"spoon masala", paniPuri::Puri::Cracked, paniPuri::Puri::WithMasala},
          std::tuple{"spoon water", paniPuri::Puri::WithMasala, paniPuri::Puri::WithWater}}) {
        SCOPED_TRACE(move);
        Kitchen<paniPuri> kitchen("puris");
        auto& [game, dish, cook, finger] = kitchen;
        ASSERT_TRUE(cook.cookUntilDue(move));
        const Sprite* ladle = before == paniPuri::Puri::Cracked ? dish.masalaSpoon : dish.waterSpoon;
        const Vec2 cupFromFinger = onScreenOf(ladle, kLadleCup) - ladle->position();
        finger.followHint(dish.hintHand);
        const Vec2 cupAtEnd = game.finger() + cupFromFinger;
        game.pass(2);
        EXPECT_EQ(std::ranges::count(dish.puriStates, after), 1);
        const auto& holes = dish.puriTargets;
        const int under = *std::ranges::min_element(std::views::iota(1, paniPuri::kPuris + 1), {}, [&](int puri) {
            return distance(holes[puri]->position(), cupAtEnd);
        });
        EXPECT_LT(distance(holes[under]->position(), cupAtEnd), kCupAndRing);
        EXPECT_EQ(dish.puriStates[under], after) << "puri " << under;
    }
}

// Laid on the squeezer's cone, the lemon juices; beside the jug it does not.
TEST(Tools, TheLemonJuicesWithItsCutFaceOnTheCone) {
    // From the middles of the pictures, as they are drawn.
    constexpr Vec2 kConeTip{0, 166};
    constexpr Vec2 kCutFace{0, -30};
    struct Lay {
        Vec2 fromTip;
        bool juices;
    };
    for (const Lay lay : {Lay{{0, 0}, true}, Lay{{0, -30}, true}, Lay{{-40, -50}, true}, Lay{{40, -60}, true},
                          Lay{{0, -66}, true}, Lay{{200, -40}, false}, Lay{{0, -120}, false}}) {
        SCOPED_TRACE(testing::Message() << "cut face " << lay.fromTip.x << ", " << lay.fromTip.y << " from the tip");
        Kitchen<DolmaRecipe> kitchen("dolma");
        auto& [game, dish, cook, finger] = kitchen;
        ASSERT_TRUE(cook.cookUntilDue("squeeze lemon"));
        const Vec2 cutFace = dish.lemonSqueezer->position() + kConeTip + lay.fromTip;
        finger.press(dish.lemonThumb);
        finger.slideTo(cutFace - kCutFace);
        finger.release();
        EXPECT_EQ(dish.lemonDrops[1]->isRunningActions(), lay.juices);
    }
}

}  // namespace
}  // namespace zembrolia
