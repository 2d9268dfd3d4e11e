#pragma once

#include <unordered_map>
#include <unordered_set>

#include "platform/draw_list.h"
#include "platform/sdl/fonts.h"
#include "platform/sdl/image_decoder.h"

namespace zembrolia::sdl {

/// Draws frames, stretched over an SDL renderer's whole output.
///
/// What a scene asks for, all its pictures as it is built and some again in play, is its own while it
/// is on the stack, covered or not. When it leaves, its textures and pixels go, but for those that a
/// scene still on the stack has asked for or that the frame shows. Pictures are decoded on other
/// threads, soonest needed first:
/// 1. those in the frame; one that is not ready then is taken by the frame itself;
/// 2. those asked for in play, mostly by an action that is about to show them;
/// 3. all that a pop-up, a scene over others, asked for;
/// 4. the rest, in the order each scene asked for them, the top scene's first, while the textures and
///    pixels kept leave `kRoomForShown` of `kKeptBytes`: the room is for the first three.
/// Those may go beyond the bound, and then textures out of sight are let go: those shown before,
/// the longest out of sight first, then those made ahead and not yet shown, the oldest first. While a
/// scene waits for room, those that its dish's cook had done with by now go as well. The
/// decoder remembers what it has decoded for the scenes on the stack, so a picture is decoded twice
/// only if it was let go and is then shown or asked for in play. A frame that makes no texture of its
/// own makes one of those that are ready. The frame that opens a scene helps the threads for a while.
class Renderer {
public:
    /// Most of what a dish asks for, and a pop-up over it, within the memory that the game may take.
    static constexpr std::size_t kKeptBytes = 64 << 20;
    /// Of those, what decoding ahead leaves for what is shown or asked for in play, and for a pop-up.
    static constexpr std::size_t kRoomForShown = 12 << 20;
    /// How many more of a dish's pictures are first shown, after its cook last showed one, before it is
    /// done with: a child keeps to the cook's order, but not to its pace.
    static constexpr std::size_t kDoneMargin = 24;
    /// How long the frame that opens a scene decodes what it asked for, from the start of its drawing.
    static constexpr std::chrono::milliseconds kOpeningDecodes{20};

    Renderer(SDL_Renderer& target, Fonts& fonts, unsigned decodingThreads = ImageDecoder::defaultThreadCount(),
             std::chrono::milliseconds openingDecodes = kOpeningDecodes);

    void draw(const DrawList& list);
    /// For when the graphics device has lost them.
    void dropTextures() { textures_.clear(); }
    std::size_t textureCount() const { return textures_.size(); }
    const ImageDecoder& decoder() const { return decoder_; }

private:
    struct Texture {
        Owned<SDL_Texture, SDL_DestroyTexture> handle;
        bool isOpaque = false;
        std::size_t bytes = 0;
        std::uint64_t lastFrame = 0;             ///< When it was last shown, or made.
        bool isShown = false;                    ///< Once at least.
        std::optional<std::size_t> lastShownAt;  ///< See `Assets::lastShownAt`.
    };

    struct Wanted {
        std::uint64_t id = 0;
        std::string file;
        std::size_t bytes = 0;
    };

    /// What a scene on the stack has asked for, and how far down that the decoder has been told.
    struct Scene {
        std::uint64_t number = 0;
        std::vector<Wanted> asked;
        std::unordered_set<std::uint64_t> ids;  ///< Of `asked`.
        std::size_t handedOver = 0;
    };

    static Wanted wantedOf(const Picture& picture);
    bool followStack(const DrawList& list);
    void takeAsked(bool isNewScene);
    void prepare(const Wanted& picture, bool isNeededSoon);
    void makeTextureAhead();
    void letGoOutOfSight();
    void decodeAhead();
    std::size_t keptBytes() const;
    DecodedImage pixelsOf(const Picture& picture);
    Texture& textureOf(const Picture& picture);
    void fill(Texture& texture, const DecodedImage& image);
    void draw(const Quad& quad, const Transform& toPixels);

    SDL_Renderer& target_;
    Fonts& fonts_;
    bool isSoftware_;
    std::unordered_map<std::uint64_t, Texture> textures_;
    std::vector<Scene> scenes_;                       ///< As the stack, the bottom first.
    bool hasMadeTexture_ = false;                     ///< In this frame.
    std::unordered_set<std::uint64_t> shownOfOrder_;  ///< The pictures of the dish's order shown so far.
    std::uint64_t frame_ = 0;
    std::chrono::milliseconds openingDecodes_;
    ImageDecoder decoder_;
};

}  // namespace zembrolia::sdl
