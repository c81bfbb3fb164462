#include "engine/render/sdl_copy_cache.h"

#include <SDL.h>

#include <functional>

namespace engine {

size_t SdlCopyCache::KeyHash::operator()(const Key& k) const {
    size_t h = std::hash<uint32_t>{}(k.texture);
    for (const int v : {k.srcX, k.srcY, k.srcW, k.srcH, k.width, k.height, k.flip})
        h = h * 1000003u ^ std::hash<int>{}(v);
    return h * 1000003u ^ std::hash<uint32_t>{}(k.modulation);
}

SdlCopyCache::~SdlCopyCache() {
    for (auto& [key, entry] : entries_)
        if (entry.copy) SDL_DestroyTexture(entry.copy);
}

SDL_Texture* SdlCopyCache::Find(const Key& key, SDL_Texture* source) {
    auto [it, inserted] = entries_.try_emplace(key);
    Entry& entry = it->second;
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

void SdlCopyCache::Free(Entry& entry, const Key& key) {
    if (!entry.copy) return;
    SDL_DestroyTexture(entry.copy);
    entry.copy = nullptr;
    texels_ -= static_cast<long long>(key.width) * key.height;
}

void SdlCopyCache::NextFrame() {
    ++frame_;
    for (auto it = entries_.begin(); it != entries_.end();) {
        if (it->second.lastFrame + 1 < frame_) {
            Free(it->second, it->first);
            it = entries_.erase(it);
        } else {
            ++it;
        }
    }
}

void SdlCopyCache::Forget(uint32_t texture) {
    for (auto it = entries_.begin(); it != entries_.end();) {
        if (it->first.texture == texture) {
            Free(it->second, it->first);
            it = entries_.erase(it);
        } else {
            ++it;
        }
    }
}

int SdlCopyCache::CopyCount() const {
    int n = 0;
    for (const auto& [key, entry] : entries_) n += entry.copy ? 1 : 0;
    return n;
}

}  // namespace engine
