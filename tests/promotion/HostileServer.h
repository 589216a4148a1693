#pragma once

#include <nlohmann/json.hpp>

#include <atomic>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <thread>
#include <vector>

namespace nextstop::hostile {

using Json = nlohmann::ordered_json;

/// A port on a loopback address that nothing may connect to. It counts the connections that reach it, and answers
/// none of them.
class Decoy {
public:
    /// Throws when the address cannot be bound; "::1" is IPv6.
    explicit Decoy(const std::string& address);
    ~Decoy();

    int Port() const { return port_; }
    int Connections() const { return connections_; }
    /// An address of this decoy, as a URL's host and port.
    std::string HostAndPort() const;

private:
    std::string address_;
    int socket_ = -1;
    int port_ = 0;
    std::atomic<int> connections_ = 0;
    std::jthread thread_;
};

/// A promotion server that keeps to the protocol's wire format, and fills it with whatever a test chooses: games by
/// the thousand, download addresses anywhere, redirect chains, bodies without end. It listens over TLS on 127.0.0.1
/// and serves until it is destroyed; everything it sends out stops by itself.
class HostileServer {
public:
    HostileServer();
    ~HostileServer();

    /// The settings that point a game at this server.
    std::map<std::string, std::string> GameSettings() const;
    /// An address of this server itself.
    std::string Url(const std::string& path) const;

    /// The games of the promoted list.
    void SetGames(Json promoted);
    /// Each page of the further games repeats `page` until `count` pages have been sent; then an empty page ends
    /// the list.
    void SetFurtherGames(Json page, int count);
    /// Bytes served at Url(path), where path starts with "/files/".
    void Serve(const std::string& path, std::string bytes);

    /// Paths this server was asked for, in order.
    std::vector<std::string> Requests() const;

private:
    class Impl;
    std::unique_ptr<Impl> impl_;
};

/// A game record as the protocol writes it, with one resource of each kind, all at `address` and with that MD5 sum.
Json Game(const std::string& id, const std::string& address, const std::string& md5);
/// A valid PNG `side` pixels wide and high, of one colour: about side * side / 8 bytes, and four bytes a pixel once
/// decoded.
std::string PlainPng(int side);
/// A PlainPng(side) that a private chunk, which decoders pass over, brings to `bytes` bytes or a little more.
std::string PaddedPng(int side, size_t bytes);

}  // namespace nextstop::hostile
