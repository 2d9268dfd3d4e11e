// The yardstick: the least that a program must do to show one of the game's frames with SDL.
// It draws the frame file that it is given over and over, then prints the median time of a frame
// and its peak memory.

#include <SDL.h>
#include <SDL_image.h>

#include <array>
#include <iomanip>
#include <iostream>
#include <map>

#include "measures.h"

using namespace zembrolia::bench;

namespace {

constexpr int kFrames = 300;

struct Quad {
    SDL_Texture* texture = nullptr;
    bool blends = true;
    std::array<SDL_Vertex, 4> vertices{};
};

/// Empty if a picture is missing.
std::vector<Quad> load(const char* frameFile, SDL_Renderer* renderer) {
    std::vector<Quad> quads;
    std::map<std::string, SDL_Texture*> textures;
    std::ifstream in(frameFile);
    for (std::string picture; in >> std::quoted(picture);) {
        SDL_Texture*& texture = textures[picture];
        if (!texture) texture = IMG_LoadTexture(renderer, picture.c_str());
        if (!texture) return {};

        Quad& quad = quads.emplace_back(Quad{texture});
        int r = 0, g = 0, b = 0, a = 0;
        in >> quad.blends >> r >> g >> b >> a;
        for (SDL_Vertex& vertex : quad.vertices) {
            in >> vertex.position.x >> vertex.position.y >> vertex.tex_coord.x >> vertex.tex_coord.y;
            vertex.color = {Uint8(r), Uint8(g), Uint8(b), Uint8(a)};
        }
    }
    return quads;
}

void show(const std::vector<Quad>& quads, SDL_Renderer* renderer) {
    constexpr std::array kTriangles{0, 1, 2, 0, 2, 3};
    SDL_RenderClear(renderer);
    for (const Quad& quad : quads) {
        SDL_SetTextureBlendMode(quad.texture, quad.blends ? SDL_BLENDMODE_BLEND : SDL_BLENDMODE_NONE);
        SDL_RenderGeometry(renderer, quad.texture, quad.vertices.data(), 4, kTriangles.data(), kTriangles.size());
    }
    SDL_RenderPresent(renderer);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2 || SDL_Init(SDL_INIT_VIDEO) != 0) return EXIT_FAILURE;
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    SDL_Window* window = SDL_CreateWindow("bare", 0, 0, 1024, 768, SDL_WINDOW_OPENGL);
    SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, 0);
    const std::vector<Quad> quads = load(argv[1], renderer);
    if (quads.empty()) return EXIT_FAILURE;

    std::vector<double> times;
    while (times.size() < kFrames) {
        const double start = milliseconds();
        SDL_PumpEvents();
        show(quads, renderer);
        times.push_back(milliseconds() - start);
    }
    std::cout << median(times) << ' ' << peakMemory() << '\n';
    SDL_Quit();
}
