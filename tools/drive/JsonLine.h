/// One JSON object a line: the drive tool's output. Keys keep the order they were added in.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace drive {

class JsonLine {
public:
    JsonLine& add(std::string_view key, std::string_view text);
    JsonLine& add(std::string_view key, const char* text) { return add(key, std::string_view(text)); }
    JsonLine& add(std::string_view key, double number);
    JsonLine& add(std::string_view key, int64_t number);
    JsonLine& add(std::string_view key, int number) { return add(key, static_cast<int64_t>(number)); }
    JsonLine& add(std::string_view key, bool flag);
    JsonLine& add(std::string_view key, const std::vector<std::string>& texts);
    JsonLine& add(std::string_view key, const std::vector<JsonLine>& objects);
    JsonLine& addNull(std::string_view key);
    /// The finished object, without a line break.
    std::string str() const { return "{" + m_body + "}"; }

private:
    void key(std::string_view key);
    std::string m_body;
};

/// `text` as a JSON string literal, quotes included.
std::string quoted(std::string_view text);

} // namespace drive
