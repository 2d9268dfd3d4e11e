#pragma once

#include <unordered_map>

#include "platform/draw_list.h"
#include "platform/sdl/fonts.h"

namespace zembrolia::sdl {

/// Draws frames, stretched over an SDL renderer's whole output. A picture becomes a texture when it
/// is first drawn, and stays one while it is in use.
class Renderer {
public:
    /// A texture that has not been drawn for so many frames is dropped.
    static constexpr std::uint64_t kIdleFrames = 20 * 60;

    Renderer(SDL_Renderer& target, Fonts& fonts) : target_(target), fonts_(fonts) {}

    void draw(const DrawList& list);
    /// For when the graphics device has lost them.
    void dropTextures() { textures_.clear(); }
    std::size_t textureCount() const { return textures_.size(); }

private:
    struct Texture {
        Owned<SDL_Texture, SDL_DestroyTexture> handle;
        bool isOpaque = false;
        std::uint64_t lastFrame = 0;
    };

    void dropUnusedTextures(const DrawList& list);
    const Texture& textureOf(const Picture& picture);
    void draw(const Quad& quad, const Transform& toPixels);

    SDL_Renderer& target_;
    Fonts& fonts_;
    std::unordered_map<std::uint64_t, Texture> textures_;
    std::uint64_t frame_ = 0;
    std::uint64_t sceneChanges_ = 0;
};

}  // namespace zembrolia::sdl
