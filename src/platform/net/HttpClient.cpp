/*
 * Runs HTTP transfers through libcurl on a worker thread, while the main thread starts them and
 * collects their results. Send wraps a request in a Job and queues it; Work feeds it to the multi
 * handle, from which libcurl calls OpenSocket and Receive; Finish settles the result and sets
 * `finished`, and Deliver moves it into the caller's HttpTransfer. Once the caller has let go of
 * that transfer, the next Deliver drops the job. Before a socket is opened, MayConnect holds the
 * numeric address against the range tables, this device's interfaces and the one configured local
 * server.
 */
#include "platform/net/HttpClient.h"

#include <arpa/inet.h>
#include <curl/curl.h>
#include <fmt/format.h>
#include <ifaddrs.h>
#include <netdb.h>
#include <netinet/in.h>
#include <sys/socket.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <map>
#include <memory>
#include <utility>

#include "platform/reflect/Text.h"

namespace nextstop {
namespace {

/// An address of either family, with IPv4 written as IPv6 (mapped, compatible or translated) taken as the IPv4 it
/// names, since a connection to it reaches that.
struct Endpoint {
    bool isV6 = false;
    // In network order. IPv4 uses the first four and leaves the rest zero, so that comparing whole
    // arrays works for both families.
    std::array<uint8_t, 16> bytes{};
    int port = 0;

    // Serves both the refusal message and the look-up in `localAddresses_`, so two spellings of
    // one address must give the same text here.
    std::string Text() const {
        char text[INET6_ADDRSTRLEN] = {};
        inet_ntop(isV6 ? AF_INET6 : AF_INET, bytes.data(), text, sizeof text);
        return isV6 ? fmt::format("[{}]:{}", text, port) : fmt::format("{}:{}", text, port);
    }
};

std::optional<Endpoint> EndpointOf(const sockaddr& address) {
    Endpoint endpoint;
    if (address.sa_family == AF_INET) {
        const auto& v4 = reinterpret_cast<const sockaddr_in&>(address);
        std::memcpy(endpoint.bytes.data(), &v4.sin_addr, 4);
        endpoint.port = ntohs(v4.sin_port);
        return endpoint;
    }
    if (address.sa_family != AF_INET6) return std::nullopt;
    const auto& v6 = reinterpret_cast<const sockaddr_in6&>(address);
    const auto* b = reinterpret_cast<const uint8_t*>(&v6.sin6_addr);
    endpoint.port = ntohs(v6.sin6_port);
    const bool zeroHead = std::all_of(b, b + 10, [](uint8_t x) { return x == 0; });
    const bool mapped = zeroHead && b[10] == 0xff && b[11] == 0xff;
    // Without the test of bytes 12 and 13, the loopback ::1 would be read as the IPv4 address
    // 0.0.0.1. It stays IPv6 and is caught in IsPublicV6.
    const bool compatible = zeroHead && b[10] == 0 && b[11] == 0 && (b[12] | b[13]) != 0;
    // The eight bytes not listed are zero, which makes this the NAT64 prefix 64:ff9b::/96.
    constexpr uint8_t kTranslated[12] = {0x00, 0x64, 0xff, 0x9b};
    if (mapped || compatible || std::equal(b, b + 12, kTranslated)) {
        std::copy_n(b + 12, 4, endpoint.bytes.begin());
    } else {
        endpoint.isV6 = true;
        std::copy_n(b, 16, endpoint.bytes.begin());
    }
    return endpoint;
}

/// An address range: its first bytes and the length of its prefix in bits.
template <size_t N>
struct Block {
    std::array<uint8_t, N> start;
    int bits;

