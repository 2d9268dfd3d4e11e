#include "platform/sdl/renderer.h"

#include <SDL_image.h>

#include "sdl/scratch_assets.h"
#include "support/frame_picture.h"

// The graphics driver does not free all that it takes.
extern "C" const char* __asan_default_options() {
    return "detect_leaks=0";
}

namespace zembrolia::sdl {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

constexpr Color kRed{255, 0, 0};
constexpr Color kGreen{0, 255, 0};
constexpr Color kBlue{0, 0, 255};
constexpr Rect kScreen{0, 0, 100, 100};

MATCHER_P(LooksLike, wanted, "") {
    *result_listener << "which is " << +arg.r << ' ' << +arg.g << ' ' << +arg.b;
    return std::abs(arg.r - wanted.r) + std::abs(arg.g - wanted.g) + std::abs(arg.b - wanted.b) <= 8;
}

/// Draws a screen of 100 x 100 with OpenGL into an unseen window of 200 x 100.
class Drawing : public ScratchAssets {
protected:
    static void SetUpTestSuite() { SDL_VideoInit("offscreen"); }
    static void TearDownTestSuite() { SDL_Quit(); }
    void SetUp() override {
        ASSERT_TRUE(target) << SDL_GetError();
        renderer.emplace(*target, fonts);
    }

    void save(const std::string& file, Bitmap bitmap) const {
        const Surface surface(SDL_CreateRGBSurfaceWithFormatFrom(bitmap.pixels.data(), bitmap.width, bitmap.height, 32,
                                                                 bitmap.width * 4, SDL_PIXELFORMAT_RGBA32));
        IMG_SavePNG(surface.get(), (folder / file).c_str());
    }

    const Picture& image(const std::string& file, Bitmap bitmap) {
        save(file, std::move(bitmap));
        return engine().assets.image(file);
    }

    /// Red and green above, blue and white below.
    const Picture& quarters() {
        Bitmap bitmap = Bitmap::filled(20, 20, kWhite);
        bitmap.cover(Bitmap::filled(10, 10, kRed), 0, 0);
        bitmap.cover(Bitmap::filled(10, 10, kGreen), 10, 0);
        bitmap.cover(Bitmap::filled(10, 10, kBlue), 0, 10);
        return image("quarters.png", bitmap);
    }

    /// Of one colour but for a corner: a picture of one colour takes a single pixel's memory.
    static Bitmap large(int width, int height, Color color = kBlue) {
        Bitmap bitmap = Bitmap::filled(width, height, color);
        bitmap.at(0, 0) = kWhite;
        return bitmap;
    }

    /// A picture that takes all the room that decoding ahead may fill.
    const Picture& fillingTheRoomAhead() {
        constexpr std::size_t kRoom = Renderer::kKeptBytes - Renderer::kRoomForShown;
        return image("large.png", large(4096, static_cast<int>(kRoom / sizeof(Color) / 4096)));
    }

    Canvas canvas(const Rect& clip = kScreen) { return {list, {}, clip, 0}; }

    Bitmap drawInWindow() {
        renderer->draw(list);
        Bitmap frame = Bitmap::filled(200, 100, kClear);
        SDL_RenderReadPixels(target.get(), nullptr, SDL_PIXELFORMAT_RGBA32, frame.pixels.data(), frame.width * 4);
        return frame;
    }

    /// As where there is no OpenGL.
    Bitmap drawInSoftware(int width, int height) {
        Surface surface(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGB888));
        {
            const Owned<SDL_Renderer, SDL_DestroyRenderer> software(SDL_CreateSoftwareRenderer(surface.get()));
            Renderer(*software, fonts).draw(list);
            SDL_RenderFlush(software.get());
        }
        return Bitmap::of(std::move(surface));
    }

    Bitmap drawToFile() {
        EXPECT_TRUE(saveFramePicture(list, fonts, folder / "frame.png"));
        return Bitmap::of(Surface(IMG_Load((folder / "frame.png").c_str())));
    }

    static Color at(const Bitmap& frame, int x, int y) { return frame.at(x * frame.width / 100, 99 - y); }

    DrawList list{.screen = {100, 100}, .scenes = {1}};
    Fonts fonts{folder};
    Owned<SDL_Window, SDL_DestroyWindow> window{SDL_CreateWindow("", 0, 0, 200, 100, SDL_WINDOW_OPENGL)};
    Owned<SDL_Renderer, SDL_DestroyRenderer> target{SDL_CreateRenderer(window.get(), -1, SDL_RENDERER_ACCELERATED)};
    std::optional<Renderer> renderer;
};

