/*
 * Checks that two generators with equal seeds stay in step through reseeding, and that
 * intInclusive(6) gives every whole number from 0 to 6.
 */
#include <gtest/gtest.h>

#include "runtime/random.h"

TEST(Random, SameSeedSameDrawsAndReseedStaysRepeatable) {
  rt::Random a(42), b(42);
  for (int i = 0; i < 100; ++i) {
    ASSERT_EQ(a.reseeded().intInclusive(6), b.reseeded().intInclusive(6));
  }
}

TEST(Random, IntInclusiveCoversItsRange) {
  rt::Random r(7);
  int seen[7] = {};
  for (int i = 0; i < 2000; ++i) {
    const int v = r.withoutReseed().intInclusive(6);
    ASSERT_GE(v, 0);
    ASSERT_LE(v, 6);
    ++seen[v];
  }
  // 2000 draws over seven values average about 285 each, so 200 leaves room for chance.
  for (int n : seen) EXPECT_GT(n, 200);
}
