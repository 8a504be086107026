/// One level of an object in JSON (or YAML flow style), read member by member: what the remote
/// settings and other small answers from outside are.
#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

/// The members of `{"a": 1, "b": "x"}` with each value as its text ("1", "x"); a member whose
/// value is an object or a list is left out. None unless the text is such an object, whole.
std::optional<std::map<std::string, std::string, std::less<>>> readFlatObject(std::string_view text);

} // namespace engine
