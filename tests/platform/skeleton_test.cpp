/*
 * Writes skeleton and atlas files to a scratch folder, has figures made from them, and checks the
 * quads drawn or the problems logged. The tests make their figures through figure(), which hides
 * the one before, so the quads belong to the newest. Poses are read back through wrist(), which
 * needs both slots drawn. The tests of bad files damage a copy of the sound text and hand over to
 * expectStandInFor(), which relies on the name and node that figure() kept last.
 */
#include "stage.h"

namespace zembrolia {
namespace {

using testing::ElementsAre;

// A region is a name, then x, y, width and height in image pixels, then the point it is held at,
// also in image pixels: (50, 30) is the middle of the paw's left edge, which runs from (50, 20) to
// (50, 40).
constexpr const char* kAtlas = R"(wide.png
# Two parts, each held at its left end.
upper   0  0 50 10   0  5
paw    50 20 20 20  50 30
)";

/// An arm that points right: the shoulder at (10, 0), and the paw 50 further on.
constexpr const char* kArm = R"({
  "bones": {"shoulder": {"at": [10, 0]}, "wrist": {"parent": "shoulder", "at": [50, 0]}},
  "slots": {"upper": {"bone": "shoulder", "image": "upper"}, "paw": {"bone": "wrist", "image": "paw"}},
  "animations": {
    "lower": {"seconds": 2, "rotate": {"shoulder": [[0, 0], [2, 180]]}},
    "reach": {"seconds": 2, "move": {"wrist": [[0.5, [0, 0]], [1.5, [20, 0]]]}},
    "raise": {"seconds": 1, "rotate": {"shoulder": [[0, -90]]}, "scale": {"shoulder": [[0, [2, 1]]]}},
    "juggle": {"seconds": 3, "show": {"paw": [[0, "paw"], [1, "upper"], [2, ""]]}}
  }
})";

class Skeletons : public Stage {
protected:
    /// Stands at (300, 200). Its files are named after the order in which the figures were made.
    Skeleton* figure(const std::string& skeleton, const std::string& atlas = kAtlas) {
        if (last) last->setVisible(false);
        name = numbered("figure{}", ++count);
        files.write(name + ".json", skeleton);
        files.write(name + ".atlas", atlas);
        return last = scene->add<Skeleton>({.at = {300, 200}}, name + ".json", name + ".atlas");
    }

    static std::vector<Quad> quads() { return engine().draw().quads; }
    /// Where the paw is held, from the figure's origin.
    static Vec2 wrist() {
        // Corners 0 and 3 are the ends of the held edge, so their mean is the held point however
        // the paw is turned. at(1) throws if fewer than two quads are drawn.
        const Corners paw = quads().at(1).corners;
        return (paw[0] + paw[3]) * 0.5 - Vec2{300, 200};
    }

    void expectStandInFor(const std::string& extension) {
        last->setAnimation(0, "lower", Playback::Looping);
        game.frame();
        EXPECT_THAT(game.takeProblems(), ElementsAre("missing or damaged file: " + name + extension));
        EXPECT_EQ(quads().size(), 1);
    }

    Skeleton* last = nullptr;
    std::string name;
    int count = 0;
};

TEST_F(Skeletons, hangTheRegionsOfTheAtlasOnTheirBones) {
    figure(kArm)->setScale(2);

    ASSERT_EQ(quads().size(), 2);
    // The wrist is 10 + 50 = 60 from the origin, or 120 at double scale, which puts the paw's left
    // edge at x 420.
    const Quad paw = quads()[1];
    EXPECT_THAT(paw.corners, ElementsAre(IsAt(420, 180), IsAt(460, 180), IsAt(460, 220), IsAt(420, 220)));
    EXPECT_THAT(Transform{}.apply(paw.part), ElementsAre(IsAt(0.5, 0), IsAt(0.7, 0), IsAt(0.7, 0.5), IsAt(0.5, 0.5)));
}

TEST_F(Skeletons, easeFromKeyToKeyAndThenLoopOrHold) {
    // The wrist goes from 60 to 80 between 0.5 and 1.5 s. At 0.75 s, a quarter of the way, the
    // easing gives 3 x 0.0625 - 2 x 0.015625 = 0.15625, and 20 times that is 3.125. At 3 s a loop
    // of 2 s is back at 1 s, halfway, hence 70; so is 5 s at a time scale of 0.2.
    const struct {
        Playback playback;
        double timeScale;
        double seconds;
        double reach;
    } cases[] = {{Playback::Once, 1, 0.25, 60}, {Playback::Once, 1, 0.75, 63.125}, {Playback::Once, 1, 3, 80},
                 {Playback::Looping, 1, 3, 70}, {Playback::Looping, 0.2, 5, 70},   {Playback::Looping, 0, 1, 60}};
    for (const auto& [playback, timeScale, seconds, reach] : cases) {
        Skeleton* arm = figure(kArm);
        arm->setTimeScale(timeScale);
        arm->setAnimation(0, "reach", playback);
        game.pass(seconds);
        EXPECT_THAT(wrist(), IsAt(reach, 0)) << seconds << " s at " << timeScale;
    }
}

