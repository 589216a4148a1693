/*
 * Turns a C++ type into its name in data: nextstop::AudioService::Channel becomes
 * AudioService.Channel.
 */
#include "platform/app/Errors.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <regex>

namespace nextstop {

std::string TypeName(const std::type_info& type) {
    // The demangled text comes from malloc, hence std::free. It is null on failure, and the raw
    // name is used instead.
    const std::unique_ptr<char, void (*)(void*)> readable(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                          std::free);
    static const std::regex outer(R"(nextstop::|\(anonymous namespace\)::)");
    static const std::regex scope("::");
    const std::string name = std::regex_replace(readable ? readable.get() : type.name(), outer, "");
    return std::regex_replace(name, scope, ".");
}

}  // namespace nextstop
