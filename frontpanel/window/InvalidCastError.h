// SPDX-License-Identifier: MIT
// A handler called by an object of the wrong kind: raised like the numbers'
// errors and left to the application object, which shows its message.
#pragma once

#include <stdexcept>

class InvalidCastError : public std::runtime_error {
public:
    InvalidCastError() : std::runtime_error("Invalid class typecast") {}
};
