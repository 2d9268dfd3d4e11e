#include "platform/sdl/renderer.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <numbers>
#include <ranges>
#include <utility>

#include "platform/engine.h"
#include "platform/sdl/pixels.h"

namespace zembrolia::sdl {
namespace {

SDL_Rect wholePixels(const Rect& area) {
    const auto nearest = [](double value) { return static_cast<int>(std::lround(value)); };
    return {nearest(area.x), nearest(area.y), nearest(area.right()) - nearest(area.x),
            nearest(area.top()) - nearest(area.y)};
}

SDL_FPoint pointOf(Vec2 p) {
    return {static_cast<float>(p.x), static_cast<float>(p.y)};
}

constexpr Transform kToTexture{{1, 0}, {0, -1}, {0, 1}};

void drawTriangles(SDL_Renderer& target, SDL_Texture& texture, const Quad& quad, const Corners& corners) {
    constexpr std::array kTriangles{0, 1, 2, 0, 2, 3};
    const Corners part = kToTexture.apply(quad.part);
    std::array<SDL_Vertex, 4> vertices;
    for (std::size_t i = 0; i < vertices.size(); ++i) {
        vertices[i] = {pointOf(corners[i]), {quad.tint.r, quad.tint.g, quad.tint.b, quad.tint.a}, pointOf(part[i])};
    }
    SDL_RenderGeometry(&target, &texture, vertices.data(), vertices.size(), kTriangles.data(), kTriangles.size());
}

// SDL's software renderer overflows on large triangles and reads beyond the texture. It gets a
// turned copy instead, which shows all but a skew.
void drawTurnedCopy(SDL_Renderer& target, SDL_Texture& texture, const Quad& quad, const Corners& corners) {
    int width = 0;
    int height = 0;
    SDL_QueryTexture(&texture, nullptr, nullptr, &width, &height);
    const SDL_Rect part = wholePixels(hull((Transform{{width, 0}, {0, height}, {}} * kToTexture).apply(quad.part)));

    const Transform sides{corners[2] - corners[3], corners[0] - corners[3], {}};
    const double across = std::hypot(sides.xAxis.x, sides.xAxis.y);
    const SDL_FPoint size = pointOf({across, std::abs(sides.determinant()) / across});
    const SDL_FPoint centre = pointOf((corners[0] + corners[2]) * 0.5);
    const SDL_FRect place{centre.x - size.x / 2, centre.y - size.y / 2, size.x, size.y};
    const double degrees = std::atan2(sides.xAxis.y, sides.xAxis.x) * 180 / std::numbers::pi;

    SDL_SetTextureColorMod(&texture, quad.tint.r, quad.tint.g, quad.tint.b);
    SDL_SetTextureAlphaMod(&texture, quad.tint.a);
    SDL_RenderCopyExF(&target, &texture, &part, &place, degrees, nullptr,
                      sides.determinant() < 0 ? SDL_FLIP_VERTICAL : SDL_FLIP_NONE);
}

bool isSoftware(SDL_Renderer& target) {
    SDL_RendererInfo info;
    return SDL_GetRendererInfo(&target, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
}

}  // namespace

Renderer::Renderer(SDL_Renderer& target, Fonts& fonts)
    : target_(target), fonts_(fonts), isSoftware_(isSoftware(target)) {}

void Renderer::draw(const DrawList& list) {
    ++frame_;
    prepareImages(list, dropUnusedTextures(list));

    int width = 0;
    int height = 0;
    SDL_GetRendererOutputSize(&target_, &width, &height);
    const Transform toPixels{{width / list.screen.width, 0}, {0, -height / list.screen.height}, {0, height}};

    std::vector<std::pair<const Quad*, SDL_Rect>> shown;
    for (const Quad& quad : list.quads) {
        const SDL_Rect clip = wholePixels(hull(toPixels.apply(quad.clip)));
        if (!SDL_RectEmpty(&clip)) shown.emplace_back(&quad, clip);
    }
    // From the last quad back, while the decoder's threads take the pictures from the first on.
    for (const auto& [quad, clip] : std::views::reverse(shown)) textureOf(*quad->picture);

    SDL_SetRenderDrawColor(&target_, 0, 0, 0, 255);
    SDL_RenderClear(&target_);
    SDL_Rect clip{};
    for (const auto& [quad, wanted] : shown) {
        // Setting a clip, even the same one, would end SDL's batch.
        if (!SDL_RectEquals(&wanted, &clip)) SDL_RenderSetClipRect(&target_, &(clip = wanted));
        draw(*quad, toPixels);
    }
    SDL_RenderSetClipRect(&target_, nullptr);
    if (!std::exchange(hasMadeTexture_, false)) makeTextureAhead();
}

std::size_t Renderer::preparedBytes() const {
    std::size_t bytes = decoder_.readyBytes();
    for (const auto& [id, texture] : textures_) bytes += texture.isAhead ? texture.bytes : 0;
    return bytes;
}

void Renderer::dropTextures() {
    for (const auto& [id, texture] : textures_) {
        if (texture.isAhead) dropAhead(id);
    }
    textures_.clear();
}

// Making a texture takes a large picture's memory from the system, which is slow. A frame that made
// none makes one that is ready, so that the frame that first shows it does not have to.
void Renderer::makeTextureAhead() {
    auto ready = decoder_.takeAnyReady();
    if (!ready) return;
    const auto& [id, image] = *ready;
    // A damaged file is left to be reported when it is shown.
    if (image.bitmap.pixels.empty()) {
        dropAhead(id);
        return;
    }
    Texture& texture = textures_[id];
    fill(texture, image);
    texture.isAhead = true;
}

// This comes before any loading, so that two scenes' textures are never held at once. What a new
// scene shares with the last one is kept. A picture that the scene may show again goes back to be
// decoded ahead.
bool Renderer::dropUnusedTextures(const DrawList& list) {
    for (const Quad& quad : list.quads) {
        if (const auto known = textures_.find(quad.picture->id); known != textures_.end()) {
            known->second.lastFrame = frame_;
            if (std::exchange(known->second.isAhead, false)) dropAhead(known->first);
        }
    }
    const bool isNewScene = list.sceneChanges != sceneChanges_;
    const std::size_t room = isNewScene ? 0 : kSpareBytes;
    sceneChanges_ = list.sceneChanges;

    // Those made ahead are not spare while their scene lasts.
    const auto isSpare = [&](const Texture& texture) {
        return texture.lastFrame != frame_ && (isNewScene || !texture.isAhead);
    };
    std::size_t spare = 0;
    for (const auto& [id, texture] : textures_) spare += isSpare(texture) ? texture.bytes : 0;
    while (spare > room) {
        const auto oldest = std::ranges::min_element(textures_, {}, [&](auto& entry) {
            return isSpare(entry.second) ? entry.second.lastFrame : std::numeric_limits<std::uint64_t>::max();
        });
        spare -= oldest->second.bytes;
        if (oldest->second.isAhead) dropAhead(oldest->first);
        if (const auto wanted = sceneWants_.find(oldest->first); !isNewScene && wanted != sceneWants_.end()) {
            waitToPrepare(wanted->second);
        }
        textures_.erase(oldest);
    }
    return isNewScene;
}

void Renderer::dropAhead(std::uint64_t id) {
    if (const auto ahead = ahead_.find(id); ahead != ahead_.end()) {
        aheadBytes_ -= ahead->second;
        ahead_.erase(ahead);
    }
}

// What a scene asks for as it is built is decoded ahead as far as there is room, the largest first:
// those are the ones that would hold up a frame the longest if they came late. What is asked for in
// play, mostly by an action that is about to run, goes before that, room or not, and the pictures in
// this frame go before everything, so that the threads help with them.
void Renderer::prepareImages(const DrawList& list, bool isNewScene) {
    std::vector<Upcoming> asked;
    for (const Picture* picture : engine().assets.takeWantedImages()) asked.push_back(upcomingOf(*picture));
    if (isNewScene) {
        std::unordered_set<std::uint64_t> kept;
        for (const Upcoming& picture : asked) kept.insert(picture.id);
        for (const Quad& quad : list.quads) kept.insert(quad.picture->id);
        std::erase_if(ahead_, [&](const auto& entry) { return !kept.contains(entry.first); });
        aheadBytes_ = 0;
        for (const auto& [id, bytes] : ahead_) aheadBytes_ += bytes;
        decoder_.keepOnly(kept);
        sceneWants_.clear();
        upcoming_.clear();
        for (const Upcoming& picture : asked) waitToPrepare(picture);
    } else {
        // The decoder puts each in front of the last, so the first asked goes last.
        for (const Upcoming& picture : std::views::reverse(asked)) prepare(picture, true);
    }
    for (const Upcoming& picture : asked) sceneWants_.insert_or_assign(picture.id, picture);
    while (!upcoming_.empty() && aheadBytes_ < kAheadBytes) {
        prepare(upcoming_.front(), false);
        upcoming_.pop_front();
    }
    for (const Quad& quad : std::views::reverse(list.quads)) {
        if (!quad.picture->text) prepare(upcomingOf(*quad.picture), true);
    }
}

Renderer::Upcoming Renderer::upcomingOf(const Picture& picture) {
    const auto bytes = static_cast<std::size_t>(picture.size.width * picture.size.height) * sizeof(Color);
    return {.id = picture.id, .file = picture.file, .bytes = bytes};
}

void Renderer::waitToPrepare(const Upcoming& picture) {
    upcoming_.insert(std::ranges::upper_bound(upcoming_, picture.bytes, std::greater{}, &Upcoming::bytes), picture);
}

void Renderer::prepare(const Upcoming& picture, bool isNeededSoon) {
    if (textures_.contains(picture.id)) return;
    if (ahead_.try_emplace(picture.id, picture.bytes).second) {
        aheadBytes_ += picture.bytes;
    } else if (!isNeededSoon) {
        return;
    }
    decoder_.prepare(picture.id, engine().assets.path(picture.file), isNeededSoon);
}

DecodedImage Renderer::pixelsOf(const Picture& picture) {
    if (picture.text) return readyForTexture(fonts_.draw(*picture.text));
    dropAhead(picture.id);
    DecodedImage image = decoder_.take(picture.id, engine().assets.path(picture.file));
    if (image.bitmap.pixels.empty()) {
        reportBadFile(picture.file);
        image = {.bitmap = badImage(), .isOpaque = false};
    }
    return image;
}

const Renderer::Texture& Renderer::textureOf(const Picture& picture) {
    const auto [entry, isNew] = textures_.try_emplace(picture.id);
    if (isNew) {
        fill(entry->second, pixelsOf(picture));
        hasMadeTexture_ = true;
    }
    return entry->second;
}

void Renderer::fill(Texture& texture, const DecodedImage& image) {
    const Bitmap& bitmap = image.bitmap;
    texture.lastFrame = frame_;
    texture.bytes = bitmap.pixels.size() * sizeof(Color);
    texture.isOpaque = image.isOpaque;
    texture.handle.reset(
        SDL_CreateTexture(&target_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, bitmap.width, bitmap.height));
    if (texture.handle) {
        SDL_SetTextureScaleMode(texture.handle.get(), SDL_ScaleModeLinear);
        SDL_UpdateTexture(texture.handle.get(), nullptr, bitmap.pixels.data(), bitmap.width * sizeof(Color));
    }
}

void Renderer::draw(const Quad& quad, const Transform& toPixels) {
    const Texture& texture = textureOf(*quad.picture);
    if (!texture.handle) return;

    // Without a graphics card, blending a whole background costs more than all the rest.
    const bool hidesAll = texture.isOpaque && quad.tint.a == 255;
    SDL_SetTextureBlendMode(texture.handle.get(), hidesAll ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    Corners corners;
    std::ranges::transform(quad.corners, corners.begin(), [&](Vec2 corner) { return toPixels.apply(corner); });
    (isSoftware_ ? drawTurnedCopy : drawTriangles)(target_, *texture.handle, quad, corners);
}

}  // namespace zembrolia::sdl
