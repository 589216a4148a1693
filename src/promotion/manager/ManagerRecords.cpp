#include "promotion/manager/ManagerRecords.h"

namespace nextstop::Ostrana {

void PromotBannerShowOptions::Describe(Description<PromotBannerShowOptions>& d) {
    d.Field("Position", &PromotBannerShowOptions::Position).Field("Size", &PromotBannerShowOptions::Size);
}

void PromotResourceReadyInfo::Describe(Description<PromotResourceReadyInfo>& d) {
    using Self = PromotResourceReadyInfo;
    d.State("resourceTypes", &Self::resourceTypes).State("resourceReadyGames", &Self::resourceReadyGames);
}

void GetGameInfoRequest::Describe(Description<GetGameInfoRequest>& d) {
    using Self = GetGameInfoRequest;
    d.State("item", &Self::item).State("targetIndex", &Self::targetIndex).State("state", &Self::state);
}

}  // namespace nextstop::Ostrana
