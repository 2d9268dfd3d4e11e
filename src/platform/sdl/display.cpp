#include "platform/sdl/display.h"

#include <fmt/format.h>

#include <stdexcept>
#include <utility>

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace zembrolia::sdl {
namespace {

constexpr SDL_Point kPreferredSize{1024, 768};
constexpr int kRoomForTitleBar = 40;

[[noreturn]] void fail(const char* what) {
    throw std::runtime_error(fmt::format("{}: {}", what, SDL_GetError()));
}

bool isSet(const char* variable) {
    const char* value = SDL_getenv(variable);
    return value && *value;
}

// Left to itself, SDL falls back on a driver that shows nothing, and the game would run unseen.
void chooseVideoDriver() {
    if (isSet("SDL_VIDEODRIVER")) return;
    if (!isSet("DISPLAY") && !isSet("WAYLAND_DISPLAY")) {
        throw std::runtime_error("no display: neither DISPLAY nor WAYLAND_DISPLAY is set");
    }
    SDL_setenv("SDL_VIDEODRIVER", isSet("DISPLAY") ? "x11" : "wayland", 1);
}

// Once it has seen a large block freed, glibc takes such blocks from its heap. Pictures come and go
// all the time, and would leave that heap full of holes and growing from lap to lap. The price is
// that a large picture takes some milliseconds longer to load. Fixing that threshold also fixes the
// one for handing the top of the heap back at 128 KiB, which the graphics driver's work for a busy
// frame goes past: the heap would shrink and grow again in every frame, each time touching new pages,
// and such a frame would take half as long again.
void keepPicturesOffTheHeap() {
#ifdef __GLIBC__
    mallopt(M_MMAP_THRESHOLD, 128 * 1024);
    mallopt(M_TRIM_THRESHOLD, 4 << 20);
#endif
}

void giveFreedMemoryBack() {
#ifdef __GLIBC__
    malloc_trim(0);
#endif
}

SDL_Point firstSize() {
    SDL_Rect desktop;
    if (SDL_GetDisplayUsableBounds(0, &desktop) != 0) return kPreferredSize;
    const int height = std::min(kPreferredSize.y, desktop.h - kRoomForTitleBar);
    return {height * kPreferredSize.x / kPreferredSize.y, height};
}

void ask(const SurfaceFormat& format) {
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, format.red);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, format.green);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, format.blue);
    SDL_GL_SetAttribute(SDL_GL_ALPHA_SIZE, format.alpha);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, format.depth);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, format.stencil);
    SDL_GL_SetAttribute(SDL_GL_MULTISAMPLEBUFFERS, format.samples > 0);
    SDL_GL_SetAttribute(SDL_GL_MULTISAMPLESAMPLES, format.samples);
}

}  // namespace

Display::Display(Fonts& fonts) : fonts_(fonts) {
    keepPicturesOffTheHeap();
    chooseVideoDriver();
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) fail("no display");
}

Display::~Display() {
    renderer_.reset();
    target_.reset();
    window_.reset();
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

void Display::open(const std::string& title, const SurfaceFormat& format) {
    ask(format);
    const SDL_Point size = firstSize();
    // Asking for OpenGL at once saves SDL from making the window a second time.
    for (const Uint32 graphics : {Uint32{SDL_WINDOW_OPENGL}, Uint32{0}}) {
        window_.reset(SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y,
                                       graphics | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI));
        if (window_) break;
    }
    if (!window_) fail("cannot open a window");
    SDL_SetWindowMinimumSize(window_.get(), kPreferredSize.x / 4, kPreferredSize.y / 4);
    SDL_StopTextInput();

    target_.reset(SDL_CreateRenderer(window_.get(), -1, SDL_RENDERER_PRESENTVSYNC));
    if (!target_) target_.reset(SDL_CreateRenderer(window_.get(), -1, 0));
    if (!target_) fail("cannot draw in the window");
    renderer_.emplace(*target_, fonts_);
}

Size Display::sizeInPixels() const {
    SDL_Point size = kPreferredSize;
    if (target_) SDL_GetRendererOutputSize(target_.get(), &size.x, &size.y);
    return {static_cast<double>(size.x), static_cast<double>(size.y)};
}

void Display::show(const DrawList& list) {
    renderer_->draw(list);
    SDL_RenderPresent(target_.get());
    if (std::exchange(sceneChanges_, list.sceneChanges) != list.sceneChanges) giveFreedMemoryBack();
}

}  // namespace zembrolia::sdl
