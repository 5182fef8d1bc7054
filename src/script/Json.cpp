/*
 * Produces one-line JSON text. jsonString turns any bytes into a quoted literal, and validSequence
 * checks each multi-byte UTF-8 run for it. JsonWriter appends every token to one string.
 * needComma_ is set after each complete value, array or object, and separator() uses it up before
 * the next token, so a comma goes only between siblings. key() calls separator() but does not set
 * needComma_, so the value after a key follows its colon directly: beginObject, key "a", value 1,
 * key "b" gives {"a":1,"b":.
 */
#include "script/Json.h"

#include <cstdio>

namespace brevik {

namespace {
// Length of the valid UTF-8 sequence starting at s[i], or 0 when it is not valid.
std::size_t validSequence(std::string_view s, std::size_t i) {
    const auto b0 = static_cast<unsigned char>(s[i]);
    std::size_t n;
    unsigned min;
    if (b0 < 0x80) return 1;
    // Leading bytes 0xC0, 0xC1 and 0xF5 and above fall to the final else and are rejected, because
    // they could only start overlong or out-of-range sequences.
    if (b0 >= 0xC2 && b0 <= 0xDF) n = 2, min = 0x80;
    else if (b0 >= 0xE0 && b0 <= 0xEF) n = 3, min = 0x800;
    else if (b0 >= 0xF0 && b0 <= 0xF4) n = 4, min = 0x10000;
    else return 0;
    if (i + n > s.size()) return 0;
    // Keeps the payload bits of the lead byte: 0x1F for n=2, 0x0F for n=3, 0x07 for n=4. For C3 A9
    // this gives cp = 0x03, then (0x03 << 6) | 0x29 = 0xE9, which is accepted as 2 bytes.
    unsigned cp = b0 & (0xFF >> (n + 1));
    for (std::size_t k = 1; k < n; ++k) {
        const auto b = static_cast<unsigned char>(s[i + k]);
        if ((b & 0xC0) != 0x80) return 0;
        cp = (cp << 6) | (b & 0x3F);
    }
    // `min` rejects overlong forms (E0 80 80 decodes to 0, below 0x800), and the other two tests
    // reject code points above U+10FFFF and UTF-16 surrogates.
    if (cp < min || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return 0;
    return n;
}
}  // namespace

std::string jsonString(std::string_view s) {
    std::string out;
    out.reserve(s.size() + 2);
    out += '"';
    for (std::size_t i = 0; i < s.size();) {
        const auto c = static_cast<unsigned char>(s[i]);
        if (c == '"') out += "\\\"";
        else if (c == '\\') out += "\\\\";
        else if (c == '\n') out += "\\n";
        else if (c == '\r') out += "\\r";
        else if (c == '\t') out += "\\t";
        else if (c < 0x20 || c == 0x7F) {
            char buf[8];
            std::snprintf(buf, sizeof buf, "\\u%04x", c);
            out += buf;
        } else if (c < 0x80) {
            out += static_cast<char>(c);
        } else {
            const std::size_t n = validSequence(s, i);
            if (n == 0) {
                out += "\\ufffd";
                // Only the first byte is replaced and scanning resumes at the next one, so a
                // broken run of several bytes may give several U+FFFD.
                ++i;
                continue;
            }
            // C1 controls (U+0080 to U+009F, a terminal's CSI among them) are escaped like C0.
            if (n == 2 && c == 0xC2 && static_cast<unsigned char>(s[i + 1]) < 0xA0) {
                char buf[8];
                std::snprintf(buf, sizeof buf, "\\u%04x", static_cast<unsigned char>(s[i + 1]));
                out += buf;
            } else {
                out.append(s.substr(i, n));
            }
            i += n;
            continue;
        }
        ++i;
    }
    out += '"';
    return out;
}

void JsonWriter::separator() {
    if (needComma_) out_ += ',';
    needComma_ = false;
}

JsonWriter& JsonWriter::beginObject() {
    separator();
    out_ += '{';
    return *this;
}

JsonWriter& JsonWriter::endObject() {
    out_ += '}';
    needComma_ = true;
    return *this;
}

JsonWriter& JsonWriter::beginArray() {
    separator();
    out_ += '[';
    return *this;
}

JsonWriter& JsonWriter::endArray() {
    out_ += ']';
    needComma_ = true;
    return *this;
}

JsonWriter& JsonWriter::key(std::string_view k) {
    separator();
    out_ += jsonString(k);
    out_ += ':';
    return *this;
}

JsonWriter& JsonWriter::value(std::string_view s) {
    separator();
    out_ += jsonString(s);
    needComma_ = true;
    return *this;
}

JsonWriter& JsonWriter::value(int n) { return value(static_cast<std::int64_t>(n)); }

JsonWriter& JsonWriter::value(std::int64_t n) {
    separator();
    out_ += std::to_string(n);
    needComma_ = true;
    return *this;
}

JsonWriter& JsonWriter::value(bool b) {
    separator();
    out_ += b ? "true" : "false";
    needComma_ = true;
    return *this;
}

}  // namespace brevik
