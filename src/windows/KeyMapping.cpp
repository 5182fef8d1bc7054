/*
 * Maps Qt key events to console key presses. A paste comes first, as a key-down followed by the
 * clipboard's lines. The editing and arrow keys come next, each carrying the shift state. Then
 * comes printable text, unless Ctrl or Meta is held without AltGr. Bare key codes come last.
 * pastePresses() splits the clipboard at CR, LF or CRLF into pasted segments and Return presses.
 */
#include "windows/KeyMapping.h"

#include <QKeyEvent>
#include <QKeySequence>

namespace brevik::windows {

namespace {

// Shift state: 1 Shift, 2 Ctrl, 4 Alt.
int shiftState(Qt::KeyboardModifiers mods) {
    // For example, Ctrl+Shift gives 1 | 2 = 3.
    int s = 0;
    if (mods & Qt::ShiftModifier) s |= 1;
    if (mods & Qt::ControlModifier) s |= 2;
    if (mods & Qt::AltModifier) s |= 4;
    return s;
}

// Key codes of keys that type nothing but still raise the key-down event.
int keyCode(int key) {
    // Letters give upper-case codes whatever the shift state, and F1 to F12 give 112 to 123.
    if (key >= Qt::Key_A && key <= Qt::Key_Z) return 'A' + (key - Qt::Key_A);
    if (key >= Qt::Key_0 && key <= Qt::Key_9) return '0' + (key - Qt::Key_0);
    if (key >= Qt::Key_F1 && key <= Qt::Key_F12) return 112 + (key - Qt::Key_F1);
    switch (key) {
    case Qt::Key_Shift: return 16;
    case Qt::Key_Control: return 17;
    case Qt::Key_Alt: return 18;
    case Qt::Key_Escape: return 27;
    case Qt::Key_PageUp: return 33;
    case Qt::Key_PageDown: return 34;
    case Qt::Key_Insert: return 45;
    // Zero means no key-down; keyPressesFor() treats it as nothing.
    default: return 0;
    }
}

bool printable(const QString& text) {
    if (text.isEmpty()) return false;
    for (const char32_t c : text.toUcs4()) {
        // One C0 or C1 control character or DEL rejects the whole text; for example, "\t" types
        // nothing.
        if (c < 0x20 || (c >= 0x7F && c < 0xA0)) return false;
    }
    return true;
}

KeyPress withShift(KeyPress k, int shift) {
    k.shift = shift;
    return k;
}

}  // namespace

std::vector<KeyPress> pastePresses(const QString& clipboard) {
    std::vector<KeyPress> presses;
    qsizetype start = 0;
    // i runs up to size() inclusive so that the last segment, with no break after it, is still
    // flushed.
    for (qsizetype i = 0; i <= clipboard.size(); ++i) {
        const bool end = i == clipboard.size();
        const QChar c = end ? QChar() : clipboard.at(i);
        if (!end && c != QLatin1Char('\r') && c != QLatin1Char('\n')) continue;
        // Empty segments between breaks add no paste, so "a\n\nb" gives paste "a", Return, Return,
        // paste "b".
        if (i > start) presses.push_back(KeyPress::paste(clipboard.mid(start, i - start).toStdString()));
        if (end) break;
        presses.push_back(KeyPress::returnKey());
        // CRLF counts as one break: "a\r\nb" gives paste "a", Return, paste "b", not two Returns.
        if (c == QLatin1Char('\r') && i + 1 < clipboard.size() && clipboard.at(i + 1) == QLatin1Char('\n')) ++i;
        start = i + 1;
    }
    return presses;
}

std::vector<KeyPress> typedText(const QString& text) {
    std::vector<KeyPress> presses;
    if (!printable(text)) return presses;
    const std::string utf8 = text.toStdString();
    forEachCharacter(utf8, [&](std::string_view ch) { presses.push_back(KeyPress::character(ch)); });
    return presses;
}

std::vector<KeyPress> keyPressesFor(const QKeyEvent& event, const std::function<QString()>& clipboard) {
    // The keypad flag is dropped, so keypad keys give the same shift state as the main keys.
    const Qt::KeyboardModifiers mods = event.modifiers() & ~Qt::KeypadModifier;
    const int shift = shiftState(mods);
    const int key = event.key();

    // The paste test comes first, so Ctrl+V is not thrown away by the Ctrl check below.
    if (event.matches(QKeySequence::Paste)) {
        // The key-down of Ctrl+V or Shift+Insert, then the clipboard's lines.
        std::vector<KeyPress> presses{{key == Qt::Key_Insert ? 45 : 'V', shift, KeyPress::Effect::Nothing, {}}};
        // With no clipboard function, only the key-down is sent.
        const std::vector<KeyPress> pasted = pastePresses(clipboard ? clipboard() : QString());
        presses.insert(presses.end(), pasted.begin(), pasted.end());
        return presses;
    }

    switch (key) {
    case Qt::Key_Return:
    case Qt::Key_Enter: return {withShift(KeyPress::returnKey(), shift)};
    case Qt::Key_Up: return {withShift(KeyPress::up(), shift)};
    case Qt::Key_Down: return {withShift(KeyPress::down(), shift)};
    case Qt::Key_Left: return {withShift(KeyPress::left(), shift)};
    case Qt::Key_Right: return {withShift(KeyPress::right(), shift)};
    case Qt::Key_Home: return {withShift(KeyPress::home(), shift)};
    case Qt::Key_End: return {withShift(KeyPress::end(), shift)};
    case Qt::Key_Backspace: return {withShift(KeyPress::backspace(), shift)};
    case Qt::Key_Delete: return {withShift(KeyPress::deleteKey(), shift)};
    default: break;
    }

    // Ctrl with a letter types nothing (Ctrl+Z among them). AltGr arrives as Ctrl+Alt on some
    // platforms: what it types is typed.
    const bool altGr = (mods & Qt::ControlModifier) && (mods & Qt::AltModifier);
    // Meta counts as Ctrl here; a Ctrl+Alt press is read as AltGr and may type.
    const bool control = (mods & (Qt::ControlModifier | Qt::MetaModifier)) && !altGr;
    if (!control) {
        auto typed = typedText(event.text());
        // Empty typed text falls through to the key codes, so Ctrl+Z gives code 'Z' with shift 2.
        if (!typed.empty()) return typed;
    }
    // For example, F5 gives code 116, with Effect::Nothing.
    if (const int code = keyCode(key)) return {{code, shift, KeyPress::Effect::Nothing, {}}};
    return {};
}

}  // namespace brevik::windows
