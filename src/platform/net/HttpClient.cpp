#include "platform/net/HttpClient.h"

#include <curl/curl.h>
#include <fmt/format.h>

#include <algorithm>
#include <map>
#include <utility>

#include "platform/reflect/Text.h"

namespace nextstop {

/// The worker's side of a transfer. The main thread reads `result` only once `finished` is set.
class HttpClient::Job {
public:
    Job(HttpRequest request, const HttpSettings& settings) : request_(std::move(request)) {
        Set(CURLOPT_URL, request_.url.c_str());
        Set(CURLOPT_PROTOCOLS_STR, request_.allowFile ? "http,https,file" : "http,https");
        Set(CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
        Set(CURLOPT_FOLLOWLOCATION, 1L);
        Set(CURLOPT_MAXREDIRS, 5L);
        Set(CURLOPT_CONNECTTIMEOUT, long{settings.stallTimeout});
        Set(CURLOPT_LOW_SPEED_TIME, long{settings.stallTimeout});
        Set(CURLOPT_LOW_SPEED_LIMIT, 1000L);
        Set(CURLOPT_TIMEOUT, long{settings.totalTimeout});
        Set(CURLOPT_NOSIGNAL, 1L);
        Set(CURLOPT_QUICK_EXIT, 1L);  // Cancelling does not wait for a slow name look-up.
        Set(CURLOPT_WRITEFUNCTION, &Job::Receive);
        Set(CURLOPT_WRITEDATA, this);
        // The system's certificates stay trusted through their folder, which this option leaves alone.
        if (!settings.caFile.empty()) Set(CURLOPT_CAINFO, settings.caFile.c_str());
        if (request_.body) {
            Set(CURLOPT_HTTPHEADER, headers_.get());
            Set(CURLOPT_POSTFIELDS, request_.body->data());
            Set(CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request_.body->size()));
        }
    }

    CURL* Handle() const { return easy_.get(); }

    void Finish(CURLcode code) {
        long status = 0;
        curl_easy_getinfo(Handle(), CURLINFO_RESPONSE_CODE, &status);
        if (code == CURLE_WRITE_ERROR) {
            result = {.error = "The reply is too large"};
        } else if (code != CURLE_OK) {
            result.error = curl_easy_strerror(code);
        } else if (status >= 400) {
            result.error = fmt::format("HTTP {}", status);
        }
        result.done = true;
        finished = true;
    }

    HttpTransfer result;
    std::atomic<bool> finished = false;
    std::atomic<bool> cancelled = false;

private:
    void Set(CURLoption option, auto value) { curl_easy_setopt(Handle(), option, value); }

    static size_t Receive(char* bytes, size_t, size_t count, void* self) {
        Job& job = *static_cast<Job*>(self);
        if (job.result.body.size() + count > job.request_.maxReplyBytes) return CURL_WRITEFUNC_ERROR;
        job.result.body.append(bytes, count);
        return count;
    }

    HttpRequest request_;
    std::unique_ptr<curl_slist, void (*)(curl_slist*)> headers_{
        curl_slist_append(nullptr, "Content-Type: application/json"), curl_slist_free_all};
    std::unique_ptr<CURL, void (*)(CURL*)> easy_{curl_easy_init(), curl_easy_cleanup};
};

HttpClient::HttpClient(HttpSettings settings)
    : settings_(std::move(settings)), multi_(nullptr, [](void* multi) { curl_multi_cleanup(multi); }) {
    curl_global_init(CURL_GLOBAL_DEFAULT);
    multi_.reset(curl_multi_init());
    worker_ = std::jthread([this](const std::stop_token& stop) { Work(stop); });
}

HttpClient::~HttpClient() {
    worker_.request_stop();
    curl_multi_wakeup(multi_.get());
}

std::shared_ptr<HttpTransfer> HttpClient::Send(HttpRequest request) {
    auto transfer = std::make_shared<HttpTransfer>();
    pending_.push_back({transfer, std::make_shared<Job>(std::move(request), settings_)});
    const std::scoped_lock lock(mutex_);
    queued_.push_back(pending_.back().job);
    curl_multi_wakeup(multi_.get());
    return transfer;
}

void HttpClient::Deliver() {
    std::erase_if(pending_, [this](const Pending& pending) {
        auto transfer = pending.transfer.lock();
        if (!transfer) {
            pending.job->cancelled = true;
            curl_multi_wakeup(multi_.get());
            return true;
        }
        if (pending.job->finished) *transfer = std::move(pending.job->result);
        return transfer->done;
    });
}

bool HttpClient::IsBusy() const {
    return std::ranges::any_of(pending_, [](const Pending& pending) { return !pending.transfer.expired(); });
}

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
            curl_multi_remove_handle(multi_.get(), entry.first);
            return true;
        });
        curl_multi_poll(multi_.get(), nullptr, 0, running.empty() ? 60'000 : 250, nullptr);
    }
    for (const auto& [handle, job] : running) curl_multi_remove_handle(multi_.get(), handle);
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
