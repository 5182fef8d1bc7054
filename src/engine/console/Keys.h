#pragma once
// A key press as the toolkit delivers it: first the key-down event (key code and shift
// state), then what the key does to the text box that has the keyboard.
#include <string>
#include <string_view>

namespace brevik {

inline constexpr int kKeyReturn = 13;
inline constexpr int kKeySpace = 32;
inline constexpr int kKeyUp = 38;
inline constexpr int kKeyDown = 40;
inline constexpr int kKeyZ = 90;
inline constexpr int kShiftCtrl = 2;
// The key code of a typed character that has no key code of its own (letters beyond ASCII,
// characters from an input method): its key-down event still runs, and no handler acts on it.
inline constexpr int kKeyOtherCharacter = 231;

struct KeyPress {
    enum class Effect { Insert, Left, Right, Home, End, Backspace, Delete, Nothing };
    int code = 0;
    int shift = 0;
    Effect effect = Effect::Nothing;
    std::string text;  // inserted at the caret when the effect is Insert

    // One typed character (a whole UTF-8 sequence): letters send their capital's key code,
    // digits their own, a blank the space key; other characters kKeyOtherCharacter. A typed
    // character always has a key code, so its key-down event runs; only pasted text has none.
    static KeyPress character(std::string_view utf8);
    static KeyPress returnKey() { return {kKeyReturn, 0, Effect::Insert, "\r\n"}; }
    static KeyPress ctrlZ() { return {kKeyZ, kShiftCtrl, Effect::Nothing, {}}; }
    static KeyPress up() { return {kKeyUp, 0, Effect::Nothing, {}}; }
    static KeyPress down() { return {kKeyDown, 0, Effect::Nothing, {}}; }
    static KeyPress left() { return {37, 0, Effect::Left, {}}; }
    static KeyPress right() { return {39, 0, Effect::Right, {}}; }
    static KeyPress home() { return {36, 0, Effect::Home, {}}; }
    static KeyPress end() { return {35, 0, Effect::End, {}}; }
    static KeyPress backspace() { return {8, 0, Effect::Backspace, {}}; }
    static KeyPress deleteKey() { return {46, 0, Effect::Delete, {}}; }
    static KeyPress space() { return character(" "); }
    // Text pasted into the box: no key-down, the text arrives at the caret.
    static KeyPress paste(std::string utf8) { return {0, 0, Effect::Insert, std::move(utf8)}; }
};

// Splits UTF-8 text into its characters (a broken byte sequence counts as one character per byte).
template <class Fn>
void forEachCharacter(std::string_view text, Fn fn) {
    std::size_t i = 0;
    while (i < text.size()) {
        std::size_t n = 1;
        const auto lead = static_cast<unsigned char>(text[i]);
        if (lead >= 0xF0) n = 4;
        else if (lead >= 0xE0) n = 3;
        else if (lead >= 0xC0) n = 2;
        std::size_t k = 1;
        while (k < n && i + k < text.size() && (static_cast<unsigned char>(text[i + k]) & 0xC0) == 0x80) ++k;
        fn(text.substr(i, k));
        i += k;
    }
}

}  // namespace brevik
