#pragma once
#include "platform/PlatformError.h"

#include <gtest/gtest.h>

#include <string>

namespace velmora::testing {

// The platform's text for a cell that is no number.
inline std::string NotANumber(const std::string& cell) {
    return "'" + cell + "' is not a valid floating point value";
}

// The platform's text for a cell that is no whole number.
inline std::string NotAnInteger(const std::string& cell) {
    return "'" + cell + "' is not a valid integer value";
}

// The text of the PlatformError that `run` ends with; a run that ends without one fails the test.
template <class Run> std::string ErrorOf(Run&& run) {
    try {
        run();
    } catch (const PlatformError& error) {
        return error.what();
    }
    ADD_FAILURE() << "no error";
    return {};
}

// What `run` ends with: the text of its PlatformError, or "no error", for checks that expect either.
template <class Run> std::string OutcomeOf(Run&& run) {
    try {
        run();
    } catch (const PlatformError& error) {
        return error.what();
    }
    return "no error";
}

} // namespace velmora::testing
