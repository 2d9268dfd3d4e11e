#pragma once

#include <deque>
#include <unordered_map>

#include "platform/draw_list.h"
#include "platform/sdl/fonts.h"
#include "platform/sdl/image_decoder.h"

namespace zembrolia::sdl {

/// Draws frames, stretched over an SDL renderer's whole output. The images that a scene asks for are
/// decoded on other threads while it plays; a picture becomes a texture when it is first drawn, and
/// stays one while it is in use.
class Renderer {
public:
    /// Textures that are out of sight are kept up to this size in all, the last drawn first. It is
    /// room for all the frames of an animation.
    static constexpr std::size_t kSpareBytes = 16 << 20;
    /// Pictures that a scene has asked for are decoded ahead up to this size in all, the largest
    /// first. It is most of what a dish shows, and leaves room for the textures.
    static constexpr std::size_t kAheadBytes = 32 << 20;

    Renderer(SDL_Renderer& target, Fonts& fonts);

    void draw(const DrawList& list);
    /// For when the graphics device has lost them.
    void dropTextures();
    std::size_t textureCount() const { return textures_.size(); }
    /// Made ready ahead, as pixels or as textures, and not yet drawn.
    std::size_t preparedBytes() const;

private:
    struct Texture {
        Owned<SDL_Texture, SDL_DestroyTexture> handle;
        bool isOpaque = false;
        std::size_t bytes = 0;
        std::uint64_t lastFrame = 0;
        bool isAhead = false;  ///< Made before it was first shown, and not shown yet.
    };

    /// True if the list shows a new scene.
    bool dropUnusedTextures(const DrawList& list);
    void prepareImages(const DrawList& list, bool isNewScene);
    DecodedImage pixelsOf(const Picture& picture);
    const Texture& textureOf(const Picture& picture);
    void fill(Texture& texture, const DecodedImage& image);
    void makeTextureAhead();
    /// A picture handed to the decoder has been shown, or is no longer ahead.
    void dropAhead(std::uint64_t id);
    void draw(const Quad& quad, const Transform& toPixels);

    SDL_Renderer& target_;
    Fonts& fonts_;
    bool isSoftware_;
    struct Upcoming {
        std::uint64_t id = 0;
        std::string file;
        std::size_t bytes = 0;
    };

    static Upcoming upcomingOf(const Picture& picture);
    /// Until there is room ahead.
    void waitToPrepare(const Upcoming& picture);
    void prepare(const Upcoming& picture, bool isNeededSoon);

    std::unordered_map<std::uint64_t, Texture> textures_;
    std::unordered_map<std::uint64_t, Upcoming> sceneWants_;  ///< All that this scene has asked for.
    std::deque<Upcoming> upcoming_;                           ///< Waiting for room ahead, the largest first.
    std::unordered_map<std::uint64_t, std::size_t> ahead_;    ///< Handed to the decoder, and not yet shown.
    std::size_t aheadBytes_ = 0;                              ///< Of all in `ahead_`.
    bool hasMadeTexture_ = false;                             ///< In this frame.
    std::uint64_t frame_ = 0;
    std::uint64_t sceneChanges_ = 0;
    ImageDecoder decoder_;
};

}  // namespace zembrolia::sdl
