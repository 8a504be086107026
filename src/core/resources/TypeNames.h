/// Readable names of C++ classes, for log texts and for objects named after a class.
#pragma once

#include <string>
#include <typeinfo>

/// The class's full name with its namespaces: "engine::Texture".
std::string fullTypeName(const std::type_info& type);
/// The bare name of a class, without its namespace: "Jukebox".
std::string bareTypeName(const std::type_info& type);
