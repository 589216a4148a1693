#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace promo {

enum class Fault {
    None,
    /// Sends nothing until the fault is changed.
    Stall,
    /// Hangs up half-way through the reply.
    Truncated,
    /// Sends half the reply, then the rest once the fault is changed.
    StallHalfWay,
    /// A reply without end.
    Huge,
    NotJson,
    /// JSON with the right keys and values of other kinds.
    WrongTypes,
    /// Status 500.
    Error,
    /// The protocol's answer for a game it does not know, code 2001.
    UnknownGame,
    // These three are for "/media".
    WrongMd5,
    /// Bytes that match their MD5 sum but are no picture.
    BadPicture,
    Expired,
    /// Sends the reply a few kilobytes at a time, just fast enough not to be taken for a stall, until the fault is
    /// changed.
    Trickle,
};

/// The baked games and media that every server serves: "<game>/icon.png" and the like.
std::filesystem::path CatalogueFolder();

struct ServerOptions {
    /// 0 takes any free port.
    int port = 0;
    bool promotionEnabled = true;
    int pageSize = 3;
};

/// A promotion server on the loopback address, with its own certificate, key and secret. It serves from the moment it
/// is made until it is destroyed.
class PromoServer {
public:
    struct Request {
        std::string path;
        std::map<std::string, std::string> query;
        std::string body;
    };

    /// Throws when the port is taken or the catalogue has not been baked.
    explicit PromoServer(ServerOptions options = {});
    ~PromoServer();

    /// The settings that point a game at this server.
    std::map<std::string, std::string> GameSettings() const;
    /// Besides the endpoints and "/media", "/moved?to=ADDRESS" redirects there, "/moved?hops=N" through N
    /// redirects to a plain "arrived", and "/moved" to itself.
    std::string Url(std::string_view path) const;

    /// `path` is an endpoint's, or "/media" for every download.
    void SetFault(const std::string& path, Fault fault);
    /// Answers that endpoint's correctly signed requests, or a download's path, with this text instead of the
    /// catalogue.
    void SetReply(const std::string& path, const std::string& text);
    /// What has arrived for the paths that begin so, in order.
    std::vector<Request> Requests(std::string_view prefix = "") const;

private:
    class Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace promo
