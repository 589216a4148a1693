/*
 * Covers two kinds of small helpers: grouping the digits of a number given as text, and finding,
 * sorting and filtering objects in a tree.
 */
#include "core/util/CorvialMethod.h"
#include "support/GameTest.h"

namespace nextstop {
namespace {

using Utilities = GameTest;

TEST_F(Utilities, DigitsAreGroupedBeforeThePoint) {
    const std::pair<const char*, const char*> cases[] = {
        {"", ""}, {"123", "123"}, {"1234", "1,234"}, {"123456", "123,456"}, {"1234567.8912", "1,234,567.8912"}};
    for (const auto& [plain, grouped] : cases) EXPECT_EQ(CorvialMethod::ToSeparatedNumber(plain, 3, ","), grouped);
    // A group size of 0 must return the text unchanged.
    EXPECT_EQ(CorvialMethod::ToSeparatedNumber("1234", 0, ","), "1234");
    Do("add", "CorvialMethod");
    EXPECT_EQ(Do("call", "CorvialMethod", "ToSeparatedNumber", "1234.56", 3, ","), "1,234.56");
}

TEST_F(Utilities, ComponentsAreFoundByTypeNameAndSortedByObjectName) {
    Object& root = Spawn(R"({"name": "b", "layer": 31, "TimeFreezer": {}, "children": [
        {"name": "C", "active": false, "children": [{"name": "D", "TimeFreezer": {}}]},
        {"name": "A", "TimeFreezer": {}}]})");
    // Finds b and A; D sits under the inactive C and counts only when inactive objects are
    // included.
    EXPECT_EQ(CorvialMethod::GetComponentsInChildren(root, "TimeFreezer", false).size(), 2u);
    EXPECT_FALSE(CorvialMethod::GetComponentInChildren(*root.Child("C"), "", false));

    auto all = CorvialMethod::GetComponentsInChildren(root, "TimeFreezer", true);
    // Descending and ignoring case. By character code b would come before D and give "bDA".
    CorvialMethod::SortByName(all, true);
    std::string names;
    for (const auto& component : all) names += component->object().name;
    EXPECT_EQ(names, "DbA");

    // Layer 31 is the sign bit of a 32-bit int, where a signed comparison would go wrong.
    EXPECT_TRUE(CorvialMethod::IsInLayerMask(root, LayerMask::Of(31)));
    EXPECT_FALSE(CorvialMethod::IsInLayerMask(root, LayerMask::Of(30)));
}

}  // namespace
}  // namespace nextstop
