/*
 * Checks text drawing by its pixels: letters, outline and shadow each have a colour of their own,
 * so the box round a colour shows where that layer landed. Fonts looks into a scratch folder, and
 * each test decides when arial.ttf is copied there.
 */
#include "platform/sdl/fonts.h"

#include "sdl/scratch_assets.h"

namespace zembrolia::sdl {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class Lettering : public ScratchAssets {
protected:
    void provideFont() const { std::filesystem::copy(BAKED_ASSETS "/arial.ttf", folder); }

    /// The box round all pixels of a colour, y down.
    static SDL_Rect inkOf(const Bitmap& bitmap, Color ink) {
        std::vector<SDL_Point> points;
        for (int y = 0; y < bitmap.height; ++y) {
            for (int x = 0; x < bitmap.width; ++x) {
                const Color pixel = bitmap.at(x, y);
                // Faint, blended edge pixels are left out, so a box can be a pixel off; the
                // tolerances of the tests allow for that.
                if (pixel.a > 200 && pixel.r == ink.r && pixel.g == ink.g && pixel.b == ink.b) points.push_back({x, y});
            }
        }
        SDL_Rect box{};
        SDL_EnclosePoints(points.data(), points.size(), nullptr, &box);
        return box;
    }

    Fonts fonts{folder};
};

TEST_F(Lettering, theOutlineSurroundsTheLettersAndTheShadowFallsBeside) {
    provideFont();
    constexpr Color kRim{255, 0, 0};
    const Text text{
        "HH",
        {.font = "arial.ttf", .size = 60, .shadow = TextShadow{kBlack, {5, -7}}, .outline = TextOutline{kRim, 3}}};

    const Bitmap bitmap = fonts.draw(text);
    const Size plain = fonts.measure({"HH", {"arial.ttf", 60}});
    // The outline of 3 lies on both sides and adds 6 each way, the shadow adds 5 and 7. Its y
    // points up, so -7 puts it 7 lower in the bitmap.
    EXPECT_EQ(fonts.measure(text), (Size{plain.width + 6 + 5, plain.height + 6 + 7}));
    EXPECT_EQ(bitmap.width, fonts.measure(text).width);

    const SDL_Rect fill = inkOf(bitmap, kWhite);
    const SDL_Rect rim = inkOf(bitmap, kRim);
    const SDL_Rect shadow = inkOf(bitmap, kBlack);
    EXPECT_NEAR(rim.x, fill.x - 3, 1);
    EXPECT_NEAR(rim.y, fill.y - 3, 1);
    EXPECT_NEAR(rim.w, fill.w + 6, 2);
    EXPECT_NEAR(shadow.x + shadow.w, rim.x + rim.w + 5, 1);
    EXPECT_NEAR(shadow.y + shadow.h, rim.y + rim.h + 7, 1);
}

TEST_F(Lettering, aDamagedFontIsReportedAndAnotherStandsIn) {
    writeGarbage("broken.ttf");
    EXPECT_GT(fonts.draw({"No font at all", {"broken.ttf", 20}}).width, 20);

    provideFont();
    EXPECT_GT(inkOf(fonts.draw({"Hello", {"broken.ttf", 40}}), kWhite).w, 40);
    // Both sizes met the same broken file, yet one report is expected.
    EXPECT_THAT(game.takeProblems(), ElementsAre(HasSubstr("broken.ttf")));
}

}  // namespace
}  // namespace zembrolia::sdl
