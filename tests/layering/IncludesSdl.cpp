// Planted: an engine-core source that includes SDL. It must not compile.
#include <SDL.h>

int main() {
    return SDL_Init(0);
}
