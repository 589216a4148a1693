/*
 * Plays the promotion service over HTTPS and misbehaves on request. A handler first builds the
 * usual reply, from the catalogue or from a text set for the path, then Finish() records the
 * request and applies the path's fault. Handlers run on the library's threads while the owner
 * changes faults and replies from another, so both sides share one mutex, and Change() wakes the
 * handlers that wait on a fault. Reply() and ReplySetFor() let go of that mutex before Finish()
 * takes it. "/moved" stands apart: its requests are neither recorded nor spoiled.
 */
#include "promo-server/PromoServer.h"

#include <fmt/format.h>
#include <httplib.h>

#include "platform/net/Digest.h"
#include "promo-server/Catalogue.h"
#include "promo-server/Certificate.h"
#include "promotion/protocol/Signature.h"

namespace promo {
namespace {

constexpr const char* kHost = "127.0.0.1";
constexpr const char* kJson = "application/json";
constexpr const char* kBytes = "application/octet-stream";
// Sent by Fault::BadPicture, while Reply() lists its MD5 sum, so that the download passes the
// check of its sum.
constexpr const char* kNoPicture = "this is no picture";

Json Message(const char* code, const char* text) {
    return {{"code", code}, {"msg", text}};
}

/// Calls `change` on every member, however deep, that is neither an array nor an object.
void ForEachMember(Json& json, const std::function<void(const std::string& key, Json& value)>& change) {
    for (auto& [key, value] : json.items()) value.is_structured() ? ForEachMember(value, change) : change(key, value);
}

// Replaces a finished reply. The old headers go with the body, as each case sets its own content
// type. The content providers run after this returns, so they hold copies of what they send.
void Spoil(httplib::Response& response, Fault fault) {
    const std::string body = std::exchange(response.body, {});
    response.headers.clear();
    switch (fault) {
        case Fault::Truncated:
            // Announces the full size, sends half of it, and returns false to break off.
            return response.set_content_provider(body.size(), kBytes, [body](size_t, size_t, httplib::DataSink& sink) {
                sink.write(body.data(), body.size() / 2);
                return false;
            });
        case Fault::Huge:
            // Never reports that it is done: 64 KB of blanks go out per call until a write fails.
            return response.set_chunked_content_provider(kBytes, [](size_t, httplib::DataSink& sink) {
                const std::string blanks(1 << 16, ' ');
                return sink.write(blanks.data(), blanks.size());
            });
        case Fault::NotJson: return response.set_content("<html>Back soon</html>", "text/html");
        case Fault::UnknownGame: return response.set_content(Message("2001", "unknown game").dump(), kJson);
        // The extra byte spoils the size as well as the sum.
        case Fault::WrongMd5: return response.set_content(body + "!", kBytes);
        case Fault::BadPicture: return response.set_content(kNoPicture, kBytes);
        case Fault::Error: response.status = 500; return response.set_content("out of order", "text/plain");
        case Fault::Expired:
            response.status = 403;
            return response.set_content("<Error><Expires>2001-01-01T00:00:00Z</Expires></Error>", "text/xml");
        // Reached by WrongTypes, which Reply() has already worked into the body.
        default: return response.set_content(body, kBytes);
    }
}

}  // namespace

class PromoServer::Impl {
public:
    explicit Impl(ServerOptions options) : options_(options) {
        AddEndpoints();
        server_.Get("/media/(.+)", [this](const httplib::Request& request, httplib::Response& response) {
            const std::optional<std::string> reply = ReplySetFor(request.path);
            // `reply` owns its text and the catalogue's bytes stay put, so the pointer holds
            // without the lock.
            const std::string* bytes = reply ? &*reply : catalogue_.Media(request.matches[1]);
            response.status = bytes ? 200 : 404;
            response.set_content(bytes ? *bytes : "no such file", kBytes);
            Finish("/media", request, response);
        });
        server_.Get("/moved", [](const httplib::Request& request, httplib::Response& response) {
            if (request.has_param("hops")) {
                // "hops=2" leads to "hops=1", then to "hops=0", which arrives: two redirects.
                const int hops = std::stoi(request.get_param_value("hops"));
                if (hops > 0)
                    response.set_redirect("/moved?hops=" + std::to_string(hops - 1));
                else
                    response.set_content("arrived", "text/plain");
                return;
            }
            response.set_redirect(request.has_param("to") ? request.get_param_value("to") : "/moved");
        });
        // Started once the endpoints are in place, on the port that Bind() took earlier.
        thread_ = std::jthread([this] { server_.listen_after_bind(); });
        // A stop that comes before the listening has begun would be missed.
        while (!server_.is_running()) std::this_thread::yield();
    }

    ~Impl() {
        // Frees the handlers that wait on a fault. Without this the listening thread could not
        // finish, and the join in `thread_` would hang.
        Change([this] { faults.clear(); });
        server_.stop();
    }

    // Runs `change` under the lock, so it must not lock the mutex itself. Each change to a fault
    // has to come through here, or the waiting handlers would sleep on.
    void Change(const std::function<void()>& change) {
        const std::scoped_lock lock(mutex);
        change();
        changed_.notify_all();
    }

