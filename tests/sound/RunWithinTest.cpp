// SPDX-License-Identifier: MIT
#include "sound/RunWithin.h"

#include <gtest/gtest.h>

#include <future>
#include <memory>

namespace tonvex {
namespace {

TEST(RunWithin, ReturnsWhenTheWorkNeverFinishes) {
    // Stands in for a close call that blocks forever: the caller must get control back.
    auto release = std::make_shared<std::promise<void>>();
    auto finished = std::make_shared<std::promise<void>>();
    std::shared_future<void> released = release->get_future().share();
    std::future<void> workDone = finished->get_future();
    EXPECT_FALSE(RunWithin(
        [released, finished] {
            released.wait();
            finished->set_value();
        },
        std::chrono::milliseconds(50)));
    // The abandoned work still owns what it needs and ends cleanly once unblocked.
    release->set_value();
    EXPECT_EQ(workDone.wait_for(std::chrono::seconds(30)), std::future_status::ready);
}

TEST(RunWithin, WaitsForWorkThatFinishes) {
    bool ran = false;
    EXPECT_TRUE(RunWithin([&ran] { ran = true; }, std::chrono::seconds(30)));
    EXPECT_TRUE(ran);
}

}  // namespace
}  // namespace tonvex
