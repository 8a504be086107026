/*
 * Turns a YAML file into a node tree and sends its problems to the error log, where a parse that
 * fails is told by line and answers nothing.
 */
#include "engine/resources/ContentFile.h"

#include "engine/base/Log.h"

#include <fstream>

namespace engine {

std::optional<YAML::Node> ContentFile::parse() {
    std::ifstream in(m_file, std::ios::binary);
    if (!in) {
        problem(1, "cannot be read");
        return std::nullopt;
    }
    try {
        return YAML::Load(in);
    } catch (const YAML::Exception& failure) {
        problem(failure.mark.is_null() ? 1 : failure.mark.line + 1, failure.msg);
        return std::nullopt;
    }
}

void ContentFile::problem(int line, std::string_view reason) {
    // Set even for a repeat that is not logged again.
    m_failed = true;
    if (!m_told.emplace(line, std::string(reason)).second) return;
    log::error("{}:{}: {}", m_file, line, reason);
}

int ContentFile::lineOf(const YAML::Node& node) {
    // Nodes that were never in the text (a missing key's value) carry no mark.
    if (!node.IsDefined()) return 1;
    const YAML::Mark mark = node.Mark();
    return mark.is_null() || mark.line < 0 ? 1 : mark.line + 1;
}

} // namespace engine
