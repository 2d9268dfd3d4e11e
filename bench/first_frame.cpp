// Preloaded into any SDL program, this prints the time at which its first frame has been shown, and
// ends it there. So the game is timed as it is shipped, and in the same way as the bare program.

#include <dlfcn.h>

#include <cstdio>
#include <cstdlib>

#include "measures.h"

extern "C" void SDL_RenderPresent(void* renderer) {
    reinterpret_cast<void (*)(void*)>(dlsym(RTLD_NEXT, "SDL_RenderPresent"))(renderer);
    std::printf("%f\n", zembrolia::bench::milliseconds());
    std::fflush(stdout);
    std::_Exit(EXIT_SUCCESS);
}
