#include "platform/sdl/image_decoder.h"

#include <SDL_image.h>

#include "sdl/scratch_assets.h"

namespace zembrolia::sdl {
namespace {

class Decoding : public ScratchAssets {
protected:
    /// A picture whose every pixel tells its number, and with a clear corner.
    std::filesystem::path write(int number, int width = 30, int height = 20) {
        Bitmap bitmap = Bitmap::filled(width, height, {static_cast<std::uint8_t>(number), 100, 200, 255});
        bitmap.at(0, 0) = kClear;
        const Surface surface(SDL_CreateRGBSurfaceWithFormatFrom(bitmap.pixels.data(), bitmap.width, bitmap.height, 32,
                                                                 bitmap.width * 4, SDL_PIXELFORMAT_RGBA32));
        const std::filesystem::path file = folder / (std::to_string(number) + ".png");
        IMG_SavePNG(surface.get(), file.c_str());
        return file;
    }

    static void expectNumber(const DecodedImage& image, int number) {
        ASSERT_EQ(image.bitmap.width, 30) << number;
        EXPECT_EQ(image.bitmap.at(5, 5).r, number);
        // The clear corner took a neighbour's colour, for smooth scaling.
        EXPECT_EQ(image.bitmap.at(0, 0).r, number);
        EXPECT_FALSE(image.isOpaque);
    }

    static constexpr std::size_t kBytes = 30 * 20 * sizeof(Color);
    ImageDecoder decoder;
};

TEST_F(Decoding, preparedPicturesAreReadBeforeTheyAreTakenAndForgottenWhenNotWanted) {
    const auto first = write(1);
    const auto second = write(2);
    decoder.prepare(1, first);
    decoder.prepare(2, second);
    decoder.prepare(1, first);
    ASSERT_TRUE(comesTrue([&] { return decoder.readyBytes() == 2 * kBytes; }));

    // Both were read before their files went.
    std::filesystem::remove(first);
    std::filesystem::remove(second);
    decoder.keepOnly({1});
    EXPECT_EQ(decoder.readyBytes(), kBytes);
    expectNumber(decoder.take(1, first), 1);
    EXPECT_EQ(decoder.readyBytes(), 0);

    // A forgotten picture, or one taken already, is read again when it is taken.
    EXPECT_TRUE(decoder.take(2, second).bitmap.pixels.empty());
    EXPECT_TRUE(decoder.take(1, first).bitmap.pixels.empty());
}

TEST_F(Decoding, everyPictureComesRightWhetherItWaitsIsUnderWayIsDoneOrWasNeverAsked) {
    constexpr int kPictures = 40;
    std::vector<std::filesystem::path> files;
    for (int number = 0; number < kPictures; ++number) files.push_back(write(number));
    for (int number = 0; number < kPictures / 2; ++number) decoder.prepare(number, files[number], number % 3 == 0);

    for (int number = kPictures - 1; number >= 0; --number) expectNumber(decoder.take(number, files[number]), number);
    EXPECT_EQ(decoder.readyBytes(), 0);
}

TEST_F(Decoding, aMissingOrDamagedFileComesEmptyAndAnOpaqueOneIsKnown) {
    writeGarbage("garbage.png");
    decoder.prepare(1, folder / "garbage.png");
    decoder.prepare(2, folder / "missing.png");
    EXPECT_TRUE(decoder.take(1, folder / "garbage.png").bitmap.pixels.empty());
    EXPECT_TRUE(decoder.take(2, folder / "missing.png").bitmap.pixels.empty());

    const Surface surface(SDL_CreateRGBSurfaceWithFormat(0, 4, 4, 32, SDL_PIXELFORMAT_RGBA32));
    SDL_FillRect(surface.get(), nullptr, SDL_MapRGBA(surface->format, 10, 20, 30, 255));
    IMG_SavePNG(surface.get(), (folder / "opaque.png").c_str());
    EXPECT_TRUE(decoder.take(3, folder / "opaque.png").isOpaque);
}

// Its threads must neither hang it nor outlive it.
TEST_F(Decoding, goesWhileThereIsStillWorkWaiting) {
    const auto file = write(7, 1000, 1000);
    ImageDecoder leaving;
    for (int id = 0; id < 50; ++id) leaving.prepare(id, file);
}

}  // namespace
}  // namespace zembrolia::sdl
