// The floor of a whole-process start: a program that loads the same shared libraries as the
// game (each referenced, so the linker keeps it) and does nothing else.
#include <SDL.h>
#include <SDL_image.h>
#include <SDL_mixer.h>
#include <SDL_ttf.h>
#include <box2d/box2d.h>

int main(int, char**) {
    SDL_version v;
    SDL_GetVersion(&v);
    const int linked = IMG_Linked_Version()->major + Mix_Linked_Version()->major + TTF_Linked_Version()->major;
    return v.major + linked + b2_version.major > 0 ? 0 : 1;
}
