// SPDX-License-Identifier: MIT
// Errors that handlers raise and leave to the application object, which
// shows their message (UTF-8) and keeps the program running.
#pragma once

#include <stdexcept>
#include <string>

// A text that is not a number.
class ConversionError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A floating-point result that has no integer value.
class InvalidOperationError : public std::runtime_error {
public:
    InvalidOperationError() : std::runtime_error("Invalid floating point operation") {}
};
