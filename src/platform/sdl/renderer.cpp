#include "platform/sdl/renderer.h"

#include <algorithm>
#include <cmath>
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
    SDL_Rect part = wholePixels(hull((Transform{{width, 0}, {0, height}, {}} * kToTexture).apply(quad.part)));
    // A picture of one colour has a texture of one pixel, which a small part would round away.
    part.w = std::max(part.w, 1);
    part.h = std::max(part.h, 1);
    part.x = std::min(part.x, width - part.w);
    part.y = std::min(part.y, height - part.h);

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

Renderer::Renderer(SDL_Renderer& target, Fonts& fonts, unsigned decodingThreads,
                   std::chrono::milliseconds openingDecodes)
    : target_(target),
      fonts_(fonts),
      isSoftware_(isSoftware(target)),
      openingDecodes_(openingDecodes),
      decoder_(decodingThreads) {}

void Renderer::draw(const DrawList& list) {
    const auto start = std::chrono::steady_clock::now();
    ++frame_;
    const bool opensScene = followStack(list);
    // Before all else, so that the decoder's threads help with them.
    for (const Quad& quad : std::views::reverse(list.quads)) {
        if (!quad.picture->text) prepare(wantedOf(*quad.picture), true);
    }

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
    letGoOutOfSight();
    decodeAhead();
    // Opening a scene takes a while anyway; it goes on to decode what the scene asked for, so that less
    // is left for the threads once play has begun.
    if (opensScene) decoder_.decodeHereUntil(start + openingDecodes_);
}

Renderer::Wanted Renderer::wantedOf(const Picture& picture) {
    const auto bytes = static_cast<std::size_t>(picture.size.width * picture.size.height) * sizeof(Color);
    return {.id = picture.id, .file = picture.file, .bytes = bytes};
}

// A scene that has left lets its pictures go, but for those that a scene still on the stack has asked
// for or that this frame shows. This comes before any loading, so that two scenes' textures are never
// held at once. True if a scene has come on.
bool Renderer::followStack(const DrawList& list) {
    std::size_t same = 0;
    while (same < scenes_.size() && same < list.scenes.size() && scenes_[same].number == list.scenes[same]) ++same;
    const bool hasLeft = same < scenes_.size();
    const bool isNewScene = same < list.scenes.size();
    if (same == 0) shownOfOrder_.clear();
    scenes_.erase(scenes_.begin() + static_cast<std::ptrdiff_t>(same), scenes_.end());
    for (std::size_t i = same; i < list.scenes.size(); ++i) scenes_.push_back({.number = list.scenes[i]});
    takeAsked(isNewScene);
    if (!hasLeft) return isNewScene;

    std::unordered_set<std::uint64_t> kept;
    for (const Scene& scene : scenes_) kept.insert(scene.ids.begin(), scene.ids.end());
    for (const Quad& quad : list.quads) kept.insert(quad.picture->id);
    std::erase_if(textures_, [&](const auto& texture) { return !kept.contains(texture.first); });
    decoder_.keepOnly(kept);
    return isNewScene;
}

// What is asked for belongs to the scene on top. As a scene is built it asks for all it may show, to
// be decoded in turn; what it asks for in play is mostly for an action that is about to run.
void Renderer::takeAsked(bool isNewScene) {
    const std::vector<const Picture*> asked = engine().assets.takeWantedImages();
    if (scenes_.empty()) return;
    Scene& top = scenes_.back();
    for (const Picture* picture : asked) {
        if (top.ids.insert(picture->id).second) top.asked.push_back(wantedOf(*picture));
    }
    if (isNewScene) return;
    // The decoder puts each in front of the last, so the first asked goes last.
    for (const Picture* picture : std::views::reverse(asked)) prepare(wantedOf(*picture), true);
}

void Renderer::prepare(const Wanted& picture, bool isNeededSoon) {
    if (!textures_.contains(picture.id)) {
        decoder_.prepare(picture.id, engine().assets.path(picture.file), picture.bytes, isNeededSoon);
    }
}