    std::string Url(std::string_view path) const { return fmt::format("https://{}:{}{}", kHost, port_, path); }

    std::map<std::string, std::string> GameSettings() const {
        return {{"promotion.host", kHost},
                {"promotion.port", std::to_string(port_)},
                {"promotion.appKey", key_},
                {"promotion.appSecret", secret_},
                {"promotion.caFile", certificate_.File()}};
    }

    /// Guards the three below.
    std::mutex mutex;
    std::map<std::string, Fault> faults;
    std::map<std::string, std::string> replies;
    // Grows for as long as the server lives, rejected requests included.
    std::vector<Request> requests;

private:
    // Runs as the initialiser of `port_`, so it may use only the members declared before that.
    // Taking the port here lets Url() name it before the server listens.
    int Bind() {
        server_.set_tcp_nodelay(true);
        server_.set_keep_alive_max_count(1);  // An idle connection would hold up the stop.
        server_.set_socket_options([](socket_t socket) {
            const int yes = 1;  // The library's default also shares the port with a server that is still running.
            setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
        });
        const int port = options_.port == 0                           ? server_.bind_to_any_port(kHost)
                         : server_.bind_to_port(kHost, options_.port) ? options_.port
                                                                      : -1;
        if (port < 0) throw std::runtime_error(fmt::format("cannot listen on port {}", options_.port));
        return port;
    }

    void AddEndpoints() {
        Post("/game/promote/enable", {"bundle", "platform"}, [this](const Json&) {
            return Json{{"enable_promote_other", options_.promotionEnabled},
                        {"account_url", "https://store.example/store/apps/developer?id=NextStopStudio"},
                        {"game_url", StorePage("bus")}};
        });
        Post("/game/promote/active/list", {"bundle", "platform"}, [this](const Json& body) {
            return Json{{"inner_games", catalogue_.List("inner", body.at("resource_type"))},
                        {"ext_games", catalogue_.List("ext", body.at("resource_type"))}};
        });
        Post("/game/promote/inactive/list", {"bundle", "platform"}, [this](const Json& body) {
            const Json all = catalogue_.List("inactive", body.at("resource_type"));
            // Pages count from 1 and arrive as text. With 3 to a page, games 3, 4 and 5 have 3 / 3
            // + 1 = 2 and make up page "2"; a page past the end is empty. Text that is no number
            // throws, which Reply() turns into code 1003.
            const int page = std::stoi(body.at("page").get<std::string>());
            Json games = Json::array();
            for (int i = 0; i < std::ssize(all); ++i) {
                if (i / options_.pageSize + 1 == page) games.push_back(all[i]);
            }
            return Json{{"games", games}};
        });
        Post("/game/resource/list", {}, [this](const Json& body) {
            Json results = Json::array();
            for (const Json& wanted : body.at("game_ids")) {
                const Json game = catalogue_.Game(wanted.at("game_id"), wanted.at("resource_type"));
                // Unknown ids are left out, so there may be fewer results than ids.
                if (!game.is_null()) results.push_back(game);
            }
            return Json{{"results", results}};
        });
        // Statistics get a bare success; what was sent can be read through Requests().
        const auto noted = [](const Json&) { return Json::object(); };
        Post("/statistic/game/start", {"bundle", "platform", "device_id"}, noted);
        Post("/statistic/resource/click", {"device_id", "info"}, noted);
        Post("/statistic/resource/show", {"device_id", "info"}, noted);
    }

    using Answer = std::function<Json(const Json& body)>;

    void Post(const std::string& path, const std::vector<std::string>& required, const Answer& answer) {
        // Captures by value, because the handler outlives the arguments of this call.
        server_.Post(path, [=, this](const httplib::Request& request, httplib::Response& response) {
            response.set_content(Reply(request, required, answer), kJson);
            Finish(path, request, response);
        });
    }

    std::optional<std::string> ReplySetFor(const std::string& path) {
        const std::scoped_lock lock(mutex);
        return replies.contains(path) ? std::optional(replies[path]) : std::nullopt;
    }

    // Checks the key, then the signature, and only then looks for a set reply, which therefore
    // needs a correct signature but not a well-formed body. `answer` runs under the lock and must
    // not take it.
    std::string Reply(const httplib::Request& request, const std::vector<std::string>& required, const Answer& answer) {
        const std::string signedText = request.body + request.get_param_value("timestamp") + secret_ + key_;
        if (request.get_param_value("appkey") != key_) return Message("1001", "unknown key").dump();
        if (request.get_param_value("sign") != nextstop::Sha1(nextstop::Ostrana::SortedForSigning(signedText))) {
            return Message("1002", "wrong signature").dump();
        }
        const std::scoped_lock lock(mutex);
        if (replies.contains(request.path)) return replies[request.path];
        Json reply = Message("0000", "success");
        try {
            const Json body = Json::parse(request.body);
            // Tests presence only: at() throws for a missing key.
            for (const std::string& key : required) body.at(key);
            reply.update(answer(body));
        } catch (const std::exception&) {
            return Message("1003", "malformed request").dump();
        }
        ForEachMember(reply, [&](const std::string& key, Json& value) {
            // Done as the reply is built, so the fault has to be set before the game asks for the
            // list.
            if (key == "md5" && faults["/media"] == Fault::BadPicture) value = nextstop::Md5(kNoPicture);
            // "price": "0" becomes "price": ["0"]. The code stays as it is, so the reply still
            // reads as a success.
            if (key != "code" && faults[request.path] == Fault::WrongTypes) value = Json::array({value});
        });
        return reply.dump();
    }