    bool Holds(const uint8_t* address) const {
        const int whole = bits / 8, rest = bits % 8;
        const auto mask = static_cast<uint8_t>(0xff00 >> rest);
        return std::equal(start.begin(), start.begin() + whole, address) &&
               (rest == 0 || (address[whole] & mask) == start[whole]);
    }
};

// What is not reached from everywhere: this network, private, shared, loopback, link-local, protocol assignments,
// documentation, benchmarks, and multicast, reserved and broadcast.
constexpr Block<4> kLocalV4[] = {
    {{0}, 8},          {{10}, 8},         {{100, 64}, 10},  {{127}, 8},      {{169, 254}, 16},     {{172, 16}, 12},
    {{192, 0, 0}, 24}, {{192, 0, 2}, 24}, {{192, 168}, 16}, {{198, 18}, 15}, {{198, 51, 100}, 24}, {{203, 0, 113}, 24},
    {{224}, 3},
};

// Unique local, link-local with the old site-local, multicast, both documentation blocks, benchmarking, discard-only
// and the local-use NAT64 prefix.
constexpr Block<16> kLocalV6[] = {
    {{0xfc}, 7},
    {{0xfe, 0x80}, 9},
    {{0xff}, 8},
    {{0x20, 0x01, 0x0d, 0xb8}, 32},
    {{0x3f, 0xff, 0x00}, 20},
    {{0x20, 0x01, 0x00, 0x02, 0x00, 0x00}, 48},
    {{0x01, 0x00, 0, 0, 0, 0, 0, 0}, 64},
    {{0, 0x64, 0xff, 0x9b, 0, 1}, 48},
};

bool IsPublicV4(const uint8_t* bytes) {
    return std::ranges::none_of(kLocalV4, [&](const Block<4>& block) { return block.Holds(bytes); });
}

bool IsPublicV6(const std::array<uint8_t, 16>& bytes) {
    // 6to4 reaches the IPv4 address it holds.
    if (bytes[0] == 0x20 && bytes[1] == 0x02) return IsPublicV4(&bytes[2]);
    // The last byte is left out of the test, so that it covers both :: and ::1.
    const bool unspecifiedOrLoopback = std::all_of(bytes.begin(), bytes.end() - 1, [](uint8_t x) { return x == 0; });
    return !unspecifiedOrLoopback &&
           std::ranges::none_of(kLocalV6, [&](const Block<16>& block) { return block.Holds(bytes.data()); });
}

/// One of this device's interfaces holds it: a connection there stays on the device, whatever its range.
bool IsOwn(const Endpoint& endpoint) {
    ifaddrs* interfaces = nullptr;
    if (getifaddrs(&interfaces) != 0) return false;
    const std::unique_ptr<ifaddrs, void (*)(ifaddrs*)> held(interfaces, freeifaddrs);
    for (const ifaddrs* each = interfaces; each; each = each->ifa_next) {
        // An interface without an address is listed with a null pointer.
        if (!each->ifa_addr) continue;
        const std::optional<Endpoint> own = EndpointOf(*each->ifa_addr);
        // The port plays no part: an interface's address has none that matters.
        if (own && own->isV6 == endpoint.isV6 && own->bytes == endpoint.bytes) return true;
    }
    return false;
}

// The range tables come first because they are cheap; the system is asked for its interfaces only
// when an address has passed them.
bool IsPublic(const Endpoint& endpoint) {
    return (endpoint.isV6 ? IsPublicV6(endpoint.bytes) : IsPublicV4(endpoint.bytes.data())) && !IsOwn(endpoint);
}

}  // namespace

bool IsPublicAddress(const sockaddr& address) {
    const std::optional<Endpoint> endpoint = EndpointOf(address);
    return endpoint && IsPublic(*endpoint);
}

/// The worker's side of a transfer. The main thread reads `result` only once `finished` is set.
class HttpClient::Job {
public:
    // Runs on the thread that calls Send, before the worker knows of the job. The handle keeps
    // pointers to this object and to its body and header list, so a Job must stay where it was
    // built.
    Job(HttpRequest request, const HttpSettings& settings, HttpClient& client)
        : request_(std::move(request)), client_(client) {
        Set(CURLOPT_URL, request_.url.c_str());
        // Every connection, of every redirect too, is to an address that has been checked; a proxy would hide it.
        Set(CURLOPT_PROXY, "");
        // Called with the resolved address just before each connection, so a name that resolves
        // differently from one time to the next cannot slip past the check.
        Set(CURLOPT_OPENSOCKETFUNCTION, &Job::OpenSocket);
        Set(CURLOPT_OPENSOCKETDATA, this);
        Set(CURLOPT_PROTOCOLS_STR, request_.allowFile ? "http,https,file" : "http,https");
        // Narrower than the line above: even a request that may read files cannot be redirected to
        // one.
        Set(CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
        Set(CURLOPT_FOLLOWLOCATION, 1L);
        Set(CURLOPT_MAXREDIRS, 5L);
        Set(CURLOPT_CONNECTTIMEOUT, long{settings.stallTimeout});
        Set(CURLOPT_LOW_SPEED_TIME, long{settings.stallTimeout});
        // In bytes per second. Together with the time above, a transfer that stays slower than
        // this for `stallTimeout` seconds is given up, even if it never falls quite silent.
        Set(CURLOPT_LOW_SPEED_LIMIT, 1000L);
        Set(CURLOPT_TIMEOUT, long{settings.totalTimeout});
        // Keeps libcurl from using signals for its timeouts, which would not suit a program with
        // several threads.
        Set(CURLOPT_NOSIGNAL, 1L);
        Set(CURLOPT_QUICK_EXIT, 1L);  // Cancelling does not wait for a slow name look-up.
        Set(CURLOPT_WRITEFUNCTION, &Job::Receive);
        Set(CURLOPT_WRITEDATA, this);
        // The system's certificates stay trusted through their folder, which this option leaves alone.
        if (!settings.caFile.empty()) Set(CURLOPT_CAINFO, settings.caFile.c_str());
        if (request_.body) {
            Set(CURLOPT_HTTPHEADER, headers_.get());
            // libcurl does not copy these bytes; they live in `request_` until the handle is gone.
            // The size is given as well, so that a zero byte does not end the body early.
            Set(CURLOPT_POSTFIELDS, request_.body->data());
            Set(CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request_.body->size()));
        }
    }