TEST_F(Drawing, theWindowAndASavedFrameShowTheSame) {
    const Picture& picture = quarters();
    canvas().paint(picture, {0, 0, 40, 40}, kWhite);
    canvas().paint(picture, {0, 0, 40, 40}, kWhite, {0, 0, 1, 1}, {{0, -1}, {1, 0}, {60, 40}});
    canvas({0, 60, 20, 40}).paint(picture, {0, 60, 40, 40}, {255, 0, 255, 128});
    canvas().paint(picture, {60, 60, 40, 40}, kWhite, {0.5, 0.5, 0.5, 0.5});

    const struct {
        const char* what;
        int x, y;
        Color color;
    } spots[] = {
        {"upright, top left", 10, 30, kRed},
        {"upright, bottom right", 30, 10, kWhite},
        {"turned clockwise, top right", 90, 30, kRed},
        {"turned clockwise, top left", 70, 30, kBlue},
        {"half faded", 10, 90, {128, 0, 0}},
        {"clipped away", 30, 70, kBlack},
        {"only the top right quarter", 70, 70, kGreen},
        {"nothing", 50, 50, kBlack},
    };
    for (const Bitmap& frame : {drawInWindow(), drawToFile(), drawInSoftware(100, 100)}) {
        for (const auto& spot : spots) {
            EXPECT_THAT(at(frame, spot.x, spot.y), LooksLike(spot.color)) << spot.what << ", width " << frame.width;
        }
    }
}

TEST_F(Drawing, aWholeBackgroundIsDrawnRightWithoutOpenGl) {
    Bitmap background = Bitmap::filled(1024, 768, kBlue);
    background.cover(Bitmap::filled(512, 384, kRed), 0, 0);
    // Mirrored, and a little askew.
    canvas().paint(image("background.png", background), kScreen, kWhite, {0, 0, 1, 1}, {{-1, 0.01}, {0, 1}, {100, 0}});

    const Bitmap frame = drawInSoftware(1600, 1200);
    for (const int x : {5, 45, 55, 95}) {
        for (const int y : {5, 45, 55, 95}) {
            const Color seen = frame.at(x * frame.width / 100, (100 - y) * frame.height / 100);
            EXPECT_THAT(seen, LooksLike(x > 50 && y > 50 ? kRed : kBlue)) << x << ' ' << y;
        }
    }
}

TEST_F(Drawing, anEnlargedShapeIsSmoothAndHasNoDarkFringe) {
    Bitmap dot = Bitmap::filled(3, 3, kClear);
    dot.at(1, 1) = kRed;
    canvas().paint(image("white.png", Bitmap::filled(1, 1, kWhite)), kScreen, kWhite);
    canvas().paint(image("dot.png", dot), kScreen, kWhite);

    for (const Bitmap& frame : {drawInWindow(), drawToFile()}) {
        EXPECT_NEAR(at(frame, 33, 50).g, 128, 20) << "width " << frame.width;
        EXPECT_GE(std::ranges::min(frame.pixels, {}, &Color::r).r, 248) << "width " << frame.width;
    }
}

// A flash over the screen is kept as one pixel, and a part of it still shows.
TEST_F(Drawing, aPictureOfOneColourLooksAsItIsDrawn) {
    canvas().paint(image("flash.png", Bitmap::filled(1024, 768, kGreen)), {0, 0, 40, 100}, kWhite, {0, 0, 0.4, 1});
    for (const Bitmap& frame : {drawInWindow(), drawToFile(), drawInSoftware(100, 100)}) {
        EXPECT_THAT(at(frame, 20, 50), LooksLike(kGreen)) << "width " << frame.width;
        EXPECT_THAT(at(frame, 60, 50), LooksLike(kBlack)) << "width " << frame.width;
    }
}

