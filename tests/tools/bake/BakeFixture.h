/// A scratch project for bake tests: an assets folder to write sources into and a resources
/// folder to bake them to, both in a fresh temporary folder that is also the working folder, so
/// messages name files as "assets/...".
#pragma once

#include "Bake.h"

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>
#include <string>

class BakeFixture : public ::testing::Test {
protected:
    void SetUp() override {
        std::string pattern = (std::filesystem::temp_directory_path() / "kraakel-bake-test-XXXXXX").string();
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        m_root = pattern;
        std::filesystem::current_path(m_root);
        std::filesystem::create_directories("assets");
    }
    void TearDown() override {
        std::filesystem::current_path(std::filesystem::temp_directory_path());
        std::filesystem::remove_all(m_root);
    }

    /// Writes a source below assets/.
    void write(const std::string& relative, const std::string& text) {
        const std::filesystem::path file = "assets/" + relative;
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file, std::ios::binary) << text;
    }

    bake::BakeSummary runBake(std::vector<std::string> check = {}) {
        bake::BakeOptions options;
        options.assets = "assets";
        options.output = "resources";
        options.check = std::move(check);
        return bake::bake(options);
    }

    /// Runs a bake that must succeed.
    bake::BakeSummary bakeOk() {
        auto summary = runBake();
        for (const auto& error : summary.errors)
            ADD_FAILURE() << error;
        return summary;
    }

    static std::string read(const std::filesystem::path& file) {
        std::ifstream in(file, std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        return text.str();
    }

    /// Moves every file of the scratch project (sources and baked files alike) a minute into
    /// the past, so that whatever is written next is newer than any output.
    static void ageEverything() {
        const auto past = std::filesystem::file_time_type::clock::now() - std::chrono::minutes(1);
        for (const auto& entry : std::filesystem::recursive_directory_iterator("."))
            if (entry.is_regular_file()) std::filesystem::last_write_time(entry.path(), past);
    }

    static std::filesystem::file_time_type timeOf(const std::filesystem::path& file) {
        return std::filesystem::last_write_time(file);
    }

private:
    std::filesystem::path m_root;
};
