#pragma once

#include "platform/reflect/Description.h"

namespace nextstop {

/// Lets a field hold a record that several lists share.
template <DescribedRecord T>
struct Codec<std::shared_ptr<T>> {
    static constexpr auto kKind = Shape::Kind::Record;
    static Value Write(const std::shared_ptr<T>& item) { return item ? ToValue(*item) : Value(); }
    static void Read(const Value& value, std::shared_ptr<T>& item, const Resolver& resolver) {
        item = value.IsNull() ? nullptr : std::make_shared<T>(FromValue<T>(value, resolver));
    }
    static void Refine(Shape& shape) { shape.record = &TypeOf<T>; }
};

namespace Ostrana {

// The numbers of both go over the wire.
enum class PromotPlatformType { Unknown = -1, Android, IOS, Android_OtherStore };
BOOST_DESCRIBE_ENUM(PromotPlatformType, Unknown, Android, IOS, Android_OtherStore)

enum class PromotResourceType { Icon, InterstitialHouseAd, RectangleHouseAd, FullScreenHouseAd, ShortVideo };
BOOST_DESCRIBE_ENUM(PromotResourceType, Icon, InterstitialHouseAd, RectangleHouseAd, FullScreenHouseAd, ShortVideo)

using ResourceTypes = std::vector<PromotResourceType>;

}  // namespace Ostrana
}  // namespace nextstop