TEST_F(Drawing, texturesGoWithTheirSceneOrTheOldestWhenTooManyAreKept) {
    canvas().paint(image("shared.png", Bitmap::filled(1, 1, kRed)), {0, 0, 2, 2}, kWhite);
    canvas().paint(image("first.png", Bitmap::filled(1, 1, kGreen)), {50, 0, 2, 2}, kWhite);
    renderer->draw(list);
    list.quads.pop_back();
    renderer->draw(list);
    EXPECT_EQ(renderer->textureCount(), 2);

    std::filesystem::remove(folder / "shared.png");
    list.scenes = {2};
    EXPECT_THAT(at(drawInWindow(), 1, 1), LooksLike(kRed));
    EXPECT_EQ(renderer->textureCount(), 1);

    // With this one there are too many, and the one out of sight the longest goes.
    const Picture& second = image("second.png", large(4096, 1, kGreen));
    list.quads.clear();
    canvas().paint(second, kScreen, kWhite);
    renderer->draw(list);
    list.quads.clear();
    canvas().paint(image("large.png", large(4096, Renderer::kKeptBytes / sizeof(Color) / 4096 - 1)), kScreen, kWhite);
    renderer->draw(list);
    EXPECT_EQ(renderer->textureCount(), 2);
    std::filesystem::remove(folder / "second.png");
    list.quads.clear();
    canvas().paint(second, kScreen, kWhite);
    EXPECT_THAT(at(drawInWindow(), 50, 50), LooksLike(kGreen));
    EXPECT_THAT(game.takeProblems(), testing::IsEmpty());
}

// A pop-up over a dish must not cost the dish what it has decoded ahead.
TEST_F(Drawing, aCoveredSceneKeepsWhatItMadeAheadAndALeavingOneLetsItGo) {
    canvas().paint(image("shown.png", Bitmap::filled(1, 1, kRed)), kScreen, kWhite);
    const Picture& hidden = image("hidden.png", Bitmap::filled(2, 2, kGreen));
    const Picture& later = image("later.png", Bitmap::filled(3, 3, kGreen));
    // A frame that makes no texture for itself makes one ahead.
    renderer->draw(list);
    ASSERT_TRUE(comesTrue([&] {
        renderer->draw(list);
        return renderer->textureCount() == 3;
    }));

    list.scenes = {1, 2};
    list.quads.clear();
    canvas().paint(image("cover.png", Bitmap::filled(1, 1, kBlue)), kScreen, kWhite);
    renderer->draw(list);
    EXPECT_EQ(renderer->textureCount(), 4);

    // Back under it, both were read before their files went; the cover's texture has gone.
    std::filesystem::remove(folder / "hidden.png");
    std::filesystem::remove(folder / "later.png");
    list.scenes = {1};
    list.quads.clear();
    canvas().paint(hidden, kScreen, kWhite);
    EXPECT_THAT(at(drawInWindow(), 50, 50), LooksLike(kGreen));
    EXPECT_EQ(renderer->textureCount(), 3);
    EXPECT_EQ(renderer->decoder().counts().again, 0);

    // A scene in its place keeps only what it shows, and what it asks for.
    list.scenes = {3};
    list.quads.clear();
    canvas().paint(later, kScreen, kWhite);
    image("new.png", Bitmap::filled(1, 1, kBlue));
    EXPECT_THAT(at(drawInWindow(), 50, 50), LooksLike(kGreen));
    EXPECT_TRUE(comesTrue([&] {
        renderer->draw(list);
        return renderer->textureCount() == 2;
    }));
    EXPECT_FALSE(renderer->decoder().knows(hidden.id));
    EXPECT_THAT(game.takeProblems(), testing::IsEmpty());
}

// A flash that shows now and then comes back when its action asks for it again, and not before.
TEST_F(Drawing, aPictureLetGoIsDecodedAgainOnlyWhenItIsWanted) {
    const Picture& flash = image("flash.png", Bitmap::filled(2, 2, kGreen));
    canvas().paint(flash, kScreen, kWhite);
    renderer->draw(list);
    list.quads.clear();
    canvas().paint(image("large.png", large(4096, Renderer::kKeptBytes / sizeof(Color) / 4096)), kScreen, kWhite);
    renderer->draw(list);
    EXPECT_EQ(renderer->textureCount(), 1);

    for (int frame = 0; frame < 10; ++frame) renderer->draw(list);
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    EXPECT_EQ(renderer->decoder().readyBytes(), 0);
    EXPECT_EQ(renderer->decoder().counts().again, 0);

    engine().assets.image("flash.png");
    renderer->draw(list);
    // Done, it may have become a texture in the same frame.
    ASSERT_TRUE(comesTrue([&] { return renderer->decoder().readyBytes() > 0 || renderer->textureCount() == 2; }));
    std::filesystem::remove(folder / "flash.png");
    canvas().paint(flash, kScreen, kWhite);
    EXPECT_THAT(at(drawInWindow(), 50, 50), LooksLike(kGreen));
    EXPECT_EQ(renderer->decoder().counts().again, 1);
    EXPECT_THAT(game.takeProblems(), testing::IsEmpty());
}

