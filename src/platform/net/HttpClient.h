#pragma once

#include <atomic>
#include <filesystem>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

struct sockaddr;

namespace nextstop {

struct HttpRequest {
    /// http or https.
    std::string url;
    /// Posted as JSON; without it the request is a GET.
    std::optional<std::string> body;
    size_t maxReplyBytes = 64 << 20;
    /// Lets `url` be a file:// address. Never set it for an address that came from outside.
    bool allowFile = false;
    /// When set, a successful reply's body is written to this file instead of `body`; the file is removed when the
    /// transfer fails or is cancelled, and when the client ends before it does. An error's body stays in `body`.
    std::filesystem::path saveTo;
};

/// A request that is out. Letting go of it cancels the request.
struct HttpTransfer {
    bool done = false;
    /// Empty on success. For a status of 400 and up it is "HTTP " and the number, and `body` is the server's text.
    std::string error;
    std::string body;
    /// The error is that the file could not be written, as when the disk is full; `error` says why.
    bool cannotWrite = false;
    /// The body was larger than `maxReplyBytes`, and was cut off there.
    bool tooLarge = false;
};

struct HttpSettings {
    /// A certificate to trust besides the system's.
    std::filesystem::path caFile;
    /// How long a server may take to connect, or stay silent; in seconds of wall time, as is the next.
    int stallTimeout = 8;
    int totalTimeout = 120;
    /// The one server on an address that is not public (IsPublicAddress) that may be reached, by
    /// any address its name resolves to, and only on this port. Every other such address is refused, whatever name
    /// or redirect leads there.
    std::string localHost;
    int localPort = 0;
};

/// Whether an address may be reached from anywhere: not loopback, private, link-local, unspecified, multicast,
/// broadcast, shared, reserved for documentation, benchmarks or protocols, nor one of this device's own interfaces; in
/// either family, IPv4 written as IPv6 (mapped, translated or 6to4) included.
bool IsPublicAddress(const ::sockaddr& address);

/// Runs transfers on a thread of its own, since even reading the trusted certificates takes several frames.
class HttpClient {
public:
    explicit HttpClient(HttpSettings settings);
    ~HttpClient();

    std::shared_ptr<HttpTransfer> Send(HttpRequest request);
    /// Hands the finished transfers their results. A transfer changes nowhere else.
    void Deliver();
    /// Whether a transfer that somebody still holds is not done.
    bool IsBusy() const;

private:
    class Job;
    struct Pending {
        std::weak_ptr<HttpTransfer> transfer;
        std::shared_ptr<Job> job;
    };

    void Work(const std::stop_token& stop);
    /// On the worker thread, for each connection about to be made.
    bool MayConnect(const ::sockaddr& address);

    HttpSettings settings_;
    std::unique_ptr<void, void (*)(void*)> multi_;
    std::vector<Pending> pending_;
    std::mutex mutex_;
    /// Sent but not yet taken up by the worker; guarded by `mutex_`.
    std::vector<std::shared_ptr<Job>> queued_;
    /// The addresses that `settings_.localHost` resolves to, looked up at the first connection; the worker's.
    std::optional<std::vector<std::string>> localAddresses_;
    std::jthread worker_;
};

/// The file:// address of a path, escaped.
std::string FileUrl(const std::filesystem::path& path);
/// What stands before the first ":", in lower case; empty when there is no colon.
std::string UrlScheme(std::string_view url);

}  // namespace nextstop
