#include "LogPane.h"
#include "Text.h"

#include <gtest/gtest.h>

using puzzle::LogPane;
TEST(LogPane, Smoke) { LogPane p; EXPECT_EQ(p.Count(), 0); }