// A roll that changes its picture in play, which nothing asked for as the dish was built.
TEST_F(Drawing, aPictureOnItsScenesListIsDecodedAheadOfBeingSetInPlay) {
    save("rolled.png", Bitmap::filled(2, 2, kGreen));
    std::ofstream(folder / "dish.pictures") << "shown.png\nrolled.png\n";
    canvas().paint(image("shown.png", Bitmap::filled(1, 1, kRed)), kScreen, kWhite);
    engine().assets.askAheadFor("dish", {"dish", "no list"});
    ASSERT_TRUE(comesTrue([&] {
        renderer->draw(list);
        return renderer->textureCount() == 2;
    }));

    std::filesystem::remove(folder / "rolled.png");
    const std::size_t decodedBefore = renderer->decoder().counts().onCaller;
    list.quads.clear();
    canvas().paint(engine().assets.image("rolled.png"), kScreen, kWhite);
    EXPECT_THAT(at(drawInWindow(), 50, 50), LooksLike(kGreen));
    EXPECT_EQ(renderer->decoder().counts().onCaller, decodedBefore);
    EXPECT_THAT(game.takeProblems(), testing::IsEmpty());
}

// What the dish shows as it is cooked, in the order it first shows it; what else it built; the rest of
// its folder, the smallest first.
TEST_F(Drawing, aDishAsksForItsPicturesInTheOrderOfNeed) {
    Renderer waiting(*target, fonts, 0, {});
    std::ofstream(folder / "dish.order") << "later.png\nbuilt.png\n";
    std::ofstream(folder / "dish.pictures") << "large.png\nbuilt.png\nsmall.png\n";
    const Picture& later = image("later.png", Bitmap::filled(2, 2, kRed));
    const Picture& small = image("small.png", Bitmap::filled(1, 1, kRed));
    const Picture& large = image("large.png", Bitmap::filled(4, 4, kRed));
    engine().assets.takeWantedImages();
    const Picture& other = image("other.png", Bitmap::filled(3, 3, kRed));
    const Picture& built = image("built.png", Bitmap::filled(3, 3, kRed));
    engine().assets.askAheadFor("dish", {"dish"});
    waiting.draw(list);
    EXPECT_THAT(waiting.decoder().waiting(), ElementsAre(later.id, built.id, other.id, small.id, large.id));
}

// Two pictures shown at the start, one of which the cook shows again at the end, and then the dish's
// steps, while a large picture holds all the room there is.
TEST_F(Drawing, whatTheDishHasDoneWithGoesToMakeRoomForWhatComesNext) {
    Renderer alone(*target, fonts, 0, {});
    const std::size_t steps = Renderer::kDoneMargin + 4;
    std::ofstream order(folder / "dish.order");
    order << "done.png\t2\nlater.png\t" << steps + 9 << "\nlarge.png\t9\nnext.png\t9\n";
    const Picture& done = image("done.png", Bitmap::filled(1, 1, kRed));
    const Picture& later = image("later.png", Bitmap::filled(1, 1, kGreen));
    fillingTheRoomAhead();
    image("next.png", Bitmap::filled(1, 1, kBlue));
    std::vector<const Picture*> shown;
    for (std::size_t step = 0; step < steps; ++step) {
        const std::string file = "step " + std::to_string(step) + ".png";
        order << file << '\t' << step + 3 << '\n';
        shown.push_back(&image(file, Bitmap::filled(1, 1, kRed)));
    }
    order.close();
    engine().assets.askAheadFor("dish", {});

    canvas().paint(done, kScreen, kWhite);
    canvas().paint(later, kScreen, kWhite);
    alone.draw(list);
    for (const Picture* step : shown) {
        list.quads.clear();
        canvas().paint(*step, kScreen, kWhite);
        alone.draw(list);
    }
    EXPECT_EQ(alone.decoder().counts().again, 0);

    // Shown again, the one the dish had done with is decoded again; the other was kept.
    list.quads.clear();
    canvas().paint(later, kScreen, kWhite);
    alone.draw(list);
    EXPECT_EQ(alone.decoder().counts().again, 0);
    list.quads.clear();
    canvas().paint(done, kScreen, kWhite);
    alone.draw(list);
    EXPECT_EQ(alone.decoder().counts().again, 1);
}

