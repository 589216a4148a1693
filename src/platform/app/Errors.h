#pragma once

#include <stdexcept>
#include <string>
#include <string_view>
#include <typeinfo>

namespace nextstop {

/// Data that is not what its reader expects.
class DataError : public std::runtime_error {
public:
    using runtime_error::runtime_error;
};

/// Runs `read`, and puts `place` in front of any error it throws, so that nested readers spell out where a fault lies.
template <class Read>
decltype(auto) ReadingAt(std::string_view place, Read&& read) {
    try {
        return read();
    } catch (const std::runtime_error& error) {
        throw DataError(std::string(place) + ": " + error.what());
    }
}

/// The name by which data refers to a C++ type.
std::string TypeName(const std::type_info& type);

}  // namespace nextstop
