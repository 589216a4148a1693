#pragma once

#include "core/data/Saved.h"

// Each field that a record can have is a base of its own, so that code can treat alike all records that have it.
namespace nextstop {

inline constexpr Range kCoins{.least = 0};
/// A level's pay for each new star: three of them, the most a win can earn, still fit the coins.
inline constexpr Range kStarPay{.least = 0, .most = kCoins.most / 3};

// clang-format off
/// Owned, or open to play.
struct IPropertyIsunlcok : virtual DataRecord { Saved<bool> isunlcok{*this, "isunlcok"}; };
/// Coins: the balance, a price, or a level's pay for each new star.
struct IPropertyMoney : virtual DataRecord { Saved<int> money{*this, "money", kCoins}; };
/// The number of the level being played or last chosen.
struct IPropertyNowlevel : virtual DataRecord { Saved<int> nowlevel{*this, "nowlevel", {.least = 1}}; };
/// The chosen bus.
struct IPropertyNowcar : virtual DataRecord { SavedItemKey nowcar{*this, "nowcar", "Car"}; };
/// The chosen map.
struct IPropertyNowScene : virtual DataRecord { SavedItemKey nowScene{*this, "nowScene", "SceneData"}; };
/// Top speed with no upgrade, km/h.
struct IPropertySpeed : virtual DataRecord { Saved<float> speed{*this, "speed"}; };
/// For each upgrade.
struct IPropertySpeedAdd : virtual DataRecord { Saved<float> speedAdd{*this, "speedAdd"}; };
/// Steering angle with no upgrade, degrees.
struct IPropertyHandl : virtual DataRecord { Saved<float> handl{*this, "handl"}; };
/// For each upgrade.
struct IPropertyHandlAdd : virtual DataRecord { Saved<float> handlAdd{*this, "handlAdd"}; };
/// Upgrades bought, 0 to 5.
struct IPropertyNowLevel : virtual DataRecord { Saved<int> nowLevel{*this, "nowLevel", {.least = 0, .most = 5}}; };
/// The price of one upgrade.
struct IPropertyUpDateMoney : virtual DataRecord { Saved<int> upDateMoney{*this, "upDateMoney", kCoins}; };
/// The show model, under "ShowBus/".
struct IPropertyToshow : virtual DataRecord { Saved<std::string> toshow{*this, "toshow"}; };
/// The texture, under "CarTex/".
struct IPropertyResouce : virtual DataRecord { Saved<std::string> resouce{*this, "resouce"}; };
/// The sprite, under "Icon/".
struct IPropertyIcon : virtual DataRecord { Saved<std::string> icon{*this, "icon"}; };
/// The swatch.
struct IPropertyPaintcolor : virtual DataRecord { Saved<Color> paintcolor{*this, "paintcolor"}; };
/// The key of the level's map.
struct IPropertyBelongscene : virtual DataRecord { Saved<std::string> belongscene{*this, "belongscene"}; };
/// The count-down, seconds.
struct IPropertyTime : virtual DataRecord { Saved<float> Time{*this, "Time"}; };
/// More seconds than this left earn a star.
struct IPropertyG3st : virtual DataRecord { Saved<float> g3st{*this, "g3st"}; };
/// More seconds than this left earn a further star.
struct IPropertyG2st : virtual DataRecord { Saved<float> g2st{*this, "g2st"}; };
/// The best so far, 0 to 3.
struct IPropertyNowStars : virtual DataRecord { Saved<int> nowStars{*this, "nowStars", {.least = 0, .most = 3}}; };
/// The preview sprite.
struct IPropertyViewImage : virtual DataRecord { Saved<std::string> viewImage{*this, "viewImage"}; };
struct IPropertyRoadTexture : virtual DataRecord { Saved<std::string> roadTexture{*this, "roadTexture"}; };
struct IPropertyCliffTexture : virtual DataRecord { Saved<std::string> cliffTexture{*this, "cliffTexture"}; };
struct IPropertyGroundTexture : virtual DataRecord { Saved<std::string> groundTexture{*this, "groundTexture"}; };
struct IPropertyTwoTexture : virtual DataRecord { Saved<std::string> twoTexture{*this, "twoTexture"}; };
struct IPropertyBottomTexture : virtual DataRecord { Saved<std::string> bottomTexture{*this, "bottomTexture"}; };
/// Which roadside set the map wears.
struct IPropertyItemSkin : virtual DataRecord { Saved<int> itemSkin{*this, "itemSkin", {.least = 0}}; };
/// The sun's intensity.
struct IPropertyLight : virtual DataRecord { Saved<float> light{*this, "light"}; };
struct IPropertyInfo : virtual DataRecord { Saved<std::string> info{*this, "info"}; };
struct IPropertySceneShowName : virtual DataRecord { Saved<std::string> sceneShowName{*this, "sceneShowName"}; };
struct IPropertyTypeName : virtual DataRecord { Saved<std::string> TypeName{*this, "TypeName"}; };
// clang-format on

}  // namespace nextstop
