/*
 * Moves images between memory and image files through SDL surfaces, keeping the bytes in R, G, B,
 * A order in both directions. Writing wraps the caller's pixels without copying them; reading
 * converts whatever was loaded to that layout and copies it out without padding. Both functions
 * return false on failure, but only writing logs it.
 */
#include "engine/render/png_writer.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstring>

#include "engine/core/log.h"

namespace engine {

bool WritePng(const Image& image, const std::string& path) {
    if (image.Empty() || image.rgba.size() < size_t(image.width) * size_t(image.height) * 4) {
        log::Error("cannot write an empty image to " + path);
        return false;
    }
    // SDL only reads the pixels; the const_cast is for its C signature.
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint8_t*>(image.rgba.data()), image.width, image.height, 32,
                                           image.width * 4, SDL_PIXELFORMAT_ABGR8888);
    if (!surface) {
        log::Error(std::string("cannot wrap image for ") + path + ": " + SDL_GetError());
        return false;
    }
    const bool ok = IMG_SavePNG(surface, path.c_str()) == 0;
    if (!ok) log::Error("cannot write " + path + ": " + IMG_GetError());
    // Frees only the wrapper: SDL does not own pixels handed to it this way, so they stay with the
    // image.
    SDL_FreeSurface(surface);
    return ok;
}

bool ReadImageFile(const std::string& path, Image& out) {
    SDL_Surface* loaded = IMG_Load(path.c_str());
    if (!loaded) return false;
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ABGR8888, 0);
    SDL_FreeSurface(loaded);
    if (!rgba) return false;
    out.width = rgba->w;
    out.height = rgba->h;
    out.rgba.resize(size_t(rgba->w) * size_t(rgba->h) * 4);
    SDL_LockSurface(rgba);
    // Row by row, because a surface's pitch may be larger than width * 4 while the output has no
    // gaps.
    for (int y = 0; y < rgba->h; ++y)
        std::memcpy(out.rgba.data() + size_t(y) * rgba->w * 4,
                    static_cast<const uint8_t*>(rgba->pixels) + size_t(y) * rgba->pitch, size_t(rgba->w) * 4);
    SDL_UnlockSurface(rgba);
    SDL_FreeSurface(rgba);
    return true;
}

}  // namespace engine
