/*
 * Checks the geometry, drawing and loading of nodes. Boxes are measured in the parent's space,
 * drawing is judged by the quads that engine().draw() returns, and bad files by what
 * game.takeProblems() hands over. The expected numbers rest on wide.png being 100 by 40, dot.png
 * 10 by 10 and a layer 1024 by 768. Particles need a frame after they are added before they emit.
 */
#include "platform/stage.h"

namespace zembrolia {
namespace {

using Nodes = Stage;

MATCHER_P4(Spans, left, bottom, right, top, "") {
    return testing::Value(Vec2(arg.x, arg.y), IsAt(left, bottom)) &&
           testing::Value(Vec2(arg.right(), arg.top()), IsAt(right, top));
}

TEST_F(Nodes, ABoxIsTheUprightHullInTheParentsSpace) {
    Sprite* parent = scene->sprite("wide.png", {.at = Vec2{500, 500}, .scale = 2});
    const auto boxOf = [&](Placement placement) {
        placement.at = Vec2{200, 100};
        Sprite* sprite = parent->sprite("wide.png", placement);
        // A child far outside must not widen its parent's box.
        sprite->sprite("wide.png", {.at = Vec2{900, 900}});
        return sprite->box();
    };
    EXPECT_THAT(boxOf({.opacity = 0, .hidden = true}), Spans(150, 80, 250, 120));
    // Twice the width, mirrored about the left edge, gives x from 0 to 200; half the height,
    // hanging from the top, gives y from 80 to 100. The positive rotation in the next case turns
    // clockwise.
    EXPECT_THAT(boxOf({.scale = {-2, 0.5}, .anchor = {0, 1}}), Spans(0, 80, 200, 100));
    EXPECT_THAT(boxOf({.anchor = {0, 0}, .rotation = 90}), Spans(200, 0, 240, 100));
    // A child's coordinates count from the parent's lower left corner: 500 - 100 = 400 and 500 -
    // 40 = 460.
    EXPECT_THAT(Headless::centreOf(parent->sprite("dot.png", {.at = Vec2{0, 0}})), IsAt(400, 460));
}

TEST_F(Nodes, EdgesCountAndAScaleZeroBoxOnlyIntersects) {
    Sprite* sprite = scene->sprite("wide.png", {.at = Vec2{200, 100}});
    EXPECT_TRUE(sprite->contains({150, 80}) && sprite->contains({250, 120}));
    EXPECT_FALSE(sprite->contains({250.01, 120}));
    EXPECT_TRUE(sprite->intersects({250, 120, 5, 5}));
    sprite->setScale(0);
    EXPECT_FALSE(sprite->contains({200, 100}));
    // At scale 0 the box is the single point (200, 100), which still meets a rectangle around it
    // but has no inside to hit.
    EXPECT_TRUE(sprite->intersects({195, 95, 10, 10}));
    EXPECT_FALSE(sprite->intersects({201, 95, 10, 10}));
}

TEST_F(Nodes, ALayerIsPlacedByItsCornerAndPivotsOnItsAnchor) {
    Layer* layer = scene->layer({.at = Vec2{10, 20}});
    EXPECT_THAT(layer->box(), Spans(10, 20, 1034, 788));
    layer->setScale(0.5);
    // The pivot is the centre, (522, 404), so halving leaves 256 and 192 on either side of it.
    // With anchor (0, 0) the lower left corner stays put instead.
    EXPECT_THAT(layer->box(), Spans(266, 212, 778, 596));
    layer->setAnchor({0, 0});
    EXPECT_THAT(layer->box(), Spans(10, 20, 522, 404));
}

TEST_F(Nodes, AnImageSwapResizesAndKeepsTheRest) {
    ProgressBar* bar = scene->progressBar(
        "wide.png", {.at = Vec2{200, 100}, .scale = 2, .anchor = {0, 1}, .rotation = 720, .opacity = 254});
    bar->setPercent(99.99F);
    bar->setImage("dot.png");
    EXPECT_THAT(bar->box(), Spans(200, 80, 220, 100));
    EXPECT_EQ(std::tuple(bar->rotation(), bar->opacity(), bar->percent()), std::tuple(720.0, 254, 99.99F));
    bar->setPercent(bar->percent() + 1);
    EXPECT_EQ(bar->percent(), 100);
    bar->setPercent(-1);
    EXPECT_EQ(bar->percent(), 0);
}

TEST_F(Nodes, AreDrawnByGlobalZThenLocalZThenOrderOfAdding) {
    // Each sprite's opacity is its place in the expected order.
    const Vec2 at{5, 5};
    scene->button("dot.png", {.at = at, .z = -9, .opacity = 7, .globalZ = 0.5});
    scene->sprite("dot.png", {.at = at, .z = 9, .opacity = 6, .globalZ = 0.25});
    Sprite* raised = scene->sprite("dot.png", {.at = at, .opacity = 4});
    scene->sprite("dot.png", {.at = at, .z = 1, .opacity = 5});
    Sprite* parent = scene->sprite("dot.png", {.at = at, .opacity = 2});
    // A child's z counts within its parent, so 99 does not lift it over raised, while -1 puts the
    // next child beneath the parent itself.
    parent->sprite("dot.png", {.z = 99, .opacity = 3});
    parent->sprite("dot.png", {.z = -1, .opacity = 1});
    // Draws once beforehand, so that the z set next has to change an order already in use.
    engine().draw();
    raised->setZ(1);

    std::vector<int> order;
    for (const Quad& quad : engine().draw().quads) order.push_back(quad.tint.a);
    EXPECT_THAT(order, testing::ElementsAre(1, 2, 3, 4, 5, 6, 7));
}

TEST_F(Nodes, WhatCannotBeSeenIsNotDrawn) {
    const Vec2 at{50, 50};
    // isVisible() tells the sprite's own flag, not whether a parent hides it.
    EXPECT_TRUE(scene->layer({.hidden = true})->sprite("dot.png", {.at = at, .globalZ = 5})->isVisible());
    scene->layer({.scale = 0})->sprite("dot.png", {.at = at});
    scene->sprite("dot.png", {.at = at, .opacity = 0});
    scene->progressBar("dot.png", {.at = at});
    Sprite* parked = scene->sprite("dot.png", {.at = Vec2{3000, 50}});
    EXPECT_THAT(engine().draw().quads, testing::IsEmpty());

    // A parent off the screen must not take its child with it: 3000 - 5 - 2500 puts this one at x
    // = 495.
    parked->sprite("dot.png", {.at = Vec2{-2500, 0}});
    EXPECT_EQ(engine().draw().quads.size(), 1U);
}

TEST_F(Nodes, ABadImageIsReportedOnceAndGetsAStandInThatCanBeTouched) {
    files.write("short.png", pngHeader(9, 9).substr(0, 20));
    files.write("flat.png", pngHeader(9, 0));
    // Byte 16 of a PNG is the top byte of its width, so the width becomes more than four billion.
    files.write("huge.png", pngHeader(9, 9).replace(16, 1, "\xff"));
    files.write("words.png", "These few words are not a picture.");
    for (const std::string image : {"absent.png", "short.png", "flat.png", "huge.png", "words.png"}) {
        scene->sprite(image);
        EXPECT_TRUE(scene->sprite(image)->contains({10, 10}));
        EXPECT_THAT(game.takeProblems(), testing::ElementsAre(testing::HasSubstr(image)));
    }
}

class Emitters : public Stage {
protected:
    static constexpr std::string_view kPuff =
        "<plist><dict><key>image</key><string>dot.png</string><key>colors</key><string>#ff8000</string>"
        "<key>duration</key><real>0.5</real><key>rate</key><integer>120</integer><key>life</key><real>1</real>"
        "</dict></plist>";

