// What two devices of an online duel say to each other, and the strict reader of it. A peer is
// outside input: the reader takes a packet only when its size is exactly right for its kind,
// its frame numbers lie inside the window the caller allows, its input bits are ones we send
// and its text is short printable ASCII; anything else is dropped with a reason. The hero and
// weapon ids of a hello are only carried: the handshake judges them against the catalogue, so
// it can tell the player why it refused them.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <variant>
#include <vector>

namespace game::online {

inline constexpr uint16_t kProtocol = 3;
inline constexpr size_t kMaxVersionChars = 32;
inline constexpr size_t kMaxInputsPerPacket = 32;

// One side's controls in one frame. Press and release of attack in the same frame apply press
// first unless kReleaseFirst says the held attack was let go before a new press. kPause and
// kResume are the sender's pause control: both devices pause and resume in the frame that
// carries them. kReady says the sender stands at its menu, ready to open the match: both open
// it in the frame by which both have said so, whatever each did before (a device started from
// the command line passes its loading screen first, one that hosted from the menu does not).
enum InputBit : uint8_t {
    kJump = 1,
    kAttackDown = 2,
    kAttackUp = 4,
    kReleaseFirst = 8,
    kPause = 16,
    kResume = 32,
    kReady = 64,
};
inline constexpr uint8_t kValidInputBits = kJump | kAttackDown | kAttackUp | kReleaseFirst | kPause | kResume | kReady;

// The hero and weapon a device has equipped in its own saved progress (EntityType and WeaponID
// values), so both devices build the same two fighters.
struct Loadout {
    uint8_t hero = 0;
    uint8_t weapon = 1;
    bool operator==(const Loadout&) const = default;
};

// Sent by both sides first: a peer of another build or other art is refused.
struct Hello {
    std::string version;
    uint64_t content = 0;
    uint16_t protocol = kProtocol;
    Loadout loadout;
    bool operator==(const Hello&) const = default;
};
// Host to joiner once the hellos match: the seed both devices play with.
struct Start {
    uint64_t seed = 0;
    bool operator==(const Start&) const = default;
};
// The sender's inputs for frames first .. first + bits.size() - 1, and how many of the
// receiver's frames it holds without a gap (so the receiver stops repeating those).
struct Inputs {
    uint32_t first = 0;
    uint32_t received = 0;
    std::vector<uint8_t> bits;
    bool operator==(const Inputs&) const = default;
};
// The hash of the sender's simulation after `frame` frames.
struct SyncHash {
    uint32_t frame = 0;
    uint64_t hash = 0;
    bool operator==(const SyncHash&) const = default;
};
// The sender leaves (its match is over or it quits).
struct Bye {
    bool operator==(const Bye&) const = default;
};

using Packet = std::variant<Hello, Start, Inputs, SyncHash, Bye>;

enum class Drop { None, Empty, UnknownKind, WrongSize, BadMagic, BadText, FrameOutsideWindow, BadInputBits };
const char* DropName(Drop drop);

struct FrameWindow {
    uint32_t low = 0, high = 0;  // inclusive
};

struct ReadResult {
    std::optional<Packet> packet;
    Drop drop = Drop::None;
};

std::vector<uint8_t> WritePacket(const Packet& packet);
ReadResult ReadPacket(std::span<const uint8_t> bytes, FrameWindow frames);

}  // namespace game::online