// Making a texture takes a large picture's memory from the system, which is slow. A frame that made
// none makes one that is ready, so that the frame that first shows it does not have to.
void Renderer::makeTextureAhead() {
    auto ready = decoder_.takeAnyReady();
    // A damaged file is left to be reported when it is shown.
    if (!ready || ready->second.bitmap.pixels.empty()) return;
    if (const auto [texture, isNew] = textures_.try_emplace(ready->first); isNew) fill(texture->second, ready->second);
}

// Beyond the bound, out of sight the longest first. While a scene waits for room to decode ahead, also
// what the dish has done with: what its cook last showed while many fewer of its pictures had been shown
// than have been now.
void Renderer::letGoOutOfSight() {
    std::size_t kept = keptBytes();
    while (kept > kKeptBytes) {
        const auto oldest = std::ranges::min_element(textures_, {}, [](const auto& texture) {
            return std::pair{!texture.second.isShown, texture.second.lastFrame};
        });
        if (oldest == textures_.end() || oldest->second.lastFrame == frame_) return;
        kept -= oldest->second.bytes;
        textures_.erase(oldest);
    }
    const bool isWaiting =
        std::ranges::any_of(scenes_, [](const Scene& scene) { return scene.handedOver < scene.asked.size(); });
    const auto isDone = [this](const Texture& texture) {
        return texture.lastFrame != frame_ && texture.lastShownAt &&
               *texture.lastShownAt + kDoneMargin < shownOfOrder_.size();
    };
    for (auto texture = textures_.begin();
         isWaiting && kept + kRoomForShown >= kKeptBytes && texture != textures_.end();) {
        if (isDone(texture->second)) {
            kept -= texture->second.bytes;
            texture = textures_.erase(texture);
        } else {
            ++texture;
        }
    }
}

// A pop-up, a scene over others, has all it asked for decoded at once, before what waits for the scenes
// under it: it is small, it shows much of it at once and the rest soon, and it is what the room is
// left for. Then each scene's pictures in the order it asked for them, the top scene's first, while
// there is room. One that the decoder knows already has been decoded, or soon will be.
void Renderer::decodeAhead() {
    if (scenes_.size() > 1) {
        Scene& popUp = scenes_.back();
        // The decoder puts each in front of the last, so the first asked goes last.
        for (std::size_t i = popUp.asked.size(); i > popUp.handedOver; --i) prepare(popUp.asked[i - 1], true);
        popUp.handedOver = popUp.asked.size();
    }
    std::size_t kept = keptBytes();
    for (Scene& scene : std::views::reverse(scenes_)) {
        while (kept + kRoomForShown < kKeptBytes && scene.handedOver < scene.asked.size()) {
            const Wanted& picture = scene.asked[scene.handedOver++];
            if (textures_.contains(picture.id) || decoder_.knows(picture.id)) continue;
            decoder_.prepare(picture.id, engine().assets.path(picture.file), picture.bytes, false);
            kept += picture.bytes;
        }
    }
}

std::size_t Renderer::keptBytes() const {
    std::size_t bytes = decoder_.heldBytes();
    for (const auto& [id, texture] : textures_) bytes += texture.bytes;
    return bytes;
}

DecodedImage Renderer::pixelsOf(const Picture& picture) {
    if (picture.text) return readyForTexture(fonts_.draw(*picture.text));
    DecodedImage image = decoder_.take(picture.id, engine().assets.path(picture.file));
    if (image.bitmap.pixels.empty()) {
        reportBadFile(picture.file);
        image = {.bitmap = badImage(), .isOpaque = false};
    }
    return image;
}

Renderer::Texture& Renderer::textureOf(const Picture& picture) {
    const auto [entry, isNew] = textures_.try_emplace(picture.id);
    if (isNew) {
        fill(entry->second, pixelsOf(picture));
        hasMadeTexture_ = true;
    }
    entry->second.lastFrame = frame_;
    if (!entry->second.isShown) entry->second.lastShownAt = engine().assets.lastShownAt(picture);
    if (entry->second.lastShownAt) shownOfOrder_.insert(picture.id);
    entry->second.isShown = true;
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