    CURL* Handle() const { return easy_.get(); }

    // Called on the worker once libcurl is done with the transfer. The order of the cases matters,
    // because Receive aborts with the same code for a failed write, a long error text and a reply
    // that is too large; the fields it left behind tell them apart.
    void Finish(CURLcode code) {
        long status = 0;
        curl_easy_getinfo(Handle(), CURLINFO_RESPONSE_CODE, &status);
        // A full disk may only show when the last buffered bytes are written.
        if (file_ && std::fclose(file_.release()) != 0 && cannotWrite_.empty()) CannotWrite();
        // A refused address alone is no failure: libcurl may go on to another address of the same
        // host and succeed.
        if (!refused_.empty() && code != CURLE_OK) {
            result = {.error = fmt::format("Refused to connect to {}", refused_)};
        } else if (!cannotWrite_.empty()) {
            result = {.error = cannotWrite_, .cannotWrite = true};
        } else if (code == CURLE_WRITE_ERROR && errorStatus_ != 0) {
            // Sets just the error, so that the part of the server's text already received stays in
            // `body`.
            result.error = fmt::format("HTTP {}", errorStatus_);
        } else if (code == CURLE_WRITE_ERROR) {
            result = {.error = "The reply is too large", .tooLarge = true};
        } else if (code != CURLE_OK) {
            result.error = curl_easy_strerror(code);
        } else if (status >= 400) {
            result.error = fmt::format("HTTP {}", status);
        }
        if (!request_.saveTo.empty() && !result.error.empty()) {
            std::error_code ignored;
            std::filesystem::remove(request_.saveTo, ignored);
        }
        result.done = true;
        // Must come last: from here on the main thread may move `result` away.
        finished = true;
    }

    /// Removes the file of a transfer that nobody will take: one cancelled, or cut short by the client's end.
    void Discard() {
        // Closes the file before it is removed.
        file_.reset();
        std::error_code ignored;
        if (!request_.saveTo.empty()) std::filesystem::remove(request_.saveTo, ignored);
    }

    HttpTransfer result;
    std::atomic<bool> finished = false;
    std::atomic<bool> cancelled = false;

private:
    // curl_easy_setopt is variadic and converts nothing, so `value` must already have the exact
    // type the option expects; hence 1L and long{...} in the constructor.
    void Set(CURLoption option, auto value) { curl_easy_setopt(Handle(), option, value); }

