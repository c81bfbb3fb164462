/*
 * Writes packets, damages their bytes and reads them back against one frame window, pinning down
 * both what ReadPacket accepts and which Drop reason it gives for a refusal. The round trip
 * compares whole packets for equality. The malformed cases patch written bytes at fixed offsets,
 * so they depend on the wire layout and must move with it. The random run expects no particular
 * result, only the rules that an accepted packet has to keep.
 */
#include "game/online/online_packet.h"

#include <gtest/gtest.h>

#include <random>

namespace {

using namespace game::online;

// Both ends are inside the window: a SyncHash for frame 700 is read and one for 701 is dropped.
constexpr FrameWindow kWindow{100, 700};

std::vector<uint8_t> Bytes(const Packet& packet) { return WritePacket(packet); }

TEST(OnlinePacket, EveryKindReadsBackAsWritten) {
    // The full packet starts at 669 because its last frame, 669 plus the count minus 1, may not
    // pass 700; that leaves room for at most 32 inputs.
    const std::vector<Packet> packets = {
        Hello{"0.1.0", 0x0123456789ABCDEFull, kProtocol, {17, 13}},
        Start{0xFEDCBA9876543210ull},
        Inputs{100, 250, {0, kJump, kAttackDown | kAttackUp | kReleaseFirst, kPause, kResume}},
        Inputs{669, 700, std::vector<uint8_t>(kMaxInputsPerPacket, kAttackDown)},
        SyncHash{700, 42},
        Bye{},
    };
    for (const Packet& packet : packets) {
        const ReadResult read = ReadPacket(Bytes(packet), kWindow);
        // Must stop the test on failure, since the next line dereferences the optional.
        ASSERT_TRUE(read.packet) << DropName(read.drop);
        EXPECT_EQ(*read.packet, packet);
    }
}

TEST(OnlinePacket, DropsMalformedPacketsWithTheirReason) {
    // Works on a fresh copy of the bytes each time, so one case's damage never reaches the next.
    auto with = [](Packet packet, auto change) {
        std::vector<uint8_t> bytes = WritePacket(packet);
        change(bytes);
        return bytes;
    };
    const Hello hello{"0.1.0", 7, kProtocol};
    // Written out, the kind is byte 0, the count is b[9] and the two inputs are b[10] and b[11];
    // the cases below patch those positions.
    const Inputs inputs{200, 200, {kJump, 0}};
    struct Case {
        const char* name;
        std::vector<uint8_t> bytes;
        Drop drop;
    };
    // Some rows also fix the order of checks. A version length over kMaxVersionChars gives BadText
    // although the packet is too short for it as well, while a length of 20 passes the limit and
    // gives WrongSize.
    const std::vector<Case> cases = {
        {"empty", {}, Drop::Empty},
        {"unknown kind", {0x99, 1, 2}, Drop::UnknownKind},
        {"kind zero", {0}, Drop::UnknownKind},
        {"hello cut short", with(hello, [](auto& b) { b.resize(8); }), Drop::WrongSize},
        {"hello with a byte more", with(hello, [](auto& b) { b.push_back('x'); }), Drop::WrongSize},
        {"hello with a length past its end", with(hello, [](auto& b) { b[17] = 20; }), Drop::WrongSize},
        {"hello with another magic", with(hello, [](auto& b) { b[1] = 'X'; }), Drop::BadMagic},
        {"version longer than allowed", with(hello, [](auto& b) { b[17] = kMaxVersionChars + 1; }), Drop::BadText},
        {"version with a newline", with(hello, [](auto& b) { b[18] = '\n'; }), Drop::BadText},
        {"version with a non-ASCII byte", with(hello, [](auto& b) { b[19] = 0xC3; }), Drop::BadText},
        {"start cut short", with(Start{1}, [](auto& b) { b.pop_back(); }), Drop::WrongSize},
        {"inputs without frames", with(inputs, [](auto& b) { b[9] = 0, b.resize(10); }), Drop::WrongSize},
        {"inputs count past the packet", with(inputs, [](auto& b) { b[9] = 3; }), Drop::WrongSize},
        {"inputs more than a packet holds",
         with(Inputs{200, 200, std::vector<uint8_t>(kMaxInputsPerPacket, 0)},
              [](auto& b) { b[9] = kMaxInputsPerPacket + 1, b.push_back(0); }),
         Drop::WrongSize},
        {"inputs before the window", Bytes(Inputs{99, 200, {0}}), Drop::FrameOutsideWindow},
        {"inputs running past the window", Bytes(Inputs{700, 200, {0, 0}}), Drop::FrameOutsideWindow},
        {"inputs near 2^32 wrapping round", Bytes(Inputs{0xFFFFFFFFu, 200, {0, 0}}), Drop::FrameOutsideWindow},
        {"inputs claiming frames we never sent", Bytes(Inputs{200, 702, {0}}), Drop::FrameOutsideWindow},
        {"inputs with an unknown bit", with(inputs, [](auto& b) { b[11] = 0x80; }), Drop::BadInputBits},
        {"hash outside the window", Bytes(SyncHash{701, 1}), Drop::FrameOutsideWindow},
        {"hash cut short", with(SyncHash{200, 1}, [](auto& b) { b.pop_back(); }), Drop::WrongSize},
        {"bye with a tail", {5, 0}, Drop::WrongSize},
    };
    for (const Case& c : cases) {
        const ReadResult read = ReadPacket(c.bytes, kWindow);
        EXPECT_FALSE(read.packet) << c.name;
        EXPECT_EQ(read.drop, c.drop) << c.name << ": " << DropName(read.drop);
    }
}

// A peer may send anything: random bytes, and valid packets with random bytes changed, are
// either read whole and valid or dropped, never read past their end (the sanitizer build sees).
TEST(OnlinePacket, RandomBytesAreReadOrDroppedNeverTrusted) {
    // The fixed seed makes a failing round come back on the next run.
    std::mt19937 random(1234);
    const std::vector<std::vector<uint8_t>> seeds = {Bytes(Hello{"0.1.0", 7}), Bytes(Inputs{300, 300, {1, 2, 4}}),
                                                     Bytes(SyncHash{360, 9}), Bytes(Start{3})};
    for (int i = 0; i < 20000; ++i) {
        std::vector<uint8_t> bytes = seeds[static_cast<size_t>(i) % seeds.size()];
        // Odd rounds get a length from 0 to 47, which cuts the packet or pads it with zeros; even
        // rounds keep the written length.
        if (i % 2) bytes.resize(random() % 48);
        for (uint8_t& b : bytes)
            if (random() % 4 == 0) b = static_cast<uint8_t>(random());
        const ReadResult read = ReadPacket(bytes, kWindow);
        // A packet and a drop reason exclude each other: exactly one of them is reported.
        ASSERT_EQ(read.packet.has_value(), read.drop == Drop::None);
        if (const auto* in = read.packet ? std::get_if<Inputs>(&*read.packet) : nullptr) {
            ASSERT_GE(in->first, kWindow.low);
            // The last frame is first + count - 1, so three inputs from 300 end at 302.
            ASSERT_LE(in->first + in->bits.size() - 1, kWindow.high);
            for (uint8_t bits : in->bits) ASSERT_EQ(bits & ~kValidInputBits, 0);
        }
        if (const auto* h = read.packet ? std::get_if<Hello>(&*read.packet) : nullptr) {
            ASSERT_LE(h->version.size(), kMaxVersionChars);
            for (char c : h->version) ASSERT_TRUE(c >= 0x20 && c <= 0x7E);
        }
    }
}

}  // namespace
