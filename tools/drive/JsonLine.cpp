/*
 * Builds one JSON object as text. An add puts its value straight onto m_body after key() has
 * written the comma and the name, and str() wraps the result in braces. Only the text is kept, so
 * a name added twice appears twice.
 */
#include "JsonLine.h"

#include <cmath>
#include <cstdio>

namespace drive {

std::string quoted(std::string_view text) {
    std::string out = "\"";
    for (const char c : text) {
        switch (c) {
        case '"':
            out += "\\\"";
            break;
        case '\\':
            out += "\\\\";
            break;
        case '\n':
            out += "\\n";
            break;
        case '\r':
            out += "\\r";
            break;
        case '\t':
            out += "\\t";
            break;
        default:
            // The cast matters where char is signed: a UTF-8 byte such as 0xC3 would be negative
            // there and be escaped as a control character. Here it passes through unchanged.
            if (static_cast<unsigned char>(c) < 0x20) {
                char escaped[8];
                std::snprintf(escaped, sizeof escaped, "\\u%04x", c);
                out += escaped;
            } else {
                out += c;
            }
        }
    }
    return out + "\"";
}

void JsonLine::key(std::string_view name) {
    if (!m_body.empty()) m_body += ",";
    m_body += quoted(name) + ":";
}

JsonLine& JsonLine::add(std::string_view name, std::string_view text) {
    key(name);
    m_body += quoted(text);
    return *this;
}

JsonLine& JsonLine::add(std::string_view name, double number) {
    key(name);
    // JSON has no NaN or infinity; null keeps the line parseable.
    if (!std::isfinite(number)) {
        m_body += "null";
        return *this;
    }
    char text[32];
    // Six significant digits: 1.0 / 60 gives 0.0166667 and 1234567.0 gives 1.23457e+06. Counts
    // that need all their digits belong in the int64_t overload.
    std::snprintf(text, sizeof text, "%.6g", number);
    m_body += text;
    return *this;
}

JsonLine& JsonLine::add(std::string_view name, int64_t number) {
    key(name);
    m_body += std::to_string(number);
    return *this;
}

JsonLine& JsonLine::addNull(std::string_view name) {
    key(name);
    m_body += "null";
    return *this;
}

JsonLine& JsonLine::add(std::string_view name, bool flag) {
    key(name);
    m_body += flag ? "true" : "false";
    return *this;
}

JsonLine& JsonLine::add(std::string_view name, const std::vector<std::string>& texts) {
    key(name);
    m_body += "[";
    for (size_t i = 0; i < texts.size(); ++i)
        m_body += (i ? "," : "") + quoted(texts[i]);
    m_body += "]";
    return *this;
}

JsonLine& JsonLine::add(std::string_view name, const std::vector<JsonLine>& objects) {
    key(name);
    m_body += "[";
    for (size_t i = 0; i < objects.size(); ++i)
        m_body += (i ? "," : "") + objects[i].str();
    m_body += "]";
    return *this;
}

} // namespace drive
