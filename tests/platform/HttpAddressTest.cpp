/*
 * Addresses are given as text or taken from the device's own interfaces, turned into socket
 * addresses and passed to IsPublicAddress, which must tell public ones from the rest. The lists
 * pair blocks that are not public with neighbours just outside them, so a range that is too wide
 * or too narrow fails a test. IPv6 forms that carry an IPv4 address are expected to be judged by
 * the address inside.
 */
#include <arpa/inet.h>
#include <gmock/gmock.h>
#include <ifaddrs.h>
#include <netinet/in.h>

#include "platform/net/HttpClient.h"

namespace nextstop {
namespace {

// IPv6 is tried first, as it also covers mixed forms such as ::ffff:10.1.2.3. Text that is neither
// kind fails the test instead of passing as a zero address.
bool IsPublic(const std::string& text) {
    sockaddr_in6 v6{.sin6_family = AF_INET6};
    sockaddr_in v4{.sin_family = AF_INET};
    // The check receives the general sockaddr type, so the family set above is what tells it which
    // layout it has.
    if (inet_pton(AF_INET6, text.c_str(), &v6.sin6_addr) == 1) return IsPublicAddress(reinterpret_cast<sockaddr&>(v6));
    EXPECT_EQ(inet_pton(AF_INET, text.c_str(), &v4.sin_addr), 1) << text;
    return IsPublicAddress(reinterpret_cast<sockaddr&>(v4));
}

// No address here is ever connected to: the check is on the address alone.
TEST(HttpAddress, OnlyAddressesThatTheWholeNetworkReachesArePublic) {
    for (const char* local : {"127.0.0.1",
                              "127.255.0.2",
                              "0.0.0.0",
                              "0.1.2.3",
                              "10.0.0.1",
                              "172.16.0.1",
                              "172.31.255.255",
                              "192.168.1.1",
                              "169.254.169.254",
                              "100.64.0.1",
                              "224.0.0.1",
                              "239.255.255.250",
                              "255.255.255.255",
                              "::",
                              "::1",
                              "fc00::1",
                              "fd12:3456::1",
                              "fe80::1",
                              "febf::1",
                              "fec0::1",
                              "ff02::1",
                              "::ffff:127.0.0.1",
                              "::ffff:10.1.2.3",
                              "::127.0.0.1",
                              "64:ff9b::c0a8:101",
                              "192.0.0.8",
                              "192.0.2.2",
                              "198.18.0.1",
                              "198.19.255.255",
                              "198.51.100.7",
                              "203.0.113.9",
                              "240.0.0.1",
                              "::ffff:198.18.0.1",
                              "64:ff9b::c000:202",
                              "64:ff9b:1::a00:1",
                              "2001:db8::1",
                              "2002:c000:202::1",
                              "2002:7f00:1::",
                              "2002:a9fe:a9fe::"}) {
        EXPECT_FALSE(IsPublic(local)) << local;
    }
    for (const char* public_ :
         {"8.8.8.8", "1.1.1.1", "172.32.0.1", "172.15.255.255", "192.169.0.1", "100.128.0.1", "11.0.0.1", "192.0.1.1",
          "192.0.3.1", "198.17.255.255", "198.20.0.1", "198.51.101.1", "203.0.114.1", "2001:db9::1", "2606:4700::1111",
          "::ffff:8.8.8.8", "64:ff9b::808:808", "2002:808:808::1"}) {
        EXPECT_TRUE(IsPublic(public_)) << public_;
    }
}

// The IPv6 special-purpose blocks that no one reaches from outside: the newer documentation block, the
// benchmarking block (the IPv6 twin of 198.18/15) and the discard-only block.
TEST(HttpAddress, TheIpv6SpecialPurposeBlocksAreNotPublic) {
    // Low and high addresses of a block are both tried, so a prefix taken as too long shows up.
    for (const char* local : {"3fff::1", "3fff:fff:ffff::1", "2001:2::1", "2001:2:0:ffff::1", "100::1"}) {
        EXPECT_FALSE(IsPublic(local)) << local;
    }
    // These come just after the blocks: 100:0:0:1::1, for example, differs from 100::1 within the
    // first 64 bits.
    for (const char* public_ : {"4000::1", "2001:3::1", "100:0:0:1::1"}) {
        EXPECT_TRUE(IsPublic(public_)) << public_;
    }
}

// Whatever their range, a connection to them stays on this device; none is made here.
TEST(HttpAddress, NoneOfTheDevicesOwnAddressesIsPublic) {
    // getifaddrs allocates this list, and it has to be given back with freeifaddrs once the loop
    // no longer reads it.
    ifaddrs* interfaces = nullptr;
    ASSERT_EQ(getifaddrs(&interfaces), 0);
    int checked = 0;
    for (const ifaddrs* each = interfaces; each; each = each->ifa_next) {
        // An interface may have no address at all, so the pointer is tested before its family is
        // read. Entries of other families have no IP address to check.
        if (!each->ifa_addr || (each->ifa_addr->sa_family != AF_INET && each->ifa_addr->sa_family != AF_INET6))
            continue;
        char text[INET6_ADDRSTRLEN] = {};
        // inet_ntop wants the bare address bytes, which lie at a different place in each of the
        // two structures.
        const void* bytes =
            each->ifa_addr->sa_family == AF_INET
                ? static_cast<const void*>(&reinterpret_cast<const sockaddr_in*>(each->ifa_addr)->sin_addr)
                : &reinterpret_cast<const sockaddr_in6*>(each->ifa_addr)->sin6_addr;
        inet_ntop(each->ifa_addr->sa_family, bytes, text, sizeof text);
        EXPECT_FALSE(IsPublicAddress(*each->ifa_addr)) << each->ifa_name << " " << text;
        ++checked;
    }
    freeifaddrs(interfaces);
    // With no address found the loop would prove nothing, so that counts as a failure.
    EXPECT_GT(checked, 0);
}

}  // namespace
}  // namespace nextstop
