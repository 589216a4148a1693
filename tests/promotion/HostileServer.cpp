/*
 * Runs, inside the test's own process, an HTTPS server that answers the game's promotion requests
 * with what a test has set, and a plain listener that only counts connections. The server is
 * constructed first, because its port is chosen then; the test fills in games and files, passes
 * GameSettings to the game and later reads the noted paths from Requests. Setters and handlers run
 * on different threads, so the games, files and paths they share are kept under one mutex. The
 * functions at the end build the game entries and PNG bytes that a test can serve.
 */
#include "promotion/HostileServer.h"

#include <arpa/inet.h>
#include <fmt/format.h>
#include <httplib.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <boost/crc.hpp>

#include "platform/net/Digest.h"
#include "promo-server/Certificate.h"

namespace nextstop::hostile {
namespace {

constexpr const char* kHost = "127.0.0.1";
constexpr const char* kBytes = "application/octet-stream";
/// What a body without end sends at most before it gives up by itself.
constexpr size_t kMostEndlessBytes = size_t{512} << 20;

// The braces make a string of exactly four chars, zero bytes included: 30 becomes 00 00 00 1E.
std::string BigEndian(uint32_t value) {
    return {char(value >> 24), char(value >> 16), char(value >> 8), char(value)};
}

// The length counts the data alone, while the checksum covers type and data but not the length.
// Even an empty chunk takes 4 + 4 + 4 = 12 bytes.
std::string Chunk(const std::string& type, const std::string& data) {
    boost::crc_32_type crc;
    crc.process_bytes(type.data(), type.size());
    crc.process_bytes(data.data(), data.size());
    return BigEndian(uint32_t(data.size())) + type + data + BigEndian(crc.checksum());
}

}  // namespace

Decoy::Decoy(const std::string& address) : address_(address) {
    const bool v6 = address.find(':') != address.npos;
    socket_ = socket(v6 ? AF_INET6 : AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    // The zeroed storage leaves the port at 0, which lets the system pick a free one; getsockname
    // below writes the real port back into the same storage.
    sockaddr_storage storage{};
    socklen_t length = 0;
    if (v6) {
        auto& in6 = reinterpret_cast<sockaddr_in6&>(storage);
        in6.sin6_family = AF_INET6;
        inet_pton(AF_INET6, address.c_str(), &in6.sin6_addr);
        length = sizeof in6;
    } else {
        auto& in4 = reinterpret_cast<sockaddr_in&>(storage);
        in4.sin_family = AF_INET;
        inet_pton(AF_INET, address.c_str(), &in4.sin_addr);
        length = sizeof in4;
    }
    if (socket_ < 0 || bind(socket_, reinterpret_cast<sockaddr*>(&storage), length) != 0 || listen(socket_, 64) != 0 ||
        getsockname(socket_, reinterpret_cast<sockaddr*>(&storage), &length) != 0) {
        // The destructor does not run when a constructor throws, so the socket has to be closed
        // here.
        if (socket_ >= 0) close(socket_);
        throw std::runtime_error("cannot listen on " + address);
    }
    port_ = ntohs(v6 ? reinterpret_cast<sockaddr_in6&>(storage).sin6_port
                     : reinterpret_cast<sockaddr_in&>(storage).sin_port);
    thread_ = std::jthread([this](const std::stop_token& stop) {
        while (!stop.stop_requested()) {
            pollfd waiting{.fd = socket_, .events = POLLIN};
            // Waits at most 50 ms at a time, so that a request to stop is noticed; a blocking
            // accept would sit there until somebody connected.
            if (poll(&waiting, 1, 50) <= 0) continue;
            const int connection = accept4(socket_, nullptr, nullptr, SOCK_CLOEXEC);
            if (connection < 0) continue;
            ++connections_;
            close(connection);
        }
    });
}

Decoy::~Decoy() {
    // The thread must have ended before the socket is closed, or it could poll a descriptor that
    // has been given to something else.
    thread_.request_stop();
    thread_.join();
    close(socket_);
}

std::string Decoy::HostAndPort() const {
    // An IPv6 address needs brackets, since its own colons would run into the one before the port.
    return address_.find(':') != address_.npos ? fmt::format("[{}]:{}", address_, port_)
                                               : fmt::format("{}:{}", address_, port_);
}

class HostileServer::Impl {
public:
    Impl() {
        const auto answer = [this](const char* path, std::function<Json(const Json& body)> reply) {
            server_.Post(path, [this, reply](const httplib::Request& request, httplib::Response& response) {
                Note(request.path);
                // Stays null when the request is not valid JSON, so a reply that reads the body
                // has to cope with that. The request is still noted and answered.
                Json body;
                try {
                    body = Json::parse(request.body);
                } catch (const std::exception&) {
                }
                Json message{{"code", "0000"}, {"msg", "success"}};
                message.update(reply(body));
                response.set_content(message.dump(), "application/json");
            });
        };
        answer("/game/promote/enable", [](const Json&) {
            return Json{{"enable_promote_other", true},
                        {"account_url", "https://store.example/developer"},
                        {"game_url", "https://store.example/bus"}};
        });
        answer("/game/promote/active/list", [this](const Json&) {
            const std::scoped_lock lock(mutex_);
            return Json{{"inner_games", promoted_}, {"ext_games", Json::array()}};
        });
        answer("/game/promote/inactive/list", [this](const Json& body) {
            const std::scoped_lock lock(mutex_);
            int page = 0;
            try {
                page = std::stoi(body.at("page").get<std::string>());
            } catch (const std::exception&) {
            }
            // The same page is given for each number from 1 to furtherPages_. With 3, page 4 is
            // empty, and so is page 0, which also stands for a missing or unreadable number.
            return Json{{"games", page >= 1 && page <= furtherPages_ ? furtherPage_ : Json::array()}};
        });
        answer("/game/resource/list", [](const Json&) { return Json{{"results", Json::array()}}; });
        for (const char* path : {"/statistic/game/start", "/statistic/resource/click", "/statistic/resource/show"}) {
            answer(path, [](const Json&) { return Json::object(); });
        }

        server_.Get("/files/.*", [this](const httplib::Request& request, httplib::Response& response) {
            Note(request.path);
            // Taken only after Note has returned, because Note locks the same mutex and a
            // std::mutex cannot be locked twice by one thread.
            const std::scoped_lock lock(mutex_);
            const auto found = files_.find(request.path);
            if (found == files_.end()) {
                response.status = 404;
                return response.set_content("no such file", kBytes);
            }
            // Sent from the one copy: this server runs in the game's process, whose memory the tests measure.
            const std::shared_ptr<const std::string> bytes = found->second;
            // The provider runs after this handler has returned and the lock is gone. Its own
            // shared pointer keeps the bytes alive, even if Serve replaces the file meanwhile.
            response.set_content_provider(
                bytes->size(), kBytes, [bytes](size_t offset, size_t, httplib::DataSink& sink) {
                    // The library calls again with a higher offset until all is sent: 150,000
                    // bytes go out as 65,536, 65,536 and 18,928.
                    constexpr size_t kPiece = 64 << 10;
                    return sink.write(bytes->data() + offset, std::min(kPiece, bytes->size() - offset));
                });
        });
        // "/redirect?to=ADDRESS" sends the client there; "/chain/N" takes N hops back to itself before a file.
        server_.Get("/redirect", [this](const httplib::Request& request, httplib::Response& response) {
            Note(request.path);
            response.set_redirect(request.get_param_value("to"));
        });
        server_.Get(R"(/chain/(\d+)(/.*))", [this](const httplib::Request& request, httplib::Response& response) {
            Note(request.path);
            const int hops = std::stoi(request.matches[1]);
            const std::string rest = request.matches[2];
            // From 2 the client is sent to 1, then to 0, then to the rest of the path: three
            // redirects, one more than the number.
            response.set_redirect(hops > 0 ? fmt::format("/chain/{}{}", hops - 1, rest) : rest);
        });
        server_.Get("/endless(/failing)?", [this](const httplib::Request& request, httplib::Response& response) {
            Note(request.path);
            if (request.matches[1].matched) response.status = 500;
            // Shared with the provider, which outlives this handler, and counted for each response
            // separately.
            auto sent = std::make_shared<size_t>(0);
            response.set_chunked_content_provider(kBytes, [sent](size_t, httplib::DataSink& sink) {
                static const std::string block(1 << 16, 'x');
                // 512 MiB are 8192 blocks of 64 KiB; the call after those returns false, which
                // breaks the response off.
                if ((*sent += block.size()) > kMostEndlessBytes) return false;
                return sink.write(block.data(), block.size());
            });
        });
        // Says that a gigabyte follows, and sends it until the client stops reading.
        server_.Get("/oversized", [this](const httplib::Request& request, httplib::Response& response) {
            Note(request.path);
            response.set_content_provider(size_t{1} << 30, kBytes, [](size_t, size_t length, httplib::DataSink& sink) {
                static const std::string block(1 << 16, 'y');
                return sink.write(block.data(), std::min(length, block.size()));
            });
        });

        server_.set_keep_alive_max_count(1);
        port_ = server_.bind_to_any_port(kHost);
        if (port_ < 0) throw std::runtime_error("cannot listen");
        // Started once the port is bound. The constructor then waits until the server runs, so a
        // caller can connect at once.
        thread_ = std::jthread([this] { server_.listen_after_bind(); });
        while (!server_.is_running()) std::this_thread::yield();
    }

    // Makes listen_after_bind return; without that, the join in the destructor of thread_ would
    // wait forever.
    ~Impl() { server_.stop(); }

    void Note(const std::string& path) {
        const std::scoped_lock lock(mutex_);
        requests_.push_back(path);
    }

    // The order of the members matters: server_ is built from certificate_, and thread_ comes last
    // so that it is joined before anything its handlers use is destroyed.
    promo::Certificate certificate_;
    httplib::SSLServer server_{certificate_.Get(), certificate_.Key()};
    int port_ = 0;
    std::string key_ = RandomToken(16);
    std::string secret_ = RandomToken(16);

    mutable std::mutex mutex_;
    Json promoted_ = Json::array();
    Json furtherPage_ = Json::array();
    int furtherPages_ = 0;
    std::map<std::string, std::shared_ptr<const std::string>> files_;
    std::vector<std::string> requests_;
    std::jthread thread_;
};

HostileServer::HostileServer() : impl_(std::make_unique<Impl>()) {}

HostileServer::~HostileServer() = default;

std::map<std::string, std::string> HostileServer::GameSettings() const {
    return {{"promotion.host", kHost},
            {"promotion.port", std::to_string(impl_->port_)},
            {"promotion.appKey", impl_->key_},
            {"promotion.appSecret", impl_->secret_},
            {"promotion.caFile", impl_->certificate_.File()}};
}

std::string HostileServer::Url(const std::string& path) const {
    return fmt::format("https://{}:{}{}", kHost, impl_->port_, path);
}

void HostileServer::SetGames(Json promoted) {
    const std::scoped_lock lock(impl_->mutex_);
    impl_->promoted_ = std::move(promoted);
}

void HostileServer::SetFurtherGames(Json page, int count) {
    const std::scoped_lock lock(impl_->mutex_);
    impl_->furtherPage_ = std::move(page);
    impl_->furtherPages_ = count;
}

// The path must begin with "/files/" to reach the handler that looks it up. Serving a path again
// replaces its bytes for later requests.
void HostileServer::Serve(const std::string& path, std::string bytes) {
    const std::scoped_lock lock(impl_->mutex_);
    impl_->files_[path] = std::make_shared<const std::string>(std::move(bytes));
}

std::vector<std::string> HostileServer::Requests() const {
    // Returns a copy made under the lock, so the caller can walk through it while further requests
    // are being noted.
    const std::scoped_lock lock(impl_->mutex_);
    return impl_->requests_;
}

Json Game(const std::string& id, const std::string& address, const std::string& md5) {
    Json resources = Json::array();
    const char* names[] = {"icon.png", "interstitial.png", "rectangle.png", "fullscreen.png", "video.mp4"};
    // The index is both the resource's type and its place in names, so 4 goes with the video. All
    // five share one address and one md5, which is passed on as given and not compared with any
    // bytes.
    for (int type = 0; type < 5; ++type) {
        resources.push_back({{"resource_id", fmt::format("{}-{}", id, type)},
                             {"resource_type", type},
                             {"name", names[type]},
                             {"size", "1"},
                             {"md5", md5},
                             {"url", address}});
    }
    return {{"name", "Game " + id},  {"game_id", id},
            {"price", ""},           {"url", "https://store.example/details?id=example." + id},
            {"interstitial", true},  {"install", "1,000 - 5,000"},
            {"rating_value", 4.5},   {"rating_count", "10"},
            {"resources", resources}};
}

std::string PlainPng(int side) {
    // One bit of grey a pixel, rows of zeros, kept in stored deflate blocks: no compressor needed.
    const size_t rowBytes = size_t(side + 7) / 8 + 1;
    const std::string raw(rowBytes * size_t(side), '\0');
    std::string zlib = "\x78\x01";
    uint32_t a = 1, b = 0;
    for (size_t at = 0; at < raw.size();) {
        // A stored block keeps its length in 16 bits, so longer data is split: a side of 2048 has
        // 526,336 bytes, which makes eight full blocks and one of 2056.
        const size_t count = std::min<size_t>(raw.size() - at, 65535);
        zlib += char(at + count == raw.size());
        // The length and then its complement, low byte first, unlike the numbers in the PNG
        // chunks: 30 gives 1E 00 E1 FF.
        zlib += {char(count), char(count >> 8), char(~count), char(~count >> 8)};
        zlib.append(raw, at, count);
        // The Adler-32 sums: a adds up the bytes from 1, and b adds up each a. Over 30 zero bytes,
        // a stays 1 and b reaches 30.
        for (size_t i = 0; i < count; ++i) b = (b + (a = (a + uint8_t(raw[at + i])) % 65521)) % 65521;
        at += count;
    }
    zlib += BigEndian(b << 16 | a);
    // The length of 5 is given because the literal contains zero bytes, at the first of which the
    // string would otherwise end.
    const std::string header = BigEndian(uint32_t(side)) + BigEndian(uint32_t(side)) + std::string("\x01\0\0\0\0", 5);
    return "\x89PNG\r\n\x1a\n" + Chunk("IHDR", header) + Chunk("IDAT", zlib) + Chunk("IEND", "");
}

std::string PaddedPng(int side, size_t bytes) {
    std::string png = PlainPng(side);
    const size_t end = png.size() - Chunk("IEND", "").size();
    // Goes in before IEND, which must stay the last chunk. The small first letter marks the chunk
    // as one that decoders may skip. The chunk's own 12 bytes come on top: a picture of 100 bytes
    // padded to 1000 gets 900 of filling and ends at 1012, and one already long enough still gets
    // an empty chunk.
    return png.insert(end, Chunk("paDd", std::string(bytes > png.size() ? bytes - png.size() : 0, 'p')));
}

}  // namespace nextstop::hostile
