// Planted: SDL_ttf spelt with its folder, past the include path. It must not compile.
#include <SDL2/SDL_ttf.h>

int main() {
    return TTF_Init();
}
