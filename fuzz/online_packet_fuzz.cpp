// Fuzzes the reader of what an online peer sends, as the handshake reads it (only frame 0 in
// the window) and as a match does (a window of frames): a packet is read whole or dropped with
// a reason, never read past its end; a packet it reads has every field in range and writes back
// to exactly the bytes it came from; a hello's fighter is judged against the catalogue, and
// inputs go into the lockstep's frame store, which holds no more than the window.
#include <cstdint>
#include <cstdlib>
#include <span>
#include <vector>

#include "game/online/lockstep_inputs.h"
#include "game/online/loadout.h"
#include "game/online/online_packet.h"

namespace {

using namespace game::online;

void Check(std::span<const uint8_t> bytes, FrameWindow window, LockstepInputs* store) {
    const ReadResult read = ReadPacket(bytes, window);
    if (read.packet.has_value() != (read.drop == Drop::None)) std::abort();
    if (!read.packet) return;
    const std::vector<uint8_t> written = WritePacket(*read.packet);
    if (!std::equal(written.begin(), written.end(), bytes.begin(), bytes.end())) std::abort();
    if (const auto* hello = std::get_if<Hello>(&*read.packet)) {
        if (hello->version.size() > kMaxVersionChars) std::abort();
        for (char c : hello->version)
            if (c < 0x20 || c > 0x7E) std::abort();
        (void)LoadoutRefusal(hello->loadout);
    }
    if (const auto* inputs = std::get_if<Inputs>(&*read.packet)) {
        if (inputs->bits.empty() || inputs->bits.size() > kMaxInputsPerPacket) std::abort();
        if (inputs->first < window.low || inputs->first + inputs->bits.size() - 1 > window.high) std::abort();
        for (uint8_t bits : inputs->bits)
            if (bits & ~kValidInputBits) std::abort();
        if (store) store->Receive(*inputs);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::span<const uint8_t> bytes(data, size);
    Check(bytes, {0, 0}, nullptr);
    // A match at its start, where the window is the store's own.
    LockstepInputs store;
    Check(bytes, store.Window(), &store);
    Check(bytes, {1000, 2200}, nullptr);
    return 0;
}
