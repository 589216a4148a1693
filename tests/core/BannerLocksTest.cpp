/*
 * Follows one set of locks through repeated, foreign and overlapping requests, then destroys a
 * holder without unlocking. Locked stays true while some object holds a lock, and a destroyed
 * object's entry must vanish too.
 */
#include "core/util/BannerLocks.h"
#include "support/GameTest.h"

namespace nextstop {
namespace {

using BannerLocksTest = GameTest;

TEST_F(BannerLocksTest, ABannerLockIsHeldOnceAndGoesWithItsObject) {
    BannerLocks locks;
    Object& dialog = Spawn("{}");
    Object& other = Spawn("{}");
    EXPECT_FALSE(locks.Locked());
    EXPECT_TRUE(locks.Lock(dialog));
    EXPECT_FALSE(locks.Lock(dialog));
    EXPECT_FALSE(locks.Unlock(other));
    EXPECT_TRUE(locks.Lock(other));
    EXPECT_TRUE(locks.Unlock(other));
    EXPECT_TRUE(locks.Locked());
    DestroyNow(dialog);
    EXPECT_FALSE(locks.Locked());
    EXPECT_TRUE(locks.items().empty());
}

}  // namespace
}  // namespace nextstop
