/*
 * Checks how pictures are decoded ahead of use: prepare() queues a file under an id, threads or
 * decodeHereUntil() decode it, and take() hands it over, decoding on the caller's thread if it was
 * not ready. Numbered PNG files carry their number in the red channel, so a mixed-up picture is
 * noticed. Tests often delete a file before take() to prove that it had been read already. A
 * decoder made with 0 threads leaves its queue untouched until the caller works on it, which makes
 * the order testable.
 */
#include "platform/sdl/image_decoder.h"

#include <SDL_image.h>

#include <future>
#include <system_error>

#include "sdl/scratch_assets.h"

namespace zembrolia::sdl {
namespace {

using testing::ElementsAre;

/// False if the work takes longer than some seconds; it is then left to go on by itself.
bool returnsInTime(std::function<void()> work) {
    std::promise<void> done;
    std::future<void> isDone = done.get_future();
    // The work and the promise move into the thread, because a detached thread outlives this
    // function's locals.
    std::thread worker([work = std::move(work), done = std::move(done)]() mutable {
        work();
        done.set_value();
    });
    const bool isInTime = isDone.wait_for(std::chrono::seconds(10)) == std::future_status::ready;
    isInTime ? worker.join() : worker.detach();
    return isInTime;
}

std::size_t threadsInProcess() {
    // Linux keeps one entry here for each thread of the process.
    const auto tasks = std::filesystem::directory_iterator("/proc/self/task");
    return static_cast<std::size_t>(std::distance(begin(tasks), end(tasks)));
}

class Decoding : public ScratchAssets {
protected:
    /// A picture whose every pixel tells its number, and with a clear corner.
    std::filesystem::path write(int number, int width = 30, int height = 20) {
        // The number must fit in a byte, 0 to 255, to be read back from red.
        Bitmap bitmap = Bitmap::filled(width, height, {static_cast<std::uint8_t>(number), 100, 200, 255});
        bitmap.at(0, 0) = kClear;
        // The surface borrows the bitmap's pixels and does not copy them, so the bitmap has to
        // stay alive until the file is saved.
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
    decoder.prepare(1, first, kBytes, false);
    decoder.prepare(2, second, kBytes, false);
    // Asking for picture 1 again, now as needed soon, must not decode it twice: the ready bytes
    // stop at two pictures, not three.
    decoder.prepare(1, first, kBytes, true);
    ASSERT_TRUE(comesTrue([&] { return decoder.readyBytes() == 2 * kBytes; }));
    EXPECT_EQ(decoder.heldBytes(), 2 * kBytes);

    // Both were read before their files went.
    std::filesystem::remove(first);
    std::filesystem::remove(second);
    decoder.keepOnly({1});
    EXPECT_EQ(decoder.readyBytes(), kBytes);
    EXPECT_FALSE(decoder.knows(2));
    expectNumber(decoder.take(1, first), 1);
    EXPECT_EQ(decoder.heldBytes(), 0);
    // An id stays known after its picture is taken. That is how a second take can be counted as a
    // repeat.
    EXPECT_TRUE(decoder.knows(1));
    EXPECT_EQ(decoder.counts().onCaller, 0);
    EXPECT_EQ(decoder.counts().again, 0);

    // A picture taken already is read again when it is taken, and that is counted; a forgotten one is new.
    EXPECT_TRUE(decoder.take(1, first).bitmap.pixels.empty());
    // The files are gone, so both takes come back empty, but each still counts as work on the
    // caller. Picture 2 was forgotten by keepOnly(), so it adds nothing to the repeats: 2 on the
    // caller, 1 again.
    EXPECT_TRUE(decoder.take(2, second).bitmap.pixels.empty());
    EXPECT_EQ(decoder.counts().onCaller, 2);
    EXPECT_EQ(decoder.counts().again, 1);
}

// Without threads nothing is begun, and the order stays to be seen.
TEST_F(Decoding, whatIsNeededSoonGoesFirstAndTheRestInTheOrderAsked) {
    ImageDecoder waiting(0);
    waiting.prepare(1, write(1), kBytes, false);
    waiting.prepare(2, write(2), kBytes, false);
    waiting.prepare(3, write(3), kBytes, false);
    // Asking again without urgency leaves picture 2 in its old place.
    waiting.prepare(2, write(2), kBytes, false);
    EXPECT_THAT(waiting.waiting(), ElementsAre(1, 2, 3));
    // An urgent request moves to the very front, even before earlier urgent ones: 1, 2, 3 becomes
    // 3, 1, 2, and then picture 4 makes it 4, 3, 1, 2.
    waiting.prepare(3, write(3), kBytes, true);
    waiting.prepare(4, write(4), kBytes, true);
    EXPECT_THAT(waiting.waiting(), ElementsAre(4, 3, 1, 2));

    // Taken, it is decoded on this thread.
    expectNumber(waiting.take(3, folder / "3.png"), 3);
    EXPECT_THAT(waiting.waiting(), ElementsAre(4, 1, 2));
    EXPECT_EQ(waiting.counts().onCaller, 1);
}

TEST_F(Decoding, everyPictureComesRightWhetherItWaitsIsUnderWayIsDoneOrWasNeverAsked) {
    constexpr int kPictures = 40;
    std::vector<std::filesystem::path> files;
    for (int number = 0; number < kPictures; ++number) files.push_back(write(number));
    for (int number = 0; number < kPictures / 2; ++number)
        decoder.prepare(number, files[number], kBytes, number % 3 == 0);

    // Going backwards, the takes start with pictures 39 to 20, which were never asked for.
    // Meanwhile the threads work on 19 to 0, so those may be met in whatever state they have
    // reached.
    for (int number = kPictures - 1; number >= 0; --number) expectNumber(decoder.take(number, files[number]), number);
    EXPECT_EQ(decoder.readyBytes(), 0);
}

TEST_F(Decoding, aMissingOrDamagedFileComesEmptyAndAnOpaqueOneIsKnown) {
    writeGarbage("garbage.png");
    decoder.prepare(1, folder / "garbage.png", kBytes, false);
    decoder.prepare(2, folder / "missing.png", kBytes, false);
    EXPECT_TRUE(decoder.take(1, folder / "garbage.png").bitmap.pixels.empty());
    EXPECT_TRUE(decoder.take(2, folder / "missing.png").bitmap.pixels.empty());

    const Surface surface(SDL_CreateRGBSurfaceWithFormat(0, 4, 4, 32, SDL_PIXELFORMAT_RGBA32));
    SDL_FillRect(surface.get(), nullptr, SDL_MapRGBA(surface->format, 10, 20, 30, 255));
    IMG_SavePNG(surface.get(), (folder / "opaque.png").c_str());
    EXPECT_TRUE(decoder.take(3, folder / "opaque.png").isOpaque);
}

TEST_F(Decoding, aPictureOfOneColourComesAsOnePixel) {
    Bitmap cornered = Bitmap::filled(8, 8, kWhite);
    // The odd pixel sits in the last place, so a check that stopped early would take the picture
    // for plain white. All 64 pixels must then be kept.
    cornered.at(7, 7) = kClear;
    const struct {
        const char* what;
        Bitmap bitmap;
        std::size_t pixels;
        bool isOpaque;
    } pictures[] = {
        {"white", Bitmap::filled(1024, 768, kWhite), 1, true},
        {"clear", Bitmap::filled(8, 8, kClear), 1, false},
        {"white with a clear corner", cornered, 64, false},
    };
    for (const auto& [what, bitmap, pixels, isOpaque] : pictures) {
        const DecodedImage image = readyForTexture(bitmap);
        EXPECT_EQ(image.bitmap.pixels.size(), pixels) << what;
        // The first pixel is compared because it exists even when the picture has shrunk to one.
        EXPECT_EQ(image.bitmap.at(0, 0).g, bitmap.pixels.front().g) << what;
        EXPECT_EQ(image.isOpaque, isOpaque) << what;
    }
}

TEST_F(Decoding, theCallerDecodesWhatWaitsUntilItsTimeIsUp) {
    ImageDecoder alone(0);
    for (int id = 1; id <= 2; ++id) alone.prepare(id, write(id), kBytes, false);
    // The deadline has already come, so nothing may be started and the queue stays as it was.
    alone.decodeHereUntil(std::chrono::steady_clock::now());
    EXPECT_THAT(alone.waiting(), ElementsAre(1, 2));

    alone.decodeHereUntil(std::chrono::steady_clock::now() + std::chrono::seconds(10));
    EXPECT_THAT(alone.waiting(), testing::IsEmpty());
    EXPECT_EQ(alone.readyBytes(), 2 * kBytes);
    std::filesystem::remove(folder / "2.png");
    expectNumber(alone.take(2, folder / "2.png"), 2);
    // Both were counted when decodeHereUntil() decoded them on this thread; the take added
    // nothing, since picture 2 was ready.
    EXPECT_EQ(alone.counts().onCaller, 2);
}

// Its threads must neither hang it nor outlive it.
TEST_F(Decoding, goesWhileThereIsStillWorkWaiting) {
    const auto file = write(7, 1000, 1000);
    // Counted before the new decoder exists, so the threads of the fixture's own decoder are in
    // both counts.
    const std::size_t threads = threadsInProcess();
    auto leaving = std::make_unique<ImageDecoder>();
    // Fifty pictures of 4 million bytes each are meant to leave plenty in the queue when the first
    // is ready and the decoder is destroyed.
    for (int id = 0; id < 50; ++id) leaving->prepare(id, file, 1000 * 1000 * sizeof(Color), false);
    ASSERT_TRUE(comesTrue([&] { return leaving->readyBytes() > 0; }));
    EXPECT_TRUE(returnsInTime([&] { leaving.reset(); }));
    EXPECT_EQ(threadsInProcess(), threads);
}

TEST_F(Decoding, aThreadThatFailsToStartLeavesTheWorkToThoseThatDid) {
    int started = 0;
    const auto startOne = [&](std::function<void()> work) {
        // Four threads are asked for, but each start after the first throws the error that
        // std::thread gives when the system has none left. The constructor must survive that, and
        // the single thread must do the work and still be joined at the end.
        if (++started > 1) throw std::system_error(std::make_error_code(std::errc::resource_unavailable_try_again));
        return ImageDecoder::startThread(std::move(work));
    };
    std::unique_ptr<ImageDecoder> decoder;
    ASSERT_TRUE(returnsInTime([&] { decoder = std::make_unique<ImageDecoder>(4, startOne); }));
    decoder->prepare(1, write(1), kBytes, false);
    EXPECT_TRUE(comesTrue([&] { return decoder->readyBytes() == kBytes; }));
    EXPECT_TRUE(returnsInTime([&] { decoder.reset(); }));
}

}  // namespace
}  // namespace zembrolia::sdl
