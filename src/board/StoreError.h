// A database that failed under the board: the request fails with 500 and nothing is claimed.
#pragma once

#include <stdexcept>

class StoreError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};
