#pragma once

#include <condition_variable>
#include <deque>
#include <filesystem>
#include <mutex>
#include <optional>
#include <thread>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "platform/sdl/bitmap.h"

namespace zembrolia::sdl {

/// An image file's pixels, made ready to become a texture.
struct DecodedImage {
    Bitmap bitmap;  ///< Empty if the file is missing or damaged.
    bool isOpaque = false;
};

/// Notes whether the pixels hide what is behind them, and gives the clear ones their neighbours'
/// colour, so that they scale smoothly.
DecodedImage readyForTexture(Bitmap bitmap);
/// Reads an image file. It may be called on any thread.
DecodedImage decodeImage(const std::filesystem::path& file);

/// Decodes image files on threads of its own, in the order asked, those needed soon first, so that
/// their pixels are ready before a frame needs them. Pictures are known by their id. Only the thread
/// that made it may call it.
class ImageDecoder {
public:
    ImageDecoder();
    ~ImageDecoder();
    ImageDecoder(const ImageDecoder&) = delete;
    ImageDecoder& operator=(const ImageDecoder&) = delete;

    /// Has a file decoded unless it is waiting, under way or done already. One that is needed soon goes
    /// before all that wait, or is moved there.
    void prepare(std::uint64_t id, const std::filesystem::path& file, bool isNeededSoon = false);
    /// The pixels of a picture, which the decoder then forgets. It waits for them if they are under way,
    /// and decodes them on this thread if they have not been begun or were never asked for.
    DecodedImage take(std::uint64_t id, const std::filesystem::path& file);
    /// Any picture that is done, which the decoder then forgets.
    std::optional<std::pair<std::uint64_t, DecodedImage>> takeAnyReady();
    /// Forgets every picture that waits or is done, or is under way, and is not one of these.
    void keepOnly(const std::unordered_set<std::uint64_t>& ids);
    /// The pixels that are done and not yet taken.
    std::size_t readyBytes() const;

private:
    struct Job {
        std::uint64_t id;
        std::filesystem::path file;
    };

    void decodeInTurn();

    mutable std::mutex mutex_;
    std::condition_variable hasWork_;
    std::condition_variable hasFinished_;
    std::deque<Job> waiting_;
    std::unordered_set<std::uint64_t> underWay_;
    std::unordered_set<std::uint64_t> forgotten_;  ///< Under way, but no longer wanted.
    std::unordered_map<std::uint64_t, DecodedImage> done_;
    std::size_t readyBytes_ = 0;
    bool isClosing_ = false;
    std::vector<std::jthread> threads_;
};

}  // namespace zembrolia::sdl
