// Ready-made copies of textures for SDL's software renderer, which draws a texture fast only
// when it is copied at its own size without a colour or alpha modulation: a stretched copy
// costs about twice as much, a tinted or faded one (modulate and blend) seven times, a
// mirrored one goes through the rotation code. A copy that is drawn the same way in two
// frames running (the sky behind a still camera, a translucent control, a faint glow) is made
// once at its drawn size with its tint and mirroring baked in, and drawn as a plain copy from
// then on. Copies not drawn in the last frame are freed, so only what is on screen is kept,
// and the whole cache holds at most a few screenfuls of texels.
#pragma once

#include <cstdint>
#include <vector>

struct SDL_Renderer;
struct SDL_Texture;

namespace engine {

class SdlCopyCache {
public:
    // How a source is drawn: its texels, the size drawn, the modulation and the mirroring.
    struct Key {
        uint32_t texture = 0;  // the device's handle of the source
        int srcX = 0, srcY = 0, srcW = 0, srcH = 0;
        int width = 0, height = 0;  // drawn size in whole pixels, as the software renderer takes it
        uint32_t modulation = 0;    // r, g, b, a bytes packed
        int flip = 0;               // SDL_RendererFlip bits
        bool operator==(const Key&) const = default;
    };

    explicit SdlCopyCache(SDL_Renderer* renderer) : renderer_(renderer) {}
    ~SdlCopyCache();
    SdlCopyCache(const SdlCopyCache&) = delete;
    SdlCopyCache& operator=(const SdlCopyCache&) = delete;

    // The ready copy for a draw of `source` as `key` says, made now when the same draw was
    // asked for in the previous frame too; null while it should be drawn directly.
    SDL_Texture* Find(const Key& key, SDL_Texture* source);
    // Starts the next frame: copies the last frame did not draw are freed.
    void NextFrame();
    // Drops every copy of a source whose texels changed or that is gone.
    void Forget(uint32_t texture);
    // The most texels held at once (a few screenfuls).
    void SetBudget(long long texels) { budget_ = texels; }
    int CopyCount() const;

private:
    struct Entry {
        Key key;
        SDL_Texture* copy = nullptr;  // null while the draw has been seen only once
        uint64_t lastFrame = 0;
    };
    SDL_Texture* Make(const Key& key, SDL_Texture* source);
    void Free(Entry& entry);
    // Frees and drops the entries `gone` picks.
    template <typename Pred>
    void DropIf(Pred gone);

    SDL_Renderer* renderer_;
    // A frame draws a few dozen distinct things: a list searched in order, whose storage is
    // kept from frame to frame, so a steady frame allocates nothing.
    std::vector<Entry> entries_;
    uint64_t frame_ = 1;
    long long texels_ = 0;
    long long budget_ = 0;
};

}  // namespace engine
