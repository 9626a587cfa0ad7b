// The scoped forms of process-wide state: each gives back exactly what was there before, also
// when guards nest and when the scope is left by an exception.
#include "engine/base/scoped_default.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

namespace {

std::string setting = "stored";
int setCalls = 0;
std::string GetSetting() { return setting; }
void SetSetting(std::string value) {
  ++setCalls;
  setting = std::move(value);
}

TEST(ScopedValue, RestoresTheVariableThroughNestingAndExceptions) {
  static int flag = 1;
  {
    engine::ScopedValue<int> outer(flag, 2);
    EXPECT_EQ(flag, 2);
    {
      engine::ScopedValue<int> inner(flag, 3);
      EXPECT_EQ(flag, 3);
    }
    EXPECT_EQ(flag, 2);
    try {
      engine::ScopedValue<int> thrown(flag, 4);
      throw std::runtime_error("leave the scope");
    } catch (const std::runtime_error&) {
    }
    EXPECT_EQ(flag, 2);
  }
  EXPECT_EQ(flag, 1);
}

TEST(ScopedSetting, SetsThroughTheSetterAndGivesBackWhatTheGetterRead) {
  setCalls = 0;
  {
    engine::ScopedSetting<std::string> outer(&GetSetting, &SetSetting, "outer");
    EXPECT_EQ(setting, "outer");
    {
      engine::ScopedSetting<std::string> inner(&GetSetting, &SetSetting, "inner");
      EXPECT_EQ(setting, "inner");
    }
    EXPECT_EQ(setting, "outer");
  }
  EXPECT_EQ(setting, "stored");
  EXPECT_EQ(setCalls, 4);
}

}  // namespace