    // libcurl's element size is always 1, so `count` is the number of bytes. Returning anything
    // but `count` aborts the transfer with CURLE_WRITE_ERROR, which Finish then interprets.
    static size_t Receive(char* bytes, size_t, size_t count, void* self) {
        Job& job = *static_cast<Job*>(self);
        long status = 0;
        curl_easy_getinfo(job.Handle(), CURLINFO_RESPONSE_CODE, &status);
        if (status >= 400) {
            // A failed request's text only says why: it must not fill the memory that a file or a bound spares, nor
            // read as a reply too large.
            constexpr size_t kMostErrorBytes = 64 << 10;
            // The subtraction cannot wrap, since the transfer is aborted as soon as the body
            // reaches the bound. With 60 KiB held and 10 KiB arriving, 4 KiB are added and the
            // transfer ends.
            job.result.body.append(bytes, std::min(count, kMostErrorBytes - job.result.body.size()));
            job.errorStatus_ = status;
            return job.result.body.size() < kMostErrorBytes ? count : CURL_WRITEFUNC_ERROR;
        }
        // Checked before anything is stored, for files and memory alike. A reply of exactly
        // `maxReplyBytes` passes.
        if (job.received_ + count > job.request_.maxReplyBytes) return CURL_WRITEFUNC_ERROR;
        job.received_ += count;
        if (job.request_.saveTo.empty()) {
            // Grown by doubling, a large body would briefly take half as much again.
            curl_off_t stated = 0;
            // Only at the first bytes. The stated length is the server's word, so the reservation
            // is capped by the request's own bound.
            if (job.result.body.empty() &&
                curl_easy_getinfo(job.Handle(), CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &stated) == CURLE_OK &&
                stated > 0) {
                job.result.body.reserve(std::min(size_t(stated), job.request_.maxReplyBytes));
            }
            job.result.body.append(bytes, count);
            return count;
        }
        // Opened at the first bytes of a reply below 400, so an error's text never reaches the
        // file.
        if (!job.file_) job.file_.reset(std::fopen(job.request_.saveTo.c_str(), "wb"));
        if (!job.file_ || std::fwrite(bytes, 1, count, job.file_.get()) != count) {
            job.CannotWrite();
            return CURL_WRITEFUNC_ERROR;
        }
        return count;
    }

    // Must directly follow the failed call, and reads errno before anything else can change it.
    void CannotWrite() {
        const int cause = errno;
        const bool full = cause == ENOSPC || cause == EDQUOT || cause == EFBIG;
        cannotWrite_ = fmt::format("Cannot write {}: {}{}", request_.saveTo.string(), std::strerror(cause),
                                   full ? " (the disk is full)" : "");
    }

    // Returning CURL_SOCKET_BAD makes this one connection attempt fail. The address is noted so
    // that Finish can name it if no other attempt succeeds.
    static curl_socket_t OpenSocket(void* self, curlsocktype purpose, curl_sockaddr* address) {
        Job& job = *static_cast<Job*>(self);
        if (purpose == CURLSOCKTYPE_IPCXN && !job.client_.MayConnect(address->addr)) {
            const std::optional<Endpoint> endpoint = EndpointOf(address->addr);
            job.refused_ = endpoint ? endpoint->Text() : "an address of another family";
            return CURL_SOCKET_BAD;
        }
        // SOCK_CLOEXEC keeps the socket from being inherited by programs this process starts.
        return socket(address->family, address->socktype | SOCK_CLOEXEC, address->protocol);
    }

