// The yardstick of the start-up benchmark: the least a program can do to show a first frame the
// way the host does off-screen. It links SDL alone, opens the same renderer the engine opens (a
// hidden window, SDL's OpenGL renderer with batching, the software renderer if that fails),
// clears and presents one frame, waits until it is drawn, and writes "ready" on the descriptor
// given as its only argument, as the host does on --ready-fd. Whatever a start of the game costs
// beyond this program's is the game's own.
#include <SDL.h>
#include <unistd.h>

#include <cstdlib>

namespace {

SDL_Renderer* openRenderer(SDL_Window*& window, bool useOpenGL) {
    const Uint32 flags = (useOpenGL ? SDL_WINDOW_OPENGL : 0) | SDL_WINDOW_HIDDEN;
    window = SDL_CreateWindow("first frame", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 576,
                              768, flags);
    if (window == nullptr)
        return nullptr;
    SDL_SetHint(SDL_HINT_RENDER_DRIVER, useOpenGL ? "opengl" : "software");
    SDL_Renderer* renderer = SDL_CreateRenderer(
        window, -1, useOpenGL ? SDL_RENDERER_ACCELERATED : SDL_RENDERER_SOFTWARE);
    if (renderer == nullptr) {
        SDL_DestroyWindow(window);
        window = nullptr;
    }
    return renderer;
}

}  // namespace

int main(int argc, char** argv) {
    const int readyFd = argc > 1 ? std::atoi(argv[1]) : -1;
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
        return 1;
    SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
    SDL_Window* window = nullptr;
    SDL_Renderer* renderer = openRenderer(window, true);
    if (renderer == nullptr)
        renderer = openRenderer(window, false);
    if (renderer == nullptr)
        return 1;
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
    SDL_RenderClear(renderer);
    SDL_RenderPresent(renderer);
    // Reading a pixel back waits for the frame, as the host's report of its first frame does.
    Uint8 pixel[4];
    SDL_Rect one{0, 0, 1, 1};
    SDL_RenderReadPixels(renderer, &one, SDL_PIXELFORMAT_RGBA32, pixel, sizeof pixel);
    if (readyFd >= 0) {
        static const char kReady[] = "ready\n";
        const bool told = write(readyFd, kReady, sizeof kReady - 1) > 0;
        close(readyFd);
        if (!told)
            return 1;
    }
    SDL_DestroyRenderer(renderer);
    SDL_DestroyWindow(window);
    SDL_Quit();
    return 0;
}
