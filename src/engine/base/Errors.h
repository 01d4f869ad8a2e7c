#pragma once

#include <stdexcept>

namespace Engine {

/// Something absent or destroyed was used as if it were there.
class NullReferenceError : public std::logic_error {
public:
    using std::logic_error::logic_error;
    NullReferenceError() : std::logic_error("A missing or destroyed object was used.") {}
};

/// A file or a text does not hold what it should. The message says where.
class DataError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

} // namespace Engine
