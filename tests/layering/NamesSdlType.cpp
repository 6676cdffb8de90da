// Planted: no SDL include, only an SDL type declared, as a header might. It must not compile.
struct SDL_Renderer;

int main() {
    return 0;
}
