/*
 * Works the network's banner from three things: whether it is wanted, whether it has loaded, and
 * whether an item holds a lock. The first two and the last options are shared static state; the
 * locks belong to the wrapper. Showing and hiding change what is wanted, while locking only hides,
 * so the last unlock can put a wanted banner back.
 */
#include "platform/reflect/Text.h"
#include "platform/scene/Singleton.h"
#include "services/ads/MediationAdsManagers.h"

namespace nextstop {
namespace {

using Self = MediationAdsManagers;

// Until something else is asked for, a fetch works from these defaults: it loads a TOP SmartBanner
// and hides it.
struct NetworkBanner {
    bool wanted = false;
    bool loaded = false;
    BannerShowOptions options;
};

}  // namespace

void MediationAdsManagers::DescribeBanner(Description<MediationAdsManagers>& d) {
    d.State(
         "lockBannerItems", [](Self & self) -> auto& { return self.lockBannerItems.items(); })
        .State("isBannerWantShowNow", &isBannerWantShowNow)
        .State("bannerLoaded", &bannerLoaded)
        .State("preBannerShowOptions", &preBannerShowOptions)
        .ReadOnly("preBannerPosition", &preBannerPosition)
        .ReadOnly("preBannerSize", &preBannerSize);
    d.Method("FetchBannerAd", &Self::FetchBannerAd)
        .Method(
            "ShowBannerAd",
            [](Self& self, const Value& options) {
                self.ShowBannerAd(options.IsNull() ? preBannerShowOptions() : FromValue<BannerShowOptions>(options));
            })
        .Method("ShowBannerAd", [](Self& self) { self.ShowBannerAd(); })
        .Method("LoadBanner", &Self::LoadBanner)
        .Method("HideBannerAd", &Self::HideBannerAd)
        .Method("DestroyBannerAd", &Self::DestroyBannerAd)
        .Method("LockBanner", &LockBanner)
        .Method("UnLockBanner", &UnLockBanner)
        .Method("CheckIsLockBanner", &Self::CheckIsLockBanner)
        .Method("CheckIsOnlyLockBySpecialItem", &Self::CheckIsOnlyLockBySpecialItem)
        .Method("IsBannerAdReady", &IsBannerAdReady)
        .Method("IsBannerAdReady", [](Self&) { return IsBannerAdReady(); })
        .Method("IsWantShowShowBanner", &IsWantShowShowBanner)
        .Method("IsWaitingLoadingBanner", &IsWaitingLoadingBanner)
        .Method("IsInShowingBanner", &IsInShowingBanner)
        .Method("HasLockByItems", &HasLockByItems)
        .Method("IsWaitingBySpecialItem", &IsWaitingBySpecialItem)
        .Method("CompareShowOptions", &CompareShowOptions)
        // By name, a record is a value: the copy is what comes back.
        .Method("CopyShowOptions",
                [](Self&, BannerShowOptions old, BannerShowOptions value) {
                    CopyShowOptions(old, value);
                    return old;
                })
        .Method("GetOptionsInfo", &GetOptionsInfo);
}

bool& MediationAdsManagers::isBannerWantShowNow() {
    return State<NetworkBanner>().wanted;
}

bool& MediationAdsManagers::bannerLoaded() {
    return State<NetworkBanner>().loaded;
}

BannerShowOptions& MediationAdsManagers::preBannerShowOptions() {
    return State<NetworkBanner>().options;
}

std::string MediationAdsManagers::GetOptionsInfo(BannerShowOptions options) {
    return EnumName(options.Position) + "," + EnumName(options.Size);
}

void MediationAdsManagers::FetchBannerAd() {
    Append("Fetch FetchBannerAd");
    // ShowBannerAd inside LoadBanner turns the wish on, so the old one is passed along as hide: if
    // the banner was unwanted, hide is true and it ends unwanted again.
    if (!IsBannerAdReady()) LoadBanner(preBannerShowOptions(), !isBannerWantShowNow());
}

void MediationAdsManagers::ShowBannerAd(BannerShowOptions options) {
    AdProvider& network = AdProvider::Current();
    // Recorded before the readiness and lock checks, so a banner that can't appear yet is still
    // remembered as wanted.
    isBannerWantShowNow() = true;
    Append("Show Banner Ad:" + GetOptionsInfo(options));
    if (IsBannerAdReady(options)) {
        network.DisplayBanner();
    } else {
        Append(fmt::format("DestroyBannerAd To Reload:Banner Loaded {} --> PreOption :{} --> now Option {}",
                           ToText(bannerLoaded()), GetOptionsInfo(preBannerShowOptions()), GetOptionsInfo(options)));
        network.DestroyBanner();
        // Comes after the log line, which prints the old options; from here on position and size
        // queries follow the banner being loaded.
        CopyShowOptions(preBannerShowOptions(), options);
        network.LoadBanner(options.GetBannerSize(), options.Position);
    }
    // Calls the network directly because HideBannerAd would clear the wish, and the last unlock
    // would then show nothing.
    if (CheckIsLockBanner()) network.HideBanner();
}

void MediationAdsManagers::LoadBanner(BannerShowOptions options, bool hide) {
    // With a banner already ready in these options, this loads nothing new and just displays it.
    ShowBannerAd(options);
    if (hide) HideBannerAd();
}

void MediationAdsManagers::HideBannerAd() {
    isBannerWantShowNow() = false;
    Append("HideBannerAd:");
    AdProvider::Current().HideBanner();
}

void MediationAdsManagers::DestroyBannerAd() {
    Append("DestroyBannerAd:");
    // The options are kept, so a later ShowBannerAd without arguments asks for the same banner
    // again.
    isBannerWantShowNow() = bannerLoaded() = false;
    AdProvider::Current().DestroyBanner();
}

void MediationAdsManagers::LockBanner(Object& item) {
    Self* wrapper = Instance();
    if (!wrapper || !wrapper->lockBannerItems.Lock(item)) return;
    AdProvider::Current().HideBanner();
}

void MediationAdsManagers::UnLockBanner(Object& item) {
    // Reads the slot rather than Instance(), so that releasing a lock doesn't create a wrapper.
    Self* wrapper = InstanceSlot<Self>();
    if (!wrapper || !wrapper->lockBannerItems.Unlock(item)) return;
    // With two panels holding locks, the first release does nothing here; the second finds the
    // list empty and shows the banner with its stored options, reloading if needed.
    if (isBannerWantShowNow() && wrapper->lockBannerItems.items().empty()) wrapper->ShowBannerAd();
}

bool MediationAdsManagers::CheckIsLockBanner() {
    return lockBannerItems.Locked();
}

bool MediationAdsManagers::CheckIsOnlyLockBySpecialItem(const Object* item) const {
    const auto& holders = lockBannerItems.items();
    // A second holder, such as a panel, makes this false even if the item holds a lock too.
    return item && holders.size() == 1 && holders.front() == item;
}

bool MediationAdsManagers::IsBannerAdReady(BannerShowOptions targetShowOptions) {
    // Options that differ from the stored ones mean not ready, which is what makes ShowBannerAd
    // destroy and reload.
    return Instance() && CompareShowOptions(preBannerShowOptions(), targetShowOptions) && bannerLoaded();
}

bool MediationAdsManagers::HasLockByItems() {
    return Instance() && Instance()->CheckIsLockBanner();
}

bool MediationAdsManagers::IsWaitingBySpecialItem(const Object* item) {
    return isBannerWantShowNow() && Instance() && Instance()->CheckIsOnlyLockBySpecialItem(item);
}

}  // namespace nextstop
