/*
 * Turns image files into pixels ready for a texture, on worker threads or on the caller's. One
 * mutex guards the map of pictures, the queue of waiting ids and the counts, and is released while
 * a file is decoded. A request puts an id in the queue; a worker, or the caller with time to
 * spare, pulls it from the front, decodes it and stores the result, which the caller then takes.
 * Taken pictures stay known without their pixels until they are forgotten.
 */
#include "platform/sdl/image_decoder.h"

#include <algorithm>
#include <system_error>
#include <utility>

#include "platform/sdl/pixels.h"

namespace zembrolia::sdl {

DecodedImage readyForTexture(Bitmap bitmap) {
    // A flash or a veil over the whole screen is drawn as well from a single pixel, which takes no memory
    // and no time to become a texture.
    if (bitmap.isOneColour()) bitmap = Bitmap::filled(1, 1, bitmap.pixels.front());
    DecodedImage image{.bitmap = std::move(bitmap)};
    image.isOpaque = !image.bitmap.pixels.empty() && image.bitmap.isOpaque();
    if (!image.isOpaque) image.bitmap.bleedEdges();
    return image;
}

DecodedImage decodeImage(const std::filesystem::path& file) {
    return readyForTexture(readImage(file));
}

/// Enough to keep ahead of a scene's animations, and few enough to leave the drawing its processors.
unsigned ImageDecoder::defaultThreadCount() {
    // Six processors give 3 threads and sixteen give 4; an unknown count is reported as 0 and
    // gives 1.
    return std::clamp(std::thread::hardware_concurrency() / 2, 1U, 4U);
}

ImageDecoder::ImageDecoder(unsigned threads, const StartThread& start) {
    try {
        while (threads_.size() < threads) threads_.push_back(start([this] { decodeInTurn(); }));
    } catch (const std::system_error&) {
        // Fewer threads only make decoding ahead slower.
    }
}

ImageDecoder::~ImageDecoder() {
    {
        const std::lock_guard lock(mutex_);
        // Set under the lock, so that no worker can miss it between testing and going to sleep.
        // Workers look at it only between pictures: one under way is finished, and those still
        // waiting are left undecoded.
        isClosing_ = true;
    }
    hasWork_.notify_all();
    for (std::jthread& thread : threads_) thread.join();
}

void ImageDecoder::prepare(std::uint64_t id, const std::filesystem::path& file, std::size_t bytes, bool isNeededSoon) {
    {
        const std::lock_guard lock(mutex_);
        const auto [known, isNew] = pictures_.try_emplace(id, Entry{.file = file, .bytes = bytes});
        Entry& entry = known->second;
        if (!isNew) {
            switch (entry.stage) {
                // A picture that was to be dropped when done is wanted again, so its decode is
                // kept.
                case Stage::underWay: entry.isForgotten = false; return;
                case Stage::done: return;
                case Stage::waiting:
                    if (!isNeededSoon) return;
                    // Taken out here and put back in front below, so that an id is in the queue
                    // only once.
                    std::erase(waiting_, id);
                    break;
                case Stage::taken: entry.stage = Stage::waiting; break;
            }
        }
        if (isNeededSoon) {
            waiting_.push_front(id);
        } else {
            waiting_.push_back(id);
        }
    }
    hasWork_.notify_one();
}

DecodedImage ImageDecoder::take(std::uint64_t id, const std::filesystem::path& file) {
    std::unique_lock lock(mutex_);
    // A picture not known before is entered as taken, so it skips the branches for the other
    // stages and is decoded here.
    const auto [known, isNew] = pictures_.try_emplace(id, Entry{.file = file, .stage = Stage::taken});
    Entry& entry = known->second;
    if (entry.stage == Stage::underWay) {
        // Clearing this keeps the worker from erasing the entry that the wait below refers to.
        entry.isForgotten = false;
        hasFinished_.wait(lock, [&] { return entry.stage != Stage::underWay; });
    }
    if (entry.stage == Stage::done) {
        entry.stage = Stage::taken;
        return std::move(entry.image);
    }
    // Begun here, it is done sooner than if it waited for a thread.
    if (entry.stage == Stage::waiting) std::erase(waiting_, id);
    countDecode(entry, true);
    entry.stage = Stage::taken;
    lock.unlock();
    return decodeImage(file);
}

// The time is checked only between pictures, so the last one may run past it.
void ImageDecoder::decodeHereUntil(std::chrono::steady_clock::time_point until) {
    std::unique_lock lock(mutex_);
    while (!waiting_.empty() && std::chrono::steady_clock::now() < until) decodeNext(lock, true);
}

std::optional<std::pair<std::uint64_t, DecodedImage>> ImageDecoder::takeAnyReady() {
    const std::lock_guard lock(mutex_);
    const auto ready = std::ranges::find(pictures_, Stage::done, [](const auto& known) { return known.second.stage; });
    if (ready == pictures_.end()) return {};
    ready->second.stage = Stage::taken;
    return std::pair{ready->first, std::move(ready->second.image)};
}

bool ImageDecoder::knows(std::uint64_t id) const {
    const std::lock_guard lock(mutex_);
    return pictures_.contains(id);
}

void ImageDecoder::keepOnly(const std::unordered_set<std::uint64_t>& ids) {
    // Declared outside the locked block, so that the pixels are freed after the mutex is released
    // and workers need not wait for that.
    std::vector<DecodedImage> unwanted;
    {
        const std::lock_guard lock(mutex_);
        std::erase_if(waiting_, [&](std::uint64_t id) { return !ids.contains(id); });
        for (auto known = pictures_.begin(); known != pictures_.end();) {
            Entry& entry = known->second;
            if (ids.contains(known->first)) {
                ++known;
            } else if (entry.stage == Stage::underWay) {
                // The thread that decodes it still uses this entry, so erasing it is left to
                // `decodeNext`.
                entry.isForgotten = true;
                ++known;
            } else {
                unwanted.push_back(std::move(entry.image));
                known = pictures_.erase(known);
            }
        }
    }
}

std::size_t ImageDecoder::readyBytes() const {
    const std::lock_guard lock(mutex_);
    std::size_t bytes = 0;
    for (const auto& [id, entry] : pictures_) {
        bytes += entry.stage == Stage::done ? entry.image.bitmap.pixels.size() * sizeof(Color) : 0;
    }
    return bytes;
}

std::size_t ImageDecoder::heldBytes() const {
    const std::lock_guard lock(mutex_);
    std::size_t bytes = 0;
    for (const auto& [id, entry] : pictures_) bytes += entry.stage == Stage::taken ? 0 : entry.bytes;
    return bytes;
}

std::vector<std::uint64_t> ImageDecoder::waiting() const {
    const std::lock_guard lock(mutex_);
    return {waiting_.begin(), waiting_.end()};
}

ImageDecoder::Counts ImageDecoder::counts() const {
    const std::lock_guard lock(mutex_);
    return counts_;
}

void ImageDecoder::countDecode(Entry& entry, bool isOnCaller) {
    counts_.onCaller += isOnCaller ? 1 : 0;
    // The flag lives as long as the entry: a picture taken and then prepared once more counts here
    // when decoded, but one forgotten in between does not.
    counts_.again += entry.isDecoded ? 1 : 0;
    entry.isDecoded = true;
}

void ImageDecoder::decodeNext(std::unique_lock<std::mutex>& lock, bool isOnCaller) {
    const std::uint64_t id = waiting_.front();
    waiting_.pop_front();
    Entry& entry = pictures_.at(id);
    countDecode(entry, isOnCaller);
    // Once this is set, `keepOnly` leaves the entry in the map, so the reference stays good while
    // the lock is released. Adding other pictures does not move the entry either.
    entry.stage = Stage::underWay;

    lock.unlock();
    DecodedImage image = decodeImage(entry.file);
    lock.lock();

    if (entry.isForgotten) {
        pictures_.erase(id);
        // A forgotten picture is freed without holding up the others.
        lock.unlock();
        image = {};
        lock.lock();
    } else {
        entry.image = std::move(image);
        entry.stage = Stage::done;
    }
    hasFinished_.notify_all();
}

void ImageDecoder::decodeInTurn() {
    std::unique_lock lock(mutex_);
    while (true) {
        hasWork_.wait(lock, [this] { return isClosing_ || !waiting_.empty(); });
        if (isClosing_) return;
        decodeNext(lock, false);
    }
}

}  // namespace zembrolia::sdl
