/*
 * Turns online packets into bytes and back. WritePacket picks the layout by the variant's type and
 * builds it with Writer: a kind byte, then little-endian fields. ReadPacket switches on that kind
 * byte, checks the size before Reader touches the fields, and returns either a packet or the
 * reason for the drop. Writer and Reader calls must stay in the same field order, because nothing
 * in the bytes names a field.
 */
#include "game/online/online_packet.h"

#include <array>

namespace game::online {
namespace {

// These values go over the wire as the first byte, so inserting or reordering kinds changes what a
// peer understands.
enum Kind : uint8_t { kHello = 1, kStart, kInputs, kSyncHash, kBye };
constexpr std::array<uint8_t, 4> kMagic{'H', 'H', 'N', 'T'};
// Kind, magic, protocol, content, the two loadout ids and the text length: 18 bytes before the
// text, so a 3-character version makes a 21-byte hello.
constexpr size_t kHelloFixed = 1 + 4 + 2 + 8 + 2 + 1;
// Kind, first, received and count: 10 bytes, then one byte per frame, at most 42 in all.
constexpr size_t kInputsFixed = 1 + 4 + 4 + 1;

class Writer {
public:
    explicit Writer(uint8_t kind) { bytes_.push_back(kind); }
    void U8(uint8_t v) { bytes_.push_back(v); }
    void U16(uint16_t v) { Little(v, 2); }
    void U32(uint32_t v) { Little(v, 4); }
    void U64(uint64_t v) { Little(v, 8); }
    std::vector<uint8_t> Take() { return std::move(bytes_); }

private:
    // Low byte first by shifting, whatever the machine's own byte order: 0x1234 with count 2
    // becomes 0x34, 0x12.
    void Little(uint64_t v, int count) {
        for (int i = 0; i < count; ++i) bytes_.push_back(static_cast<uint8_t>(v >> (8 * i)));
    }
    std::vector<uint8_t> bytes_;
};

// Reads little-endian fields; the caller has already checked the size.
class Reader {
public:
    explicit Reader(std::span<const uint8_t> bytes) : bytes_(bytes) {}
    uint8_t U8() { return bytes_[at_++]; }
    uint16_t U16() { return static_cast<uint16_t>(Little(2)); }
    uint32_t U32() { return static_cast<uint32_t>(Little(4)); }
    uint64_t U64() { return Little(8); }
    // A view into the packet's own buffer, not a copy; it is valid only while the caller's bytes
    // are.
    std::span<const uint8_t> Bytes(size_t count) {
        std::span<const uint8_t> out = bytes_.subspan(at_, count);
        at_ += count;
        return out;
    }

private:
    uint64_t Little(int count) {
        uint64_t v = 0;
        // The cast comes before the shift because a byte promotes only to int, too narrow for the
        // shifts of up to 56 that U64 needs.
        for (int i = 0; i < count; ++i) v |= static_cast<uint64_t>(bytes_[at_++]) << (8 * i);
        return v;
    }
    std::span<const uint8_t> bytes_;
    size_t at_ = 1;  // past the kind
};

bool InWindow(uint32_t frame, FrameWindow window) { return frame >= window.low && frame <= window.high; }

ReadResult Dropped(Drop drop) { return {std::nullopt, drop}; }

ReadResult ReadHello(std::span<const uint8_t> bytes) {
    // Only a lower bound at first, enough to read the fixed fields; the exact size can be checked
    // once the text length is known.
    if (bytes.size() < kHelloFixed) return Dropped(Drop::WrongSize);
    Reader in(bytes);
    std::span<const uint8_t> magic = in.Bytes(kMagic.size());
    if (!std::equal(magic.begin(), magic.end(), kMagic.begin())) return Dropped(Drop::BadMagic);
    Hello hello;
    hello.protocol = in.U16();
    hello.content = in.U64();
    hello.loadout.hero = in.U8();
    hello.loadout.weapon = in.U8();
    const size_t length = in.U8();
    if (length > kMaxVersionChars) return Dropped(Drop::BadText);
    if (bytes.size() != kHelloFixed + length) return Dropped(Drop::WrongSize);
    // Printable ASCII only: the text ends up in messages and the log.
    for (uint8_t c : in.Bytes(length)) {
        if (c < 0x20 || c > 0x7E) return Dropped(Drop::BadText);
        hello.version.push_back(static_cast<char>(c));
    }
    return {hello, Drop::None};
}

ReadResult ReadInputs(std::span<const uint8_t> bytes, FrameWindow frames) {
    if (bytes.size() < kInputsFixed) return Dropped(Drop::WrongSize);
    Reader in(bytes);
    Inputs inputs;
    inputs.first = in.U32();
    inputs.received = in.U32();
    const size_t count = in.U8();
    if (count == 0 || count > kMaxInputsPerPacket || bytes.size() != kInputsFixed + count)
        return Dropped(Drop::WrongSize);
    // Added in 64 bits so it cannot wrap: first 4294967295 with count 2 gives 4294967296, beyond
    // any window, where 32 bits would give 0.
    const uint64_t last = static_cast<uint64_t>(inputs.first) + count - 1;
    // The whole run must fit: with a window of 90 to 100, first 98 and count 3 ends at 100 and
    // passes, count 4 is dropped. `received` is a count, not a frame number, so it may be one more
    // than high: frames 0 to 100 are 101 frames.
    if (!InWindow(inputs.first, frames) || last > frames.high || inputs.received > frames.high + 1)
        return Dropped(Drop::FrameOutsideWindow);
    for (uint8_t bits : in.Bytes(count)) {
        // One unknown bit drops the whole packet, so no part of its inputs is applied.
        if ((bits & ~kValidInputBits) != 0) return Dropped(Drop::BadInputBits);
        inputs.bits.push_back(bits);
    }
    return {inputs, Drop::None};
}

}  // namespace

const char* DropName(Drop drop) {
    switch (drop) {
        case Drop::None: return "none";
        case Drop::Empty: return "empty";
        case Drop::UnknownKind: return "unknown kind";
        case Drop::WrongSize: return "wrong size";
        case Drop::BadMagic: return "bad magic";
        case Drop::BadText: return "bad text";
        case Drop::FrameOutsideWindow: return "frame outside window";
        case Drop::BadInputBits: return "bad input bits";
    }
    return "?";
}

std::vector<uint8_t> WritePacket(const Packet& packet) {
    struct Visit {
        std::vector<uint8_t> operator()(const Hello& p) const {
            Writer out(kHello);
            for (uint8_t c : kMagic) out.U8(c);
            out.U16(p.protocol);
            out.U64(p.content);
            out.U8(p.loadout.hero);
            out.U8(p.loadout.weapon);
            // Cut to the reader's limit, and the length byte is taken from the cut size so that it
            // matches the text that follows.
            const size_t length = std::min(p.version.size(), kMaxVersionChars);
            out.U8(static_cast<uint8_t>(length));
            for (size_t i = 0; i < length; ++i) out.U8(static_cast<uint8_t>(p.version[i]));
            return out.Take();
        }
        std::vector<uint8_t> operator()(const Start& p) const {
            Writer out(kStart);
            out.U64(p.seed);
            return out.Take();
        }
        std::vector<uint8_t> operator()(const Inputs& p) const {
            Writer out(kInputs);
            out.U32(p.first);
            out.U32(p.received);
            // Frames past the limit are left out, so the sender has to carry them in a later
            // packet. An empty list writes count 0, which ReadInputs refuses.
            const size_t count = std::min(p.bits.size(), kMaxInputsPerPacket);
            out.U8(static_cast<uint8_t>(count));
            for (size_t i = 0; i < count; ++i) out.U8(p.bits[i]);
            return out.Take();
        }
        std::vector<uint8_t> operator()(const SyncHash& p) const {
            Writer out(kSyncHash);
            out.U32(p.frame);
            out.U64(p.hash);
            return out.Take();
        }
        std::vector<uint8_t> operator()(const Bye&) const { return Writer(kBye).Take(); }
    };
    // Visit needs an overload for each type in Packet; adding a type without one fails to compile.
    return std::visit(Visit{}, packet);
}

// The window matters only to inputs and sync hashes, the kinds that carry frame numbers; the
// others ignore it.
ReadResult ReadPacket(std::span<const uint8_t> bytes, FrameWindow frames) {
    if (bytes.empty()) return Dropped(Drop::Empty);
    switch (bytes[0]) {
        case kHello: return ReadHello(bytes);
        case kStart:
            if (bytes.size() != 1 + 8) return Dropped(Drop::WrongSize);
            return {Start{Reader(bytes).U64()}, Drop::None};
        case kInputs: return ReadInputs(bytes, frames);
        case kSyncHash: {
            if (bytes.size() != 1 + 4 + 8) return Dropped(Drop::WrongSize);
            Reader in(bytes);
            SyncHash sync;
            sync.frame = in.U32();
            sync.hash = in.U64();
            if (!InWindow(sync.frame, frames)) return Dropped(Drop::FrameOutsideWindow);
            return {sync, Drop::None};
        }
        case kBye:
            if (bytes.size() != 1) return Dropped(Drop::WrongSize);
            return {Bye{}, Drop::None};
        default: return Dropped(Drop::UnknownKind);
    }
}

}  // namespace game::online
