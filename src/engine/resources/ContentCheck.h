/// The bake's check of content: every `.yaml` below a folder of the resources read the way the
/// game reads it (template, scene or content file, by its ending) with nothing placed. A file
/// fails on broken YAML, an unknown component, field or enum name, a wrong type, a missing
/// resource, a reference path that finds nothing, or an include cycle.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace engine {

class ContentCheck {
public:
    /// The problems found below `folder` (a resource path; empty for the whole root), each
    /// "file:line: reason", in file order; empty when all is well. Works with or without a world.
    static std::vector<std::string> run(std::string_view folder = {});
};

} // namespace engine
