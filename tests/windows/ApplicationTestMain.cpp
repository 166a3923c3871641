// SPDX-License-Identifier: MIT
#include "tests/windows/ApplicationTestMain.h"

#include <gtest/gtest.h>

namespace tonvex {

Application* app = nullptr;

}  // namespace tonvex

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    // ctest's discovery runs us without the test environment: list without an application.
    if (GTEST_FLAG_GET(list_tests)) {
        return RUN_ALL_TESTS();
    }
    tonvex::Application application(argc, argv);
    tonvex::app = &application;
    return RUN_ALL_TESTS();
}
