#include "platform/sdl/image_decoder.h"

#include <algorithm>
#include <utility>

#ifdef __linux__
#include <sys/resource.h>
#include <unistd.h>
#endif

#include "platform/sdl/pixels.h"

namespace zembrolia::sdl {
namespace {

/// Enough to keep ahead of a scene's animations, and few enough to leave the drawing its processors.
unsigned threadCount() {
    return std::clamp(std::thread::hardware_concurrency() / 2, 1U, 4U);
}

/// The frame comes first: decoding ahead takes only what drawing leaves of the processors.
void giveWayToDrawing() {
#ifdef __linux__
    constexpr int kLowerPriority = 10;
    setpriority(PRIO_PROCESS, static_cast<id_t>(gettid()), kLowerPriority);
#endif
}

std::size_t bytesOf(const DecodedImage& image) {
    return image.bitmap.pixels.size() * sizeof(Color);
}

}  // namespace

DecodedImage readyForTexture(Bitmap bitmap) {
    DecodedImage image{.bitmap = std::move(bitmap)};
    image.isOpaque = !image.bitmap.pixels.empty() && image.bitmap.isOpaque();
    if (!image.isOpaque) image.bitmap.bleedEdges();
    return image;
}

DecodedImage decodeImage(const std::filesystem::path& file) {
    return readyForTexture(readImage(file));
}

ImageDecoder::ImageDecoder() {
    for (unsigned i = 0; i < threadCount(); ++i) threads_.emplace_back([this] { decodeInTurn(); });
}

ImageDecoder::~ImageDecoder() {
    {
        const std::lock_guard lock(mutex_);
        isClosing_ = true;
    }
    hasWork_.notify_all();
    for (std::jthread& thread : threads_) thread.join();
}

void ImageDecoder::prepare(std::uint64_t id, const std::filesystem::path& file, bool isNeededSoon) {
    {
        const std::lock_guard lock(mutex_);
        if (underWay_.contains(id)) {
            forgotten_.erase(id);
            return;
        }
        if (done_.contains(id)) return;
        if (const auto waiting = std::ranges::find(waiting_, id, &Job::id); waiting != waiting_.end()) {
            if (!isNeededSoon) return;
            Job job = std::move(*waiting);
            waiting_.erase(waiting);
            waiting_.push_front(std::move(job));
            return;
        }
        if (isNeededSoon) {
            waiting_.push_front({id, file});
        } else {
            waiting_.push_back({id, file});
        }
    }
    hasWork_.notify_one();
}

DecodedImage ImageDecoder::take(std::uint64_t id, const std::filesystem::path& file) {
    std::unique_lock lock(mutex_);
    if (const auto waiting = std::ranges::find(waiting_, id, &Job::id); waiting != waiting_.end()) {
        // Begun here, it is done sooner than if it waited for a thread.
        waiting_.erase(waiting);
    } else {
        forgotten_.erase(id);
        hasFinished_.wait(lock, [&] { return !underWay_.contains(id); });
        if (auto ready = done_.extract(id)) {
            readyBytes_ -= bytesOf(ready.mapped());
            return std::move(ready.mapped());
        }
    }
    lock.unlock();
    return decodeImage(file);
}

std::optional<std::pair<std::uint64_t, DecodedImage>> ImageDecoder::takeAnyReady() {
    const std::lock_guard lock(mutex_);
    if (done_.empty()) return {};
    auto ready = done_.extract(done_.begin());
    readyBytes_ -= bytesOf(ready.mapped());
    return std::pair{ready.key(), std::move(ready.mapped())};
}

void ImageDecoder::keepOnly(const std::unordered_set<std::uint64_t>& ids) {
    std::vector<DecodedImage> unwanted;
    {
        const std::lock_guard lock(mutex_);
        std::erase_if(waiting_, [&](const Job& job) { return !ids.contains(job.id); });
        for (const std::uint64_t id : underWay_) {
            if (!ids.contains(id)) forgotten_.insert(id);
        }
        std::erase_if(forgotten_, [&](std::uint64_t id) { return ids.contains(id); });
        for (auto ready = done_.begin(); ready != done_.end();) {
            if (ids.contains(ready->first)) {
                ++ready;
                continue;
            }
            readyBytes_ -= bytesOf(ready->second);
            unwanted.push_back(std::move(ready->second));
            ready = done_.erase(ready);
        }
    }
}

std::size_t ImageDecoder::readyBytes() const {
    const std::lock_guard lock(mutex_);
    return readyBytes_;
}

void ImageDecoder::decodeInTurn() {
    giveWayToDrawing();
    std::unique_lock lock(mutex_);
    while (true) {
        hasWork_.wait(lock, [this] { return isClosing_ || !waiting_.empty(); });
        if (isClosing_) return;
        Job job = std::move(waiting_.front());
        waiting_.pop_front();
        underWay_.insert(job.id);

        lock.unlock();
        DecodedImage image = decodeImage(job.file);
        lock.lock();

        underWay_.erase(job.id);
        if (forgotten_.erase(job.id) == 0) {
            readyBytes_ += bytesOf(image);
            done_.insert_or_assign(job.id, std::move(image));
        }
        hasFinished_.notify_all();
        if (!image.bitmap.pixels.empty()) {
            // A forgotten picture is freed without holding up the others.
            lock.unlock();
            image = {};
            lock.lock();
        }
    }
}

}  // namespace zembrolia::sdl
