/*
 * Sends signed JSON bodies to the promotion server and hands typed replies to callbacks. The
 * public requests build a body and pass it to ConnectAPI, which turns it into text and wraps the
 * reply type in an acceptor; Connect then signs, fetches and reports without knowing that type.
 * Exchanges that ask for it share one flag, readable through inActioning, which is raised before
 * the fetch and lowered before a reply is handed over.
 */
#include "promotion/protocol/ServerConnector.h"

#include "platform/app/Calendar.h"
#include "platform/app/Clock.h"
#include "platform/app/State.h"
#include "platform/device/Host.h"
#include "platform/net/Digest.h"
#include "platform/net/Http.h"
#include "platform/reflect/Text.h"
#include "platform/store/Settings.h"
#include "promotion/PromotDebug.h"
#include "promotion/protocol/JsonCustom.h"
#include "promotion/protocol/Signature.h"

namespace nextstop::Ostrana::ServerConnector {
namespace {

constexpr const char* addressHeader = "https";
constexpr int kDefaultPort = 8090;

/// Some thousands of games; a reply is parsed within one frame.
constexpr size_t kMaxReplyBytes = 2 << 20;

// The settings that name the server, and the key and secret that this game shares with it.
std::string addressIP() {
    return Settings::Text("promotion.host");
}
int port() {
    return Settings::Integer("promotion.port", kDefaultPort);
}
std::string appKey() {
    return Settings::Text("promotion.appKey");
}
std::string appSecretId() {
    return Settings::Text("promotion.appSecret");
}

// The flag sits behind a shared pointer so that a LockHolder can still clear it if this struct has
// gone by then.
struct Lock {
    std::shared_ptr<bool> held = std::make_shared<bool>(false);
};

/// Holds the lock, when asked to, until the exchange ends or is stopped.
class LockHolder {
public:
    // An exchange that does not want the lock gets a private flag, so the other members need no
    // special case and inActioning() does not see it.
    explicit LockHolder(bool wanted) : held_(wanted ? State<Lock>().held : std::make_shared<bool>()) { *held_ = true; }
    LockHolder(const LockHolder&) = delete;
    // Covers a routine that is stopped during the fetch: destroying its frame destroys the holder,
    // which clears the flag.
    ~LockHolder() { Release(); }
    void Release() { *held_ = false; }

private:
    std::shared_ptr<bool> held_;
};

template <class Callback, class Argument>
void InvokeAction(const Callback& callback, const Argument& value) {
    // Callers may leave a callback out; calling an empty std::function would throw.
    if (callback) callback(value);
}

// The timestamp is taken once because the value that is digested must also be the value that is
// sent. The body takes part only through its signature.
std::string SignConnectUrl(const std::string& url, const std::string& body) {
    const std::string timestamp = GetTimeStamp();
    return fmt::format("{}?timestamp={}&sign={}&appkey={}", url, timestamp, GetSign(body, timestamp), appKey());
}

/// Reads a reply's text. What it gives hands the reply to the success callback; nothing when it is not a success.
using Acceptor = std::function<std::function<void()>(const std::string& text)>;

// The parameters are taken by value because the coroutine goes on after its caller has returned;
// references to the caller's temporaries would dangle.
Routine Connect(std::string url, std::string body, Acceptor accept, Fail fail, bool checkActioning) {
    // This test has to come before the LockHolder, which raises the same flag: the other way
    // round, each locked exchange would find itself in the way.
    if (checkActioning && inActioning()) InvokeAction(fail, PromotDebug::WaitForLastOneRequest);
    LockHolder lock(checkActioning);
    PromotDebug::Log("Start Connect:{}", url);
    const std::string signedUrl = SignConnectUrl(url, body);
    const double startTime = Clock::Real();
    PromotDebug::Log("Start Connect Body:{}", body);

    const HttpRequest request{signedUrl, body, kMaxReplyBytes};
    HttpTransfer reply;
    co_await Http::Fetch(request, reply);
    // Cleared ahead of the callbacks, so that one which starts the next locked exchange is not
    // told to wait for this one.
    lock.Release();

    PromotDebug::Catching("Connect " + signedUrl + ", Exception:", [&] {
        if (!reply.error.empty()) return InvokeAction(fail, "www.Error:" + reply.error + " www.Text " + reply.body);
        PromotDebug::Log("url:{} -> Result Text:{}", signedUrl, reply.body);
        // Reading the reply is kept apart from delivering it, so the time logged below includes
        // the parsing but not the work of the success callback.
        const std::function<void()> deliver = accept(reply.body);
        PromotDebug::Log("{} Use Time:{}", url, ToText(static_cast<float>(Clock::Real() - startTime)));
        if (!deliver) return InvokeAction(fail, " www.Text " + reply.body);
        // A guard of its own makes an exception from the success callback show up in the log as
        // such, and not as a connection error.
        PromotDebug::Catching("End Connect:" + signedUrl + " success callback Error:", deliver);
    });
}

// Not a coroutine itself: the url and the body's text are made during the call, so `body` need not
// outlive it. The signature and timestamp are made later, when the routine runs.
template <class Body, class Reply>
Routine ConnectAPI(const char* path, const Body& body, Success<Reply> success, Fail fail, bool checkActioning) {
    const auto accept = [success](const std::string& text) -> std::function<void()> {
        std::optional<Reply> reply = JsonCustom::ToObject<Reply>(text);
        // An unreadable text and a code other than "0000" are treated alike: no closure, and
        // Connect reports failure with the raw text.
        if (!reply || !reply->IsSuccess()) return nullptr;
        // `mutable` lets the closure tidy its own copy of the reply before the callback sees it as
        // const.
        return [success, reply = std::move(*reply)]() mutable {
            reply.CheckAndFixNullError();
            InvokeAction(success, reply);
        };
    };
    const std::string url = fmt::format("{}://{}:{}{}", addressHeader, addressIP(), port(), path);
    return Connect(url, JsonCustom::ToJson(body), accept, std::move(fail), checkActioning);
}

PromotRequestBodyGameKey GameKey(const std::string& bundle, PromotPlatformType platform) {
    // The platform travels as its number in text: IOS is "1" and Unknown is "-1".
    return {bundle, std::to_string(static_cast<int>(platform))};
}

}  // namespace

bool HasHost() {
    return !addressIP().empty();
}

bool inActioning() {
    return *State<Lock>().held;
}

Routine RequestGamePromotFlag(const std::string& bundle, PromotPlatformType platform,
                              Success<PromotResponseBodyPromotFlag> success, Fail fail) {
    return ConnectAPI(getGamePromotFlagAPI, GameKey(bundle, platform), success, fail, true);
}

Routine RequestPromotGameList(const std::string& bundle, PromotPlatformType platform,
                              Success<PromotResponseBodyOnPromotGames> success, Fail fail,
                              const ResourceTypes& resource_type) {
    const PromotRequestBodyResourceType body{GameKey(bundle, platform), JsonCustom::EnumIntToString(resource_type)};
    // Passing false means that this request neither raises the shared flag nor complains when it
    // is up.
    return ConnectAPI(getPromotGameListAPI, body, success, fail, false);
}

Routine RequestUnPromotGameList(const std::string& bundle, PromotPlatformType platform, int pageIndex,
                                Success<PromotResponseBodyUnPromotGames> success, Fail fail,
                                const ResourceTypes& resource_type) {
    // The inner braces fill the base body, and the page follows. pageIndex is sent as given, so
    // the caller must count from 1.
    const PromotRequestBodyResourceTypeAndPage body{
        {GameKey(bundle, platform), JsonCustom::EnumIntToString(resource_type)}, std::to_string(pageIndex)};
    return ConnectAPI(getUnPromotGameListAPI, body, success, fail, true);
}

Routine RequestGamePromotResources(Success<PromotResponseBodyAdditionPromotGames> success, Fail fail,
                                   const std::vector<PromotRequestBodyGameResource>& game_ids) {
    return ConnectAPI(getGameResourceListAPI, PromotRequestBodyGameResourceList{game_ids}, success, fail, false);
}

Routine SendGameStartEvent(const std::string& bundle, PromotPlatformType platform,
                           Success<PromotResponseBodyMessage> success, Fail fail, bool checkActioning) {
    const PromotEventBodyClientDevice body{GameKey(bundle, platform), Host::DeviceId()};
    return ConnectAPI(sendGameStartEventApi, body, success, fail, checkActioning);
}

Routine SendClickEvenst(Success<PromotResponseBodyMessage> success, Fail fail, bool checkActioning,
                        const PromotEvents& promotIds) {
    const PromotEventBodyDeviceAndPromotIds body{Host::DeviceId(), promotIds};
    return ConnectAPI(sendResourceClickEventApi, body, success, fail, checkActioning);
}

Routine SendDisplayedEvenst(Success<PromotResponseBodyMessage> success, Fail fail, bool checkActioning,
                            const PromotEvents& promotIds) {
    const PromotEventBodyDeviceAndPromotIds body{Host::DeviceId(), promotIds};
    return ConnectAPI(sendResourceDisplayedEventApi, body, success, fail, checkActioning);
}

std::string GetTimeStamp() {
    return std::to_string(std::clamp<int64_t>(Calendar::UtcNow().time_since_epoch().count(), INT32_MIN, INT32_MAX));
}

std::string GetSign(const std::string& first, const std::string& second) {
    // The parts are joined with no separator. Their order does not affect the result, since
    // GetSHA1 sorts the characters before digesting.
    return GetSHA1(first + second + appSecretId() + appKey());
}

std::string GetSHA1(const std::string& input) {
    std::string signature;
    // An exception leaves `signature` empty, and that is what the caller gets. Blanks and order
    // vanish first: "b a" has the digest of "ab".
    PromotDebug::Catching("SHA1 Error:", [&] { signature = Sha1(SortedForSigning(input)); });
    return signature;
}

}  // namespace nextstop::Ostrana::ServerConnector
