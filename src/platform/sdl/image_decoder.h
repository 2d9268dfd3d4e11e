#pragma once

#include <chrono>
#include <condition_variable>
#include <deque>
#include <filesystem>
#include <functional>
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
/// colour, so that they scale smoothly. A picture of one colour becomes a single pixel.
DecodedImage readyForTexture(Bitmap bitmap);
/// Reads an image file. It may be called on any thread.
DecodedImage decodeImage(const std::filesystem::path& file);

/// Decodes image files on threads of its own, in turn, so that their pixels are ready before a frame
/// needs them. It knows each picture by its id from when it is first prepared or taken until it is
/// forgotten: whether it waits, is under way, is done, or has been taken. Only the thread that made it
/// may call it.
class ImageDecoder {
public:
    /// Runs the work on a new thread, or throws `std::system_error` as `std::jthread` does.
    using StartThread = std::function<std::jthread(std::function<void()>)>;

    /// Since the decoder was made.
    struct Counts {
        std::size_t onCaller = 0;  ///< Decodes on the calling thread, by `take` or `decodeHereUntil`.
        std::size_t again = 0;     ///< Decodes of a picture that had been decoded since it was last forgotten.
    };

    static unsigned defaultThreadCount();
    static std::jthread startThread(std::function<void()> work) { return std::jthread(std::move(work)); }

    /// A thread that fails to start leaves the work to those that did; with none, `take` does it all.
    explicit ImageDecoder(unsigned threads = defaultThreadCount(), const StartThread& start = startThread);
    ~ImageDecoder();
    ImageDecoder(const ImageDecoder&) = delete;
    ImageDecoder& operator=(const ImageDecoder&) = delete;

    /// Has a file decoded unless it waits, is under way or is done; one that has been taken is decoded
    /// again. One that is needed soon goes before all that wait, or is moved there; the others go last.
    /// `bytes` is what its pixels will take.
    void prepare(std::uint64_t id, const std::filesystem::path& file, std::size_t bytes, bool isNeededSoon);
    /// The pixels of a picture. It waits for them if they are under way, and decodes them on this thread
    /// if they have not been begun or were never asked for.
    DecodedImage take(std::uint64_t id, const std::filesystem::path& file);
    /// Decodes what waits on this thread as well, the next first, until then or until none waits.
    void decodeHereUntil(std::chrono::steady_clock::time_point until);
    /// Any picture that is done.
    std::optional<std::pair<std::uint64_t, DecodedImage>> takeAnyReady();
    /// True from when a picture is prepared or taken until it is forgotten.
    bool knows(std::uint64_t id) const;
    /// Forgets every picture but these, and drops their pixels.
    void keepOnly(const std::unordered_set<std::uint64_t>& ids);

    /// The pixels that are done and not yet taken.
    std::size_t readyBytes() const;
    /// Of all that wait, are under way or are done, as told to `prepare`.
    std::size_t heldBytes() const;
    /// The pictures that wait, the next first.
    std::vector<std::uint64_t> waiting() const;
    Counts counts() const;

private:
    enum class Stage { waiting, underWay, done, taken };

    struct Entry {
        std::filesystem::path file;
        std::size_t bytes = 0;
        Stage stage = Stage::waiting;
        bool isDecoded = false;    ///< At least once since it was first known.
        bool isForgotten = false;  ///< Under way, and to be dropped when done.
        DecodedImage image;        ///< When it is done.
    };

    /// Notes a decode of the picture.
    void countDecode(Entry& entry, bool isOnCaller);
    /// Decodes the next that waits, with the lock held but while decoding.
    void decodeNext(std::unique_lock<std::mutex>& lock, bool isOnCaller);
    void decodeInTurn();

    mutable std::mutex mutex_;
    std::condition_variable hasWork_;
    std::condition_variable hasFinished_;
    std::unordered_map<std::uint64_t, Entry> pictures_;
    std::deque<std::uint64_t> waiting_;  ///< Those at the stage, the next first.
    Counts counts_;
    bool isClosing_ = false;
    std::vector<std::jthread> threads_;
};

}  // namespace zembrolia::sdl
