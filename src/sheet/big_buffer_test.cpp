/*
 * Pushes one vector through both branches of the allocator and back down, checking that no value
 * is lost on the way.
 */
#include "sheet/big_buffer.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace {

TEST(BigVector, HoldsItsValuesAcrossTheSizeThreshold) {
    BigVector<int32_t> v;
    // Grows from ordinary memory into huge-page-sized blocks and back.
    for (int32_t i = 0; i < 3 * 1024 * 1024; ++i) v.push_back(i * 7);
    EXPECT_EQ(reinterpret_cast<uintptr_t>(v.data()) % BigBufferAllocator<int32_t>::kHugePage, 0u);
    for (int32_t i = 0; i < 3 * 1024 * 1024; i += 4097) ASSERT_EQ(v[i], i * 7);
    v.resize(10);
    v.shrink_to_fit();
    // Element 9 is the last one kept, and 9 * 7 is 63.
    EXPECT_EQ(v.back(), 63);
    BigVector<uint8_t> bytes(5u << 20, 0xA5);
    EXPECT_EQ(bytes.front(), 0xA5);
    EXPECT_EQ(bytes.back(), 0xA5);
}

}  // namespace
