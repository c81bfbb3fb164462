// The join field's reading of what a player typed, and the command line's HOST:PORT rule it
// builds on.
#include "game/online/peer_address.h"

#include <gtest/gtest.h>

namespace {

using game::online::ReadTypedAddress;

TEST(TypedAddress, GoodAddressesGiveHostAndPort) {
    struct Case {
        const char* typed;
        const char* host;
        uint16_t port;
    };
    const Case cases[] = {
        {"192.168.1.20:7777", "192.168.1.20", 7777},
        {"  10.0.0.5:4000\n", "10.0.0.5", 4000},  // pasted with spaces and a newline
        {"192.168.1.20", "192.168.1.20", 7777},   // the port shown by default is meant
        {"my-laptop.local:1", "my-laptop.local", 1},
        {"127.0.0.1:65535", "127.0.0.1", 65535},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        const auto read = ReadTypedAddress(c.typed, 7777);
        EXPECT_EQ(read.error, "");
        EXPECT_EQ(read.host, c.host);
        EXPECT_EQ(read.port, c.port);
    }
}

TEST(TypedAddress, BadAddressesSayWhatIsWrong) {
    struct Case {
        const char* typed;
        const char* says;  // a piece of the message
    };
    const std::string tooLong = std::string(300, 'a') + ":7777";
    const Case cases[] = {
        {"", "Type the address"},
        {"   ", "Type the address"},
        {":7777", "before the colon"},
        {"192.168.1.20:", "number from 1 to 65535"},
        {"192.168.1.20:0", "number from 1 to 65535"},
        {"192.168.1.20:65536", "number from 1 to 65535"},
        {"192.168.1.20:77x7", "number from 1 to 65535"},
        {"192.168.1.20:-1", "number from 1 to 65535"},
        {"192.168.1 .20:7777", "not an address"},
        {"host;rm -rf:7777", "not an address"},
        {"::1:7777", "not an address"},
        {tooLong.c_str(), "not an address"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        const auto read = ReadTypedAddress(c.typed, 7777);
        EXPECT_NE(read.error.find(c.says), std::string::npos) << read.error;
        EXPECT_EQ(read.host, "") << "a bad address is never handed on";
    }
}

}  // namespace
