#pragma once

#include <stdexcept>

// A service answer that does not have the shape its record expects. Deliberately not an
// ApiException: screens show it as an unexpected failure.
class RecordError : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};
