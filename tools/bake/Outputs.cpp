/*
 * stage hands out a temporary path and notes it at the same index as its final name, and commit
 * renames pair by pair. Unless commit ran to its end, the destructor deletes the staged files.
 */
#include "Outputs.h"

#include <algorithm>
#include <stdexcept>

namespace bake {

Outputs::~Outputs() {
    if (m_committed) return;
    // The error_code overload keeps remove from throwing out of a destructor.
    std::error_code ignored;
    for (const auto& staged : m_staged)
        std::filesystem::remove(staged, ignored);
}

std::filesystem::path Outputs::stage(const std::string& relative) {
    if (std::find(m_files.begin(), m_files.end(), relative) != m_files.end())
        throw std::logic_error("output " + relative + " staged twice");
    const std::filesystem::path final = m_root / relative;
    std::filesystem::create_directories(final.parent_path());
    // "Font/Title.png" is staged as "Font/.baking.Title.png", in the same folder so that the
    // rename stays within one file system.
    auto staged = final.parent_path() / (std::string(StagingPrefix) + final.filename().string());
    m_files.push_back(relative);
    m_staged.push_back(staged);
    return staged;
}

void Outputs::commit() {
    for (size_t i = 0; i < m_files.size(); ++i) {
        if (!std::filesystem::exists(m_staged[i]))
            throw std::runtime_error("the baker did not write " + m_files[i]);
        std::filesystem::rename(m_staged[i], m_root / m_files[i]);
    }
    m_committed = true;
}

} // namespace bake
