#include "platform/Files.h"

#include <gtest/gtest.h>
#include <sched.h>

// A process limited to some processors (taskset, a container's share) works on those alone,
// whatever the machine has: the limit is the calling thread's, as a child would inherit it.
TEST(UsableProcessors, followTheAffinityNotTheMachine) {
    cpu_set_t all;
    ASSERT_EQ(sched_getaffinity(0, sizeof(all), &all), 0);
    EXPECT_EQ(UsableProcessors(), static_cast<std::size_t>(CPU_COUNT(&all)));
    int first = 0;
    while (!CPU_ISSET(first, &all))
        ++first;
    cpu_set_t one;
    CPU_ZERO(&one);
    CPU_SET(first, &one);
    ASSERT_EQ(sched_setaffinity(0, sizeof(one), &one), 0);
    const std::size_t limited = UsableProcessors();
    ASSERT_EQ(sched_setaffinity(0, sizeof(all), &all), 0);
    EXPECT_EQ(limited, 1u);
}