    Emitters() { files.write("puff.plist", kPuff); }
};

TEST_F(Emitters, StartWhereTheyArePlacedAfterAddingAndThenFinish) {
    Particles* puff = scene->particles("puff.plist");
    EXPECT_EQ(puff->particleCount(), 0U);
    puff->setPosition({300, 200});
    game.frame(0.25);
    puff->setPosition({700, 700});
    // 0.25 s at 120 a second makes 30 particles. They stay where they were emitted although the
    // emitter has moved on.
    EXPECT_EQ(engine().draw().quads.size(), 30U);
    for (const Quad& quad : engine().draw().quads) {
        EXPECT_THAT(hull(quad.corners).centre(), IsAt(300, 200));
        EXPECT_EQ(quad.tint.g, 0x80);
    }

    // Brings the time to 1.55 s, past the 0.5 s of emitting plus 1 s of life.
    game.pass(1.3);
    EXPECT_FALSE(puff->isEmitting());
    EXPECT_EQ(puff->particleCount(), 0U);
    puff->restart();
    // A second restart must not add to the first, or the count below would exceed 30.
    puff->restart();
    game.frame(0.25);
    EXPECT_EQ(puff->particleCount(), 30U);
}

TEST_F(Emitters, ATruncatedOrNonsensicalFileIsReportedAndEmitsNothing) {
    std::vector<std::string> texts;
    for (std::size_t length = 0; length < kPuff.size(); ++length) texts.emplace_back(kPuff.substr(0, length));
    const std::pair<std::string_view, const char*> slips[] = {{"120", "nan"},   {"120", "1e30"},      {"120", "12x"},
                                                              {"rate", "rtae"}, {"#ff8000", "#ff80"}, {"dot.png", ""}};
    for (const auto& [right, wrong] : slips) {
        texts.push_back(std::string(kPuff).replace(kPuff.find(right), right.size(), wrong));
    }
    int count = 0;
    for (const std::string& text : texts) {
        const std::string name = numbered("bad{}.plist", ++count);
        files.write(name, text);
        Particles* puff = scene->particles(name);
        game.frame();
        EXPECT_EQ(puff->particleCount(), 0U) << text;
        EXPECT_THAT(game.takeProblems(), testing::ElementsAre(testing::HasSubstr(name))) << text;
    }
}

TEST_F(Emitters, AGarbledFileNeverDrawsNonsense) {
    std::mt19937 random(1);
    for (int round = 0; round < 300; ++round) {
        std::string text(kPuff);
        // Odd rounds put in any byte, even ones a character that can occur in a number, which may
        // turn a value extreme yet readable. The fixed seed makes each run of the test the same.
        text[random() % text.size()] = round % 2 ? static_cast<char>(random()) : "-09e."[random() % 5];
        const std::string name = numbered("garbled{}.plist", round);
        files.write(name, text);
        Particles* puff = scene->particles(name);
        game.frame(0.1);
        for (const Quad& quad : engine().draw().quads) EXPECT_LT(hull(quad.corners).width, 1e5) << text;
        EXPECT_LE(game.takeProblems().size(), 1U) << text;
        // Hides this emitter, so that the quads of later rounds come from their own file.
        puff->setVisible(false);
    }
}

}  // namespace
}  // namespace zembrolia
