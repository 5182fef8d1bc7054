#pragma once
// Turns a Qt key event into the key presses the engine's console understands: the key-down
// (a key code and shift state as the lab's toolkit numbered them), then what the key does to
// the command line.
#include <functional>
#include <vector>

#include <QString>
#include <Qt>

#include "engine/console/Keys.h"

class QKeyEvent;

namespace brevik::windows {

// The key presses of pasted text: each whole line arrives in the command line as pasted text
// and is entered with the Return key, in order, as if the student had typed it; a last line
// without a line break (carriage return, line feed or both) stays in the command line.
std::vector<KeyPress> pastePresses(const QString& clipboard);

// The key presses of one Qt key event; `clipboard` is read only for a paste. Empty when the
// key means nothing to the console (the event then goes on to the parent).
std::vector<KeyPress> keyPressesFor(const QKeyEvent& event, const std::function<QString()>& clipboard);

// The characters of committed input-method text, one key press each.
std::vector<KeyPress> typedText(const QString& text);

}  // namespace brevik::windows