// Without threads to decode them, and without the help of the frame that opens the scene, what waits
// shows the order.
TEST_F(Drawing, picturesAreDecodedSoonestNeededFirst) {
    Renderer waiting(*target, fonts, 0, {});
    canvas().paint(image("shown.png", Bitmap::filled(1, 1, kRed)), kScreen, kWhite);
    const Picture& small = image("small.png", Bitmap::filled(1, 1, kRed));
    const Picture& large = image("large.png", Bitmap::filled(4, 4, kRed));
    const Picture& middle = image("middle.png", Bitmap::filled(2, 2, kRed));
    waiting.draw(list);
    EXPECT_THAT(waiting.decoder().waiting(), ElementsAre(small.id, large.id, middle.id));

    // Asked for in play, it is about to be shown.
    engine().assets.image("middle.png");
    waiting.draw(list);
    EXPECT_THAT(waiting.decoder().waiting(), ElementsAre(middle.id, small.id, large.id));

    // Shown, it is taken at once.
    list.quads.clear();
    canvas().paint(large, kScreen, kWhite);
    waiting.draw(list);
    EXPECT_THAT(waiting.decoder().waiting(), ElementsAre(middle.id, small.id));
    EXPECT_EQ(waiting.decoder().counts().onCaller, 2);
}

// The tags that a pop-up's buttons flash a moment after it opens, while the dish under it still waits
// for room to decode ahead.
TEST_F(Drawing, aPopUpIsDecodedBeforeWhatWaitsUnderIt) {
    Renderer waiting(*target, fonts, 0, {});
    canvas().paint(image("shown.png", Bitmap::filled(1, 1, kRed)), kScreen, kWhite);
    const Picture& dishPicture = fillingTheRoomAhead();
    image("later.png", Bitmap::filled(1, 1, kRed));
    waiting.draw(list);
    EXPECT_THAT(waiting.decoder().waiting(), ElementsAre(dishPicture.id));

    list.scenes = {1, 2};
    list.quads.clear();
    canvas().paint(image("cover.png", Bitmap::filled(1, 1, kBlue)), kScreen, kWhite);
    const Picture& first = image("tag_1.png", Bitmap::filled(2, 2, kGreen));
    const Picture& second = image("tag_2.png", Bitmap::filled(2, 2, kBlue));
    waiting.draw(list);
    EXPECT_THAT(waiting.decoder().waiting(), ElementsAre(first.id, second.id, dishPicture.id));
}

// A hint hand that a dish builds hidden and shows as soon as play begins.
TEST_F(Drawing, theFrameThatOpensASceneDecodesWhatTheSceneAskedFor) {
    Renderer opening(*target, fonts, 0);
    canvas().paint(image("shown.png", Bitmap::filled(1, 1, kRed)), kScreen, kWhite);
    const Picture& hand = image("hand.png", Bitmap::filled(2, 2, kGreen));
    opening.draw(list);
    EXPECT_THAT(opening.decoder().waiting(), testing::IsEmpty());
    EXPECT_GT(opening.decoder().readyBytes(), 0);

    // In play, what is asked for is left to the threads.
    const Picture& later = image("later.png", Bitmap::filled(3, 3, kBlue));
    std::filesystem::remove(folder / "hand.png");
    const std::size_t decodedBefore = opening.decoder().counts().onCaller;
    list.quads.clear();
    canvas().paint(hand, kScreen, kWhite);
    opening.draw(list);
    EXPECT_THAT(opening.decoder().waiting(), ElementsAre(later.id));
    EXPECT_EQ(opening.decoder().counts().onCaller, decodedBefore);
    EXPECT_THAT(game.takeProblems(), testing::IsEmpty());
}

TEST_F(Drawing, aTruncatedImageIsReportedOnceAndStillShows) {
    canvas().paint(quarters(), kScreen, kWhite);
    std::filesystem::resize_file(folder / "quarters.png", 45);

    drawInWindow();
    EXPECT_THAT(at(drawInWindow(), 50, 50), testing::Not(LooksLike(kBlack)));
    EXPECT_THAT(game.takeProblems(), ElementsAre(HasSubstr("quarters.png")));
}

}  // namespace
}  // namespace zembrolia::sdl