TEST_F(Skeletons, aHigherTrackWinsOnlyWhereItHasKeys) {
    Skeleton* arm = figure(kArm);
    // Set in reverse, so that the track's number decides and not the order of calls. Turned by -90
    // degrees and doubled, the 50 to the wrist stands as 100 above the shoulder.
    arm->setAnimation(1, "raise", Playback::Looping);
    arm->setAnimation(0, "lower", Playback::Looping);
    game.pass(0.5);
    EXPECT_THAT(wrist(), IsAt(10, 100));

    // The new animation starts from its beginning, and the lower track has run on beneath the old one.
    arm->setAnimation(1, "reach", Playback::Looping);
    // "reach" has no shoulder keys, so "lower" shows through: after 1 s in all it is halfway to
    // 180 degrees, and the arm points down.
    game.pass(0.5);
    EXPECT_THAT(wrist(), IsAt(10, -50));

    arm->setAnimation(1, "dance", Playback::Looping);
    EXPECT_THAT(game.takeProblems(), ElementsAre("figure1.json has no animation dance"));
    EXPECT_EQ(arm->animation(1), "reach");
}

TEST_F(Skeletons, keysChangeAndRemoveASlotsImage) {
    figure(kArm)->setAnimation(0, "juggle", Playback::Looping);
    game.pass(0.9);
    EXPECT_EQ(hull(quads().at(1).corners).width, 20);
    game.pass(0.2);
    EXPECT_EQ(hull(quads().at(1).corners).width, 50);
    game.pass(1);
    EXPECT_EQ(quads().size(), 1);
}

TEST_F(Skeletons, oneBasedOnAnotherGivesOnlyWhatDiffers) {
    files.write("arm.json", kArm);
    // Only the wrist's place differs: "raise", taken from arm.json, doubles 30 to 60 and turns it
    // upright.
    figure(R"({"basedOn": "arm.json", "bones": {"wrist": {"at": [30, 0]}}})")->setAnimation(0, "raise", Playback::Once);
    EXPECT_THAT(wrist(), IsAt(10, 60));
}

TEST_F(Skeletons, aTruncatedOrMissingFileIsLoggedAndGetsAStandIn) {
    const std::string skeleton = kArm;
    for (std::size_t length = 0; length < skeleton.size(); length += 7) {
        figure(skeleton.substr(0, length));
        expectStandInFor(".json");
    }
    const std::string atlas = kAtlas;
    // Even the last newline counts: a cut inside the last number leaves "50 3", which still reads
    // as a pair.
    for (std::size_t length = 0; length < atlas.size(); ++length) {
        figure(kArm, atlas.substr(0, length));
        expectStandInFor(".atlas");
    }
    scene->add<Skeleton>({}, "nobody.json", "nobody.atlas");
    EXPECT_THAT(game.takeProblems(), ElementsAre("missing or damaged file: nobody.json"));
}

TEST_F(Skeletons, aGarbledFileIsLoggedAndGetsAStandIn) {
    const auto garbled = [](std::string text, const std::string& sound, const std::string& damaged) {
        // If the sound text is not found, replace() throws, so an outdated case cannot slip
        // through with an undamaged file.
        return text.replace(text.find(sound), sound.size(), damaged);
    };
    const std::pair<std::string, std::string> skeletonFaults[] = {
        {R"("parent": "shoulder")", R"("parent": "wrist")"},
        {R"("bone": "wrist")", R"("bone": "elbow")"},
        {R"("image": "paw")", R"("image": 7)"},
        {R"({"at": [10, 0]})", "[]"},
        {"[10, 0]", "[10]"},
        {"[10, 0]", "[1e300, 0]"},
        {"[10, 0]", std::string(100'000, '[') + std::string(100'000, ']')},
        {R"("seconds": 2)", R"("seconds": 0)"},
        {"[[0, -90]]", "[]"},
        {"[[0, -90]]", "[0, -90]"},
        {R"("move": {"wrist")", R"("move": {"knee")"},
        {R"("bones")", R"("basedOn": "nobody.json", "bones")"},
        {R"("bones")", R"("basedOn": "", "bones")"},
    };
    for (const auto& [sound, damaged] : skeletonFaults) {
        SCOPED_TRACE(damaged.substr(0, 40));
        figure(garbled(kArm, sound, damaged));
        expectStandInFor(".json");
    }
    // In turn: a word for a number, a negative width, a right edge at 50 + 90 = 140 in an image
    // 100 wide, a value too many, and no region for the paw that the slot asks for.
    for (const char* region : {"paw 50 20 twenty 20 50 30", "paw 50 20 -20 20 50 30", "paw 50 20 90 20 50 30",
                               "paw 50 20 20 20 50 30 9", "claw 50 20 20 20 50 30"}) {
        SCOPED_TRACE(region);
        figure(kArm, garbled(kAtlas, "paw    50 20 20 20  50 30", region));
        expectStandInFor(".atlas");
    }
}

}  // namespace
}  // namespace zembrolia
