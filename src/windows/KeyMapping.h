#pragma once
// Turns a Qt key event into the key presses the engine's console understands: the key-down
// (a key code and shift state as the lab's toolkit numbered them), then what the key does to
// the command line.
#include <functional>
#include <vector>

#include <QString>
#include <Qt>

#include "console/Keys.h"

class QKeyEvent;

namespace brevik::windows {

// Normalises pasted text to the line breaks of the lab's toolkit: a lone line feed (or a lone
// carriage return) becomes carriage return and line feed.
std::string pastedText(const QString& clipboard);

// The key presses of one Qt key event; `clipboard` is read only for a paste. Empty when the
// key means nothing to the console (the event then goes on to the parent).
std::vector<KeyPress> keyPressesFor(const QKeyEvent& event, const std::function<QString()>& clipboard);

// The characters of committed input-method text, one key press each.
std::vector<KeyPress> typedText(const QString& text);

}  // namespace brevik::windows
