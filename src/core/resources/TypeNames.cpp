/*
 * Turns the mangled name in a type_info into readable text with the C++ ABI's demangler, falling
 * back to the raw name when that fails; the bare name is cut from that result.
 */
#include "core/resources/TypeNames.h"

#include <cstdlib>
#include <cxxabi.h>

std::string fullTypeName(const std::type_info& type) {
    int status = 0;
    char* readable = abi::__cxa_demangle(type.name(), nullptr, nullptr, &status);
    std::string name = status == 0 && readable ? readable : type.name();
    // The demangler allocates with malloc, hence free, and only after the text has been copied; on
    // failure this is free(nullptr), which does nothing.
    std::free(readable);
    return name;
}

std::string bareTypeName(const std::type_info& type) {
    const std::string name = fullTypeName(type);
    const size_t colons = name.rfind("::");
    return colons == std::string::npos ? name : name.substr(colons + 2);
}
