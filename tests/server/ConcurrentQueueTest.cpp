/*
 * Checks that items leave in the order they came, that Peek removes nothing, and that Peek and
 * Dequeue throw std::out_of_range after Clear.
 */
#include <gtest/gtest.h>

#include "server/ConcurrentQueue.h"

namespace nestvale {
namespace {

TEST(ConcurrentQueueTest, KeepsTheOrderAndThrowsWhenEmpty) {
    auto queue = ConcurrentQueue<int>::InitFromArray({1, 2});
    queue.Enqueue(3);
    EXPECT_EQ(queue.Peek(), 1);
    EXPECT_EQ(queue.Dequeue(), 1);
    EXPECT_EQ(queue.CopyToArray(), (std::vector{2, 3}));

    queue.Clear();
    EXPECT_THROW(queue.Peek(), std::out_of_range);
    EXPECT_THROW(queue.Dequeue(), std::out_of_range);
}

}  // namespace
}  // namespace nestvale
