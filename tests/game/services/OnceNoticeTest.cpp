// The fetch-completed notice is raised on a pool thread: a handler that
// fails must neither stop the others nor escape onto that thread.
#include "game/services/OnceNotice.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <thread>
#include <vector>

#include "engine/core/Log.h"

namespace {

TEST(OnceNoticeTest, AFailingHandlerIsLoggedAndTheOthersStillRun) {
  OnceNotice notice;
  std::vector<int> ran;
  notice.Add([&] { ran.push_back(1); });
  notice.Add([] { throw std::runtime_error("boom"); });
  notice.Add([] { throw 7; });
  notice.Add([&] { ran.push_back(4); });
  engine::LogCapture log;
  std::thread([&] { notice.Raise(); }).join();
  EXPECT_EQ(ran, (std::vector<int>{1, 4}));
  EXPECT_TRUE(log.contains(engine::LogLevel::Error, "OnceNotice: a handler failed: boom"));
  EXPECT_EQ(log.count("OnceNotice: a handler failed"), 2);

  // A late handler runs inside Add, isolated the same way.
  EXPECT_EQ(notice.Add([] { throw std::runtime_error("late"); }), 0);
  EXPECT_TRUE(log.contains("a handler failed: late"));
}

}  // namespace