    HttpRequest request_;
    HttpClient& client_;
    // Counts the body of a reply below 400, which may be in a file and so not in `result`.
    size_t received_ = 0;
    std::unique_ptr<std::FILE, int (*)(std::FILE*)> file_{nullptr, std::fclose};
    std::string refused_;
    std::string cannotWrite_;
    // The status of 400 or above under which Receive collected text; 0 if it did not.
    long errorStatus_ = 0;
    std::unique_ptr<curl_slist, void (*)(curl_slist*)> headers_{
        curl_slist_append(nullptr, "Content-Type: application/json"), curl_slist_free_all};
    // Declared last so that it is destroyed first: the handle still refers to the header list and
    // the request body.
    std::unique_ptr<CURL, void (*)(CURL*)> easy_{curl_easy_init(), curl_easy_cleanup};
};

// The worker starts last, because it uses the multi handle at once.
HttpClient::HttpClient(HttpSettings settings)
    : settings_(std::move(settings)), multi_(nullptr, [](void* multi) { curl_multi_cleanup(multi); }) {
    curl_global_init(CURL_GLOBAL_DEFAULT);
    multi_.reset(curl_multi_init());
    worker_ = std::jthread([this](const std::stop_token& stop) { Work(stop); });
}

HttpClient::~HttpClient() {
    // Finished but never delivered: nobody takes their files now. The worker removes those still on their way.
    for (const Pending& pending : pending_) {
        if (pending.job->finished) pending.job->Discard();
    }
    // Stop first, then wake, so that the woken loop sees the request. `worker_` is the last
    // member, so it is joined before the handle, the mutex and the queue that it uses are
    // destroyed.
    worker_.request_stop();
    curl_multi_wakeup(multi_.get());
}

// `pending_` belongs to the calling thread and needs no lock; `queued_` is shared with the worker.
// The job is queued before the wake-up, or the worker could find nothing and go back to sleep.
std::shared_ptr<HttpTransfer> HttpClient::Send(HttpRequest request) {
    auto transfer = std::make_shared<HttpTransfer>();
    pending_.push_back({transfer, std::make_shared<Job>(std::move(request), settings_, *this)});
    const std::scoped_lock lock(mutex_);
    queued_.push_back(pending_.back().job);
    curl_multi_wakeup(multi_.get());
    return transfer;
}

// Must be called from the same thread as Send. An entry leaves `pending_` once its result is
// handed over or its transfer has been let go.
void HttpClient::Deliver() {
    std::erase_if(pending_, [this](const Pending& pending) {
        auto transfer = pending.transfer.lock();
        if (!transfer) {
            // Once finished, the worker has let go of the file; before that, it removes the file itself.
            if (pending.job->finished) pending.job->Discard();
            pending.job->cancelled = true;
            curl_multi_wakeup(multi_.get());
            return true;
        }
        // The moved result carries `done` with it, which is what removes the entry on the next
        // line.
        if (pending.job->finished) *transfer = std::move(pending.job->result);
        return transfer->done;
    });
}

bool HttpClient::IsBusy() const {
    return std::ranges::any_of(pending_, [](const Pending& pending) { return !pending.transfer.expired(); });
}

// Each round takes up new jobs, lets libcurl move data, settles the finished transfers, drops
// those finished or cancelled, and then sleeps. `running` keeps a job alive while its handle is in
// the multi handle, even after Deliver has dropped it.
void HttpClient::Work(const std::stop_token& stop) {
    std::map<CURL*, std::shared_ptr<Job>> running;
    while (!stop.stop_requested()) {
        {
            const std::scoped_lock lock(mutex_);
            for (const auto& job : std::exchange(queued_, {})) {
                curl_multi_add_handle(multi_.get(), job->Handle());
                running[job->Handle()] = job;
            }
        }
        int count = 0;
        curl_multi_perform(multi_.get(), &count);
        while (const CURLMsg* message = curl_multi_info_read(multi_.get(), &count)) {
            running.at(message->easy_handle)->Finish(message->data.result);
        }
        std::erase_if(running, [this](const auto& entry) {
            if (!entry.second->finished && !entry.second->cancelled) return false;
            // Done after all messages have been read, since removing a handle invalidates its
            // message.
            curl_multi_remove_handle(multi_.get(), entry.first);
            if (!entry.second->finished) entry.second->Discard();
            return true;
        });
        // Returns early on socket activity or a wake-up from Send, Deliver or the destructor, so
        // the long wait while idle delays no new request.
        curl_multi_poll(multi_.get(), nullptr, 0, running.empty() ? 60'000 : 250, nullptr);
    }
    for (const auto& [handle, job] : running) {
        curl_multi_remove_handle(multi_.get(), handle);
        if (!job->finished) job->Discard();
    }
}

bool HttpClient::MayConnect(const sockaddr& address) {
    const std::optional<Endpoint> endpoint = EndpointOf(address);
    if (!endpoint) return false;
    if (IsPublic(*endpoint)) return true;
    if (settings_.localHost.empty() || endpoint->port != settings_.localPort) return false;
    // A look-up that found nothing is tried again at the next such connection; one that found
    // something is kept for the client's life.
    if (!localAddresses_ || localAddresses_->empty()) {
        localAddresses_.emplace();
        // With one socket type asked for, each address is listed once and not once per type.
        addrinfo hints{.ai_flags = 0, .ai_family = AF_UNSPEC, .ai_socktype = SOCK_STREAM};
        addrinfo* found = nullptr;
        if (getaddrinfo(settings_.localHost.c_str(), nullptr, &hints, &found) == 0) {
            for (const addrinfo* each = found; each; each = each->ai_next) {
                if (auto known = EndpointOf(*each->ai_addr)) {
                    // The look-up names no service, so the port is filled in to make the texts
                    // comparable.
                    known->port = settings_.localPort;
                    localAddresses_->push_back(known->Text());
                }
            }
            freeaddrinfo(found);
        }
    }
    return std::ranges::find(*localAddresses_, endpoint->Text()) != localAddresses_->end();
}

std::string FileUrl(const std::filesystem::path& path) {
    std::string url = "file://";
    for (const unsigned char c : std::filesystem::absolute(path).string()) {
        url += std::isalnum(c) || c == '/' || c == '.' ? std::string(1, c) : fmt::format("%{:02X}", c);
    }
    return url;
}

std::string UrlScheme(std::string_view url) {
    const size_t colon = url.find(':');
    return ToLower(std::string(url.substr(0, colon == url.npos ? 0 : colon)));
}

}  // namespace nextstop
