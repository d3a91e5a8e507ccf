/*
 * Runs the tests and fails the one in progress whenever an error is logged, even if its own checks
 * hold.
 */
#include <gtest/gtest.h>

#include "engine/base/log.h"

int main(int argc, char** argv) {
    using namespace brinehold;
    testing::InitGoogleTest(&argc, argv);
    const LogListener errors_fail_the_test([](LogLevel level, std::string_view message) {
        if (level == LogLevel::error) ADD_FAILURE() << "logged error: " << message;
    });
    return RUN_ALL_TESTS();
}
