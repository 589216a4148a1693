/*
 * Maps the posted bodies to their JSON keys. Where a body extends another, it describes the base
 * first and then adds its own key, so the chain from game key to resource type to page grows one
 * key at a time. The texts given to Field are what the server reads; renaming a C++ member alone
 * changes nothing on the wire.
 */
#include "promotion/protocol/Requests.h"

namespace nextstop::Ostrana {

void PromotRequestBodyGameKey::Describe(Description<PromotRequestBodyGameKey>& d) {
    using Self = PromotRequestBodyGameKey;
    d.Field("bundle", &Self::bundle).Field("platform", &Self::platform);
}

// Android with icons and videos gives "bundle", then "platform":"0", then
// "resource_type":["0","4"].
void PromotRequestBodyResourceType::Describe(Description<PromotRequestBodyResourceType>& d) {
    d.Base<PromotRequestBodyGameKey>().Field("resource_type", &PromotRequestBodyResourceType::resource_type);
}

void PromotRequestBodyResourceTypeAndPage::Describe(Description<PromotRequestBodyResourceTypeAndPage>& d) {
    d.Base<PromotRequestBodyResourceType>().Field("page", &PromotRequestBodyResourceTypeAndPage::page);
}

void PromotRequestBodyGameResource::Describe(Description<PromotRequestBodyGameResource>& d) {
    using Self = PromotRequestBodyGameResource;
    d.Field("game_id", &Self::game_id).Field("resource_type", &Self::resource_type);
}

void PromotRequestBodyGameResourceList::Describe(Description<PromotRequestBodyGameResourceList>& d) {
    d.Field("game_ids", &PromotRequestBodyGameResourceList::game_ids);
}

void PromotEventBodyClientDevice::Describe(Description<PromotEventBodyClientDevice>& d) {
    d.Base<PromotRequestBodyGameKey>().Field("device_id", &PromotEventBodyClientDevice::device_id);
}

void PromotEventBodyPromotIDs::Describe(Description<PromotEventBodyPromotIDs>& d) {
    using Self = PromotEventBodyPromotIDs;
    d.Field("game_id", &Self::game_id).Field("resource_ids", &Self::resource_ids);
}

// The device is named once for the whole batch; each element of info is written through its own
// Describe.
void PromotEventBodyDeviceAndPromotIds::Describe(Description<PromotEventBodyDeviceAndPromotIds>& d) {
    using Self = PromotEventBodyDeviceAndPromotIds;
    d.Field("device_id", &Self::device_id).Field("info", &Self::info);
}

}  // namespace nextstop::Ostrana
