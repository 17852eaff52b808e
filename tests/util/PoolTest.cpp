/*
 * Follows pooled objects through obtaining, freeing and obtaining again.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "util/Pool.h"

namespace nestvale {
namespace {

struct Job {
    void Reset() { ++resets; }
    int resets = 0;
};

TEST(Pool, KeepsTheFirstFreedObjectsAndResetsAll) {
    Pool<Job> pool(/*initialCapacity=*/1, /*max=*/2);
    // With room for two, the first and third entries are kept, the empty one is skipped, and the
    // last is reset but dropped. This list still holds it, so a new object cannot have its
    // address.
    const std::vector jobs = {pool.Obtain(), std::shared_ptr<Job>(), pool.Obtain(), pool.Obtain()};
    pool.FreeAll(jobs);
    EXPECT_EQ(jobs.at(3)->resets, 1);
    EXPECT_EQ(pool.Obtain(), jobs.at(0));
    EXPECT_EQ(pool.Obtain(), jobs.at(2));
    EXPECT_NE(pool.Obtain(), jobs.at(3));
    EXPECT_EQ(pool.peak, 2);
    EXPECT_THROW(pool.Free(nullptr), std::invalid_argument);
}

}  // namespace
}  // namespace nestvale
