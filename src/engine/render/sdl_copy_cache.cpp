#include "engine/render/sdl_copy_cache.h"

#include <SDL.h>

#include <algorithm>

namespace engine {

SdlCopyCache::~SdlCopyCache() {
    for (Entry& entry : entries_)
        if (entry.copy) SDL_DestroyTexture(entry.copy);
}

SDL_Texture* SdlCopyCache::Find(const Key& key, SDL_Texture* source) {
    auto it = std::find_if(entries_.begin(), entries_.end(), [&](const Entry& e) { return e.key == key; });
    const bool inserted = it == entries_.end();
    if (inserted) it = entries_.insert(entries_.end(), Entry{key});
    Entry& entry = *it;
    if (entry.copy) {
        entry.lastFrame = frame_;
        return entry.copy;
    }
    // Only a draw repeated from the previous frame is worth a copy: one whose size or tint
    // changes every frame (a zoom, a fade) would pay for a copy it never uses again.
    const bool drawnLastFrame = !inserted && entry.lastFrame + 1 == frame_;
    entry.lastFrame = frame_;
    if (!drawnLastFrame) return nullptr;
    entry.copy = Make(key, source);
    return entry.copy;
}

SDL_Texture* SdlCopyCache::Make(const Key& key, SDL_Texture* source) {
    const long long texels = static_cast<long long>(key.width) * key.height;
    if (texels <= 0 || texels_ + texels > budget_) return nullptr;
    SDL_Texture* copy =
        SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ABGR8888, SDL_TEXTUREACCESS_TARGET, key.width, key.height);
    if (!copy) return nullptr;
    // SDL's own scaled, modulated copy into the new texture, without blending: the texels a
    // direct draw would blend onto the screen, so drawing the copy blends the same picture.
    SDL_Texture* target = SDL_GetRenderTarget(renderer_);
    SDL_SetRenderTarget(renderer_, copy);
    SDL_SetTextureBlendMode(source, SDL_BLENDMODE_NONE);
    SDL_SetTextureColorMod(source, key.modulation >> 24, (key.modulation >> 16) & 0xFF, (key.modulation >> 8) & 0xFF);
    SDL_SetTextureAlphaMod(source, key.modulation & 0xFF);
    const SDL_Rect src{key.srcX, key.srcY, key.srcW, key.srcH};
    const SDL_Rect dst{0, 0, key.width, key.height};
    if (key.flip == 0) SDL_RenderCopy(renderer_, source, &src, &dst);
    else SDL_RenderCopyEx(renderer_, source, &src, &dst, 0, nullptr, static_cast<SDL_RendererFlip>(key.flip));
    SDL_SetRenderTarget(renderer_, target);
    SDL_SetTextureBlendMode(source, SDL_BLENDMODE_BLEND);
    SDL_SetTextureColorMod(source, 255, 255, 255);
    SDL_SetTextureAlphaMod(source, 255);
    SDL_SetTextureBlendMode(copy, SDL_BLENDMODE_BLEND);
    texels_ += texels;
    return copy;
}

void SdlCopyCache::Free(Entry& entry) {
    if (!entry.copy) return;
    SDL_DestroyTexture(entry.copy);
    entry.copy = nullptr;
    texels_ -= static_cast<long long>(entry.key.width) * entry.key.height;
}

template <typename Pred>
void SdlCopyCache::DropIf(Pred gone) {
    auto kept = std::remove_if(entries_.begin(), entries_.end(), [&](Entry& e) {
        if (!gone(e)) return false;
        Free(e);
        return true;
    });
    entries_.erase(kept, entries_.end());
}

void SdlCopyCache::NextFrame() {
    ++frame_;
    DropIf([this](const Entry& e) { return e.lastFrame + 1 < frame_; });
}

void SdlCopyCache::Forget(uint32_t texture) {
    DropIf([texture](const Entry& e) { return e.key.texture == texture; });
}

int SdlCopyCache::CopyCount() const {
    return static_cast<int>(std::count_if(entries_.begin(), entries_.end(), [](const Entry& e) { return e.copy; }));
}

}  // namespace engine
