#pragma once

#include <optional>

#include "platform/sdl/renderer.h"

namespace zembrolia::sdl {

/// A resizable desktop window. Making and opening it throw `std::runtime_error` with a line for the
/// user when there is no display to put it on.
class Display : public Window {
public:
    explicit Display(Fonts& fonts);
    ~Display() override;

    bool isOpen() const override { return renderer_.has_value(); }
    void open(const std::string& title, const SurfaceFormat& format) override;
    Size sizeInPixels() const override;

    void show(const DrawList& list);
    void dropTextures() { renderer_->dropTextures(); }
    const Renderer& renderer() const { return *renderer_; }

private:
    Fonts& fonts_;
    Owned<SDL_Window, SDL_DestroyWindow> window_;
    Owned<SDL_Renderer, SDL_DestroyRenderer> target_;
    std::optional<Renderer> renderer_;
    std::uint64_t sceneChanges_ = 0;
};

}  // namespace zembrolia::sdl
