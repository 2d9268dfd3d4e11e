#include "platform/sdl/renderer.h"

#include <cmath>
#include <numbers>
#include <ranges>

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
}

// This comes before any loading, so that two scenes' textures are never held at once. What a new
// scene shares with the last one is kept.
bool Renderer::dropUnusedTextures(const DrawList& list) {
    for (const Quad& quad : list.quads) {
        if (const auto known = textures_.find(quad.picture->id); known != textures_.end()) {
            known->second.lastFrame = frame_;
        }
    }
    const bool isNewScene = list.sceneChanges != sceneChanges_;
    const std::size_t room = isNewScene ? 0 : kSpareBytes;
    sceneChanges_ = list.sceneChanges;

    std::size_t spare = 0;
    for (const auto& [id, texture] : textures_) spare += texture.lastFrame == frame_ ? 0 : texture.bytes;
    while (spare > room) {
        const auto oldest = std::ranges::min_element(textures_, {}, [](auto& entry) { return entry.second.lastFrame; });
        spare -= oldest->second.bytes;
        textures_.erase(oldest);
    }
    return isNewScene;
}

// The pictures in this frame go first, so that the threads help with them, and then those that the
// scene has asked for, as far as there is room. A new scene's pictures take the place of the last one's.
// What is asked for in play, mostly by an action that is about to run, goes before what the scene
// asked for as it was built, room or not.
void Renderer::prepareImages(const DrawList& list, bool isNewScene) {
    const std::vector<const Picture*> wanted = engine().assets.takeWantedImages();
    if (isNewScene) {
        std::unordered_set<std::uint64_t> kept;
        for (const Picture* picture : wanted) kept.insert(picture->id);
        for (const Quad& quad : list.quads) kept.insert(quad.picture->id);
        upcoming_.clear();
        std::erase_if(ahead_, [&](const auto& entry) { return !kept.contains(entry.first); });
        aheadBytes_ = 0;
        for (const auto& [id, bytes] : ahead_) aheadBytes_ += bytes;
        decoder_.keepOnly(kept);
    }
    const auto upcoming = [isSoon = !isNewScene](const Picture* picture) {
        const auto bytes = static_cast<std::size_t>(picture->size.width * picture->size.height) * sizeof(Color);
        return Upcoming{.id = picture->id, .file = picture->file, .bytes = bytes, .isSoon = isSoon};
    };
    for (const Quad& quad : std::views::reverse(list.quads)) {
        if (!quad.picture->text) prepare(upcoming(quad.picture), true);
    }
    const auto asked = wanted | std::views::transform(upcoming);
    upcoming_.insert(isNewScene ? upcoming_.end() : upcoming_.begin(), asked.begin(), asked.end());
    while (!upcoming_.empty() && (upcoming_.front().isSoon || aheadBytes_ < kAheadBytes)) {
        prepare(upcoming_.front(), upcoming_.front().isSoon);
        upcoming_.pop_front();
    }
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
    if (picture.text) {
        DecodedImage text{.bitmap = fonts_.draw(*picture.text)};
        text.isOpaque = text.bitmap.isOpaque();
        if (!text.isOpaque) text.bitmap.bleedEdges();
        return text;
    }
    if (const auto ahead = ahead_.find(picture.id); ahead != ahead_.end()) {
        aheadBytes_ -= ahead->second;
        ahead_.erase(ahead);
    }
    DecodedImage image = decoder_.take(picture.id, engine().assets.path(picture.file));
    if (image.bitmap.pixels.empty()) {
        reportBadFile(picture.file);
        image = {.bitmap = badImage(), .isOpaque = false};
    }
    return image;
}

const Renderer::Texture& Renderer::textureOf(const Picture& picture) {
    const auto [entry, isNew] = textures_.try_emplace(picture.id);
    Texture& texture = entry->second;
    if (!isNew) return texture;

    const auto [bitmap, isOpaque] = pixelsOf(picture);
    texture.lastFrame = frame_;
    texture.bytes = bitmap.pixels.size() * sizeof(Color);
    texture.isOpaque = isOpaque;
    texture.handle.reset(
        SDL_CreateTexture(&target_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, bitmap.width, bitmap.height));
    if (texture.handle) {
        SDL_SetTextureScaleMode(texture.handle.get(), SDL_ScaleModeLinear);
        SDL_UpdateTexture(texture.handle.get(), nullptr, bitmap.pixels.data(), bitmap.width * sizeof(Color));
    }
    return texture;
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
