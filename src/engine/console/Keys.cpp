/*
 * Turns one typed character into the key-down code and shift state a keyboard would send for it,
 * keeping the character itself as the text inserted at the caret.
 */
#include "engine/console/Keys.h"

namespace brevik {

KeyPress KeyPress::character(std::string_view utf8) {
    KeyPress k{kKeyOtherCharacter, 0, Effect::Insert, std::string(utf8)};
    // A multi-byte character keeps kKeyOtherCharacter.
    if (utf8.size() != 1) return k;
    const char c = utf8[0];
    if (c >= 'a' && c <= 'z') {
        // A lowercase letter sends its capital's code unshifted: 'q' gives 'Q'.
        k.code = c - 'a' + 'A';
    } else if (c >= 'A' && c <= 'Z') {
        k.code = c;
        k.shift = 1;
    } else if (c >= '0' && c <= '9') {
        k.code = c;
    } else if (c == ' ') {
        k.code = kKeySpace;
    } else {
        // Punctuation: the key codes of a US keyboard, shifted where the character needs it.
        static constexpr std::string_view plain = ";=,-./`[\\]'";
        static constexpr int plainCodes[] = {186, 187, 188, 189, 190, 191, 192, 219, 220, 221, 222};
        static constexpr std::string_view shifted = ":+<_>?~{|}\"";
        static constexpr std::string_view shiftedDigits = ")!@#$%^&*(";
        if (auto p = plain.find(c); p != std::string_view::npos) {
            k.code = plainCodes[p];
        } else if (auto s = shifted.find(c); s != std::string_view::npos) {
            // A shifted character sits at the same index as its plain one (':' where ';' is), so
            // it sends that code with shift.
            k.code = plainCodes[s];
            k.shift = 1;
        } else if (auto d = shiftedDigits.find(c); d != std::string_view::npos) {
            // ')' at index 0 sends '0' with shift and '(' at index 9 sends '9'; a character in no
            // list keeps kKeyOtherCharacter.
            k.code = '0' + static_cast<int>(d);
            k.shift = 1;
        }
    }
    return k;
}

}  // namespace brevik
