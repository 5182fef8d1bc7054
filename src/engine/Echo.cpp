#include "engine/Echo.h"

namespace brevik {

namespace {

// Length of the well-formed UTF-8 sequence at the start of `s`, or 0 when there is none.
std::size_t utf8Sequence(std::string_view s) {
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(s[i]); };
    const unsigned char lead = byte(0);
    std::size_t length = 0;
    // The second-byte range is narrowed below for E0, ED, F0 and F4 to refuse overlong forms,
    // surrogates and code points above U+10FFFF.
    unsigned char low = 0x80, high = 0xBF;  // bounds of the second byte
    if (lead < 0x80) return 1;
    if (lead >= 0xC2 && lead <= 0xDF) length = 2;
    else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        if (lead == 0xE0) low = 0xA0;
        if (lead == 0xED) high = 0x9F;  // no surrogates
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        if (lead == 0xF0) low = 0x90;
        if (lead == 0xF4) high = 0x8F;
    } else {
        return 0;
    }
    // A sequence cut off by the end of the input counts as none, so each of its bytes is escaped
    // on its own.
    if (s.size() < length) return 0;
    if (byte(1) < low || byte(1) > high) return 0;
    for (std::size_t i = 2; i < length; ++i)
        if (byte(i) < 0x80 || byte(i) > 0xBF) return 0;
    return length;
}

void hexByte(std::string& out, unsigned char b) {
    static const char digits[] = "0123456789abcdef";
    out += "\\x";
    out += digits[b >> 4];
    out += digits[b & 0xF];
}

}  // namespace

std::string echoed(std::string_view input, std::size_t maxCharacters) {
    std::string out;
    std::size_t characters = 0;
    std::size_t i = 0;
    while (i < input.size()) {
        // This is checked before a character is read, so "..." appears only when input remains: 80
        // characters give no dots, 81 give 80 plus "...".
        if (characters == maxCharacters) {
            out += "...";
            break;
        }
        const unsigned char c = static_cast<unsigned char>(input[i]);
        const std::size_t length = utf8Sequence(input.substr(i));
        // Invalid bytes are tested first, so the control checks below only ever see bytes that
        // begin a valid sequence.
        if (length == 0) {
            hexByte(out, c);
            ++i;
        } else if (c == '\r') {
            out += "\\r", ++i;
        } else if (c == '\n') {
            out += "\\n", ++i;
        } else if (c == '\t') {
            out += "\\t", ++i;
        } else if (c == '\\') {
            out += "\\\\", ++i;
        } else if (c < 0x20 || c == 0x7F) {
            hexByte(out, c);
            ++i;
        } else if (length == 2 && c == 0xC2 && static_cast<unsigned char>(input[i + 1]) < 0xA0) {
            // A control character of the C1 range: shown by its code point.
            static const char digits[] = "0123456789abcdef";
            const unsigned char code = static_cast<unsigned char>(input[i + 1]);
            out += "\\u00";
            out += digits[code >> 4];
            out += digits[code & 0xF];
            i += 2;
        } else {
            out.append(input.substr(i, length));
            i += length;
        }
        // Each escape or copied sequence counts as one character, however many bytes it writes.
        ++characters;
    }
    return out;
}

}  // namespace brevik
