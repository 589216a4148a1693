#pragma once

#include "promotion/protocol/PromotTypes.h"

// What is posted to the server. A record's description is its wire form: those keys, in that order, numbers as text.
namespace nextstop::Ostrana {

struct PromotRequestBodyGameKey {
    static void Describe(Description<PromotRequestBodyGameKey>& d);
    std::string bundle;
    std::string platform;
};

struct PromotRequestBodyResourceType : PromotRequestBodyGameKey {
    static void Describe(Description<PromotRequestBodyResourceType>& d);
    std::vector<std::string> resource_type;
};

struct PromotRequestBodyResourceTypeAndPage : PromotRequestBodyResourceType {
    static void Describe(Description<PromotRequestBodyResourceTypeAndPage>& d);
    std::string page;  ///< counted from 1
};

struct PromotRequestBodyGameResource {
    static void Describe(Description<PromotRequestBodyGameResource>& d);
    std::string game_id;
    std::vector<std::string> resource_type;
};

struct PromotRequestBodyGameResourceList {
    static void Describe(Description<PromotRequestBodyGameResourceList>& d);
    std::vector<PromotRequestBodyGameResource> game_ids;
};

struct PromotEventBodyClientDevice : PromotRequestBodyGameKey {
    static void Describe(Description<PromotEventBodyClientDevice>& d);
    std::string device_id;
};

/// One impression or click: the game, and the media that were on screen.
struct PromotEventBodyPromotIDs {
    static void Describe(Description<PromotEventBodyPromotIDs>& d);
    std::string game_id;
    std::vector<std::string> resource_ids;

    bool operator==(const PromotEventBodyPromotIDs&) const = default;
};
using PromotEvents = std::vector<PromotEventBodyPromotIDs>;

struct PromotEventBodyDeviceAndPromotIds {
    static void Describe(Description<PromotEventBodyDeviceAndPromotIds>& d);
    std::string device_id;
    PromotEvents info;
};

}  // namespace nextstop::Ostrana
