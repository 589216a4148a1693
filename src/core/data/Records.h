#pragma once

#include "core/data/Properties.h"

// The six schemas of content/data/game_data.json. Look them up through GameDataExtensions.
namespace nextstop {

/// The ways to unlock something. An UnlockType offers each way whose name its key holds.
enum class UnlockTypeKeys { None, Coin, WatchAd, CoinAndWatchAd, Gift };
BOOST_DESCRIBE_ENUM(UnlockTypeKeys, None, Coin, WatchAd, CoinAndWatchAd, Gift)

struct UnlockType : IPropertyTypeName {
    UnlockType() = default;
    explicit UnlockType(std::string key) : DataRecord(std::move(key)) {}
};

/// A bus's paint, wheels or board.
struct Item : IPropertyIsunlcok, IPropertyMoney, IPropertyResouce, IPropertyIcon, IPropertyPaintcolor {
    Item() = default;
    explicit Item(std::string key) : DataRecord(std::move(key)) {}
};

// clang-format off
/// The ways to unlock it.
struct IPropertyUnlockType : virtual DataRecord { Saved<std::shared_ptr<UnlockType>> unlockType{*this, "unlockType"}; };
struct IPropertyNowpaint : virtual DataRecord { Saved<std::shared_ptr<Item>> nowpaint{*this, "nowpaint"}; };
struct IPropertyNowwheel : virtual DataRecord { Saved<std::shared_ptr<Item>> nowwheel{*this, "nowwheel"}; };
// clang-format on

/// The player. Main holds the one record that everything shares.
struct UserData : IPropertyMoney, IPropertyNowlevel, IPropertyNowcar, IPropertyNowScene {
    UserData() = default;
    explicit UserData(std::string key) : DataRecord(std::move(key)) {}
};

/// A bus.
struct Car : IPropertyIsunlcok,
             IPropertyUnlockType,
             IPropertyMoney,
             IPropertySpeed,
             IPropertyHandl,
             IPropertyNowLevel,
             IPropertyNowpaint,
             IPropertyNowwheel,
             IPropertyToshow,
             IPropertySpeedAdd,
             IPropertyHandlAdd,
             IPropertyUpDateMoney {
    Car() = default;
    explicit Car(std::string key) : DataRecord(std::move(key)) {}

    using Items = std::vector<std::shared_ptr<Item>>;

    Saved<Items> paint_list{*this, "paint_list"};
    Saved<Items> wheel_list{*this, "wheel_list"};
    Saved<Items> borad_list{*this, "borad_list"};
};

struct LevelData : IPropertyIsunlcok,
                   IPropertyBelongscene,
                   IPropertyTime,
                   IPropertyG3st,
                   IPropertyG2st,
                   IPropertyNowStars,
                   IPropertyMoney {
    LevelData() { money.Hold(kStarPay); }
    explicit LevelData(std::string key) : DataRecord(std::move(key)) { money.Hold(kStarPay); }
};

/// A map.
struct SceneData : IPropertyIsunlcok,
                   IPropertyUnlockType,
                   IPropertyMoney,
                   IPropertyViewImage,
                   IPropertyRoadTexture,
                   IPropertyCliffTexture,
                   IPropertyGroundTexture,
                   IPropertyTwoTexture,
                   IPropertyBottomTexture,
                   IPropertyItemSkin,
                   IPropertyLight,
                   IPropertyInfo,
                   IPropertySceneShowName {
    SceneData() = default;
    explicit SceneData(std::string key) : DataRecord(std::move(key)) {}
};

}  // namespace nextstop