    void Finish(const std::string& path, const httplib::Request& request, httplib::Response& response) {
        std::unique_lock lock(mutex);
        // Recorded before any wait, so a stalled request can already be seen in Requests(). Of a
        // repeated parameter, the first value is kept.
        requests.push_back({request.path, {request.params.begin(), request.params.end()}, request.body});
        // A fault set for one file's own address holds for that file alone.
        const std::string faulted = faults.contains(request.path) ? request.path : path;
        // Waiting releases the lock. Afterwards it is held to the end, so the tests below see one
        // and the same fault; a stall changed to Error goes out as status 500.
        changed_.wait(lock, [&] { return faults[faulted] != Fault::Stall; });
        if (faults[faulted] == Fault::StallHalfWay) return StallHalfWay(faulted, response);
        if (faults[faulted] == Fault::Trickle) return Trickle(faulted, response);
        if (faults[faulted] != Fault::None) Spoil(response, faults[faulted]);
    }

    // Only installs the provider, which runs after Finish() has released the lock and can take it
    // itself.
    void Trickle(const std::string& path, httplib::Response& response) {
        const std::string body = std::exchange(response.body, {});
        response.headers.clear();
        response.set_content_provider(body.size(), kBytes, [=, this](size_t offset, size_t, httplib::DataSink& sink) {
            // 8 KB a second, over the client's floor for a live transfer.
            constexpr size_t kSlice = 4 << 10;
            std::unique_lock lock(mutex);
            // Waits half a second, or less if the fault changes, and then the whole rest goes at
            // once. A body of 10,000 bytes otherwise goes out as 4096, 4096 and 1808.
            const bool trickling = !changed_.wait_for(lock, std::chrono::milliseconds(500),
                                                      [&] { return faults[path] != Fault::Trickle; });
            // Written without the lock, or a slow client would hold up the other handlers.
            lock.unlock();
            const size_t count = trickling ? std::min(kSlice, body.size() - offset) : body.size() - offset;
            return sink.is_writable() && sink.write(body.data() + offset, count);
        });
    }

    void StallHalfWay(const std::string& path, httplib::Response& response) {
        const std::string body = std::exchange(response.body, {});
        response.headers.clear();
        response.set_content_provider(body.size(), kBytes, [=, this](size_t offset, size_t, httplib::DataSink& sink) {
            // The library calls again with the offset moved on: of 1000 bytes, 500 go now and 500
            // after the wait.
            if (offset == 0) return sink.write(body.data(), body.size() / 2);
            std::unique_lock lock(mutex);
            changed_.wait(lock, [&] { return faults[path] != Fault::StallHalfWay; });
            lock.unlock();
            return sink.write(body.data() + offset, body.size() - offset);
        });
    }

    // The order counts: the server needs the certificate, Bind() needs the server, and the
    // catalogue's URLs need the port.
    ServerOptions options_;
    std::string key_ = nextstop::RandomToken(16);
    std::string secret_ = nextstop::RandomToken(16);
    Certificate certificate_;
    httplib::SSLServer server_{certificate_.Get(), certificate_.Key()};
    int port_ = Bind();
    Catalogue catalogue_{CatalogueFolder(), Url("/media/")};
    std::condition_variable changed_;
    // Last, so that it is destroyed first and joins while the members that the handlers use still
    // exist.
    std::jthread thread_;
};

std::filesystem::path CatalogueFolder() {
    return PROMO_CATALOGUE;
}

PromoServer::PromoServer(ServerOptions options) : impl_(std::make_unique<Impl>(options)) {}

// Defined here, where Impl is complete, as unique_ptr needs to delete it.
PromoServer::~PromoServer() = default;

std::map<std::string, std::string> PromoServer::GameSettings() const {
    return impl_->GameSettings();
}

std::string PromoServer::Url(std::string_view path) const {
    return impl_->Url(path);
}

// Replaces the path's earlier fault; Fault::None ends it.
void PromoServer::SetFault(const std::string& path, Fault fault) {
    impl_->Change([&] { impl_->faults[path] = fault; });
}

// For a download, `path` is the file's full path, with "/media/" in front. A later text replaces
// the earlier one.
void PromoServer::SetReply(const std::string& path, const std::string& text) {
    impl_->Change([&] { impl_->replies[path] = text; });
}

std::vector<PromoServer::Request> PromoServer::Requests(std::string_view prefix) const {
    const std::scoped_lock lock(impl_->mutex);
    // A copy, so the caller can read it while more requests arrive.
    std::vector<Request> matching = impl_->requests;
    std::erase_if(matching, [&](const Request& request) { return !request.path.starts_with(prefix); });
    return matching;
}

}  // namespace promo
