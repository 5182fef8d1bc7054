#include "windows/CommandLineEdit.h"

#include <algorithm>
#include <limits>

#include <QClipboard>
#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMouseEvent>

#include "windows/KeyMapping.h"
#include "engine/Simulator.h"
#include "windows/WindowHost.h"
#include "engine/console/Console.h"

namespace brevik::windows {

int utf16Position(const QString& text, int characters) {
    int pos = 0;
    for (int n = 0; n < characters && pos < text.size(); ++n)
        pos += (text.at(pos).isHighSurrogate() && pos + 1 < text.size() && text.at(pos + 1).isLowSurrogate()) ? 2 : 1;
    return pos;
}

CommandLineEdit::CommandLineEdit(WindowHost& host, QWidget* parent) : QLineEdit(parent), host_(host) {
    setFrame(false);
    setMaxLength(std::numeric_limits<int>::max());
    setContextMenuPolicy(Qt::NoContextMenu);  // its Cut, Paste and Undo would edit the text here
    setAcceptDrops(false);
    setDragEnabled(false);
    setAttribute(Qt::WA_InputMethodEnabled);
}

void CommandLineEdit::showTextBox(const TextBox& box) {
    const QString full = QString::fromStdString(box.text());
    const int caret = utf16Position(full, box.caret());
    int from = 0;
    if (full.size() > kShownUnits) {
        // Keep the stretch where it is while the caret stays well inside it.
        constexpr int margin = kShownUnits / 4;
        from = shownFrom_;
        if (caret < from + margin || caret > from + kShownUnits - margin) from = caret - kShownUnits / 2;
        from = std::clamp(from, 0, static_cast<int>(full.size()) - kShownUnits);
        if (from > 0 && full.at(from).isLowSurrogate()) --from;
    }
    shownFrom_ = from;
    const QString shown = full.size() > kShownUnits ? full.mid(from, kShownUnits) : full;
    if (shown != text()) showEdit(shown);
    if (cursorPosition() != caret - from) setCursorPosition(caret - from);
}

// A keystroke that inserts or deletes characters is made as that edit, which assistive
// technology is told as such; any other change replaces the whole text.
void CommandLineEdit::showEdit(const QString& shown) {
    const QString old = text();
    const qsizetype common = std::min(old.size(), shown.size());
    qsizetype head = 0;
    while (head < common && old.at(head) == shown.at(head)) ++head;
    qsizetype tail = 0;
    while (tail < common - head && old.at(old.size() - 1 - tail) == shown.at(shown.size() - 1 - tail)) ++tail;
    // Keep surrogate pairs whole.
    while (head > 0 && old.at(head - 1).isHighSurrogate()) --head;
    while (tail > 0 && old.at(old.size() - tail).isLowSurrogate()) --tail;
    const bool inserted = head + tail == old.size();
    const bool deleted = head + tail == shown.size();
    if (inserted && !deleted) {
        setCursorPosition(static_cast<int>(head));
        insert(shown.mid(head, shown.size() - head - tail));
    } else if (deleted && !inserted) {
        setSelection(static_cast<int>(head), static_cast<int>(old.size() - head - tail));
        del();
    }
    if (text() != shown) setText(shown);  // a change of another kind, or an edit refused
}

void CommandLineEdit::deliver(std::vector<KeyPress> presses) {
    std::size_t from = 0;
    while (from < presses.size()) {
        std::size_t to = from;
        while (to < presses.size() && presses[to].code != kKeyReturn) ++to;
        if (to < presses.size()) ++to;  // the Return that enters the line
        bool taken = true;
        host_.act([&] {
            for (std::size_t k = from; k < to; ++k) {
                const bool entering = presses[k].code == kKeyReturn;
                const Console& console = host_.sim().switchHasKeyboard() ? static_cast<const Console&>(host_.sim().switchConsole)
                                                                         : static_cast<const Console&>(host_.sim().router);
                const std::string before = entering ? console.commandLine.text() : std::string();
                const long long steps = console.outputSteps;
                if (presses[k].effect == KeyPress::Effect::Insert) host_.noteWork();  // typed, pasted or entered
                host_.sim().press(presses[k]);
                if (entering) taken = console.lineTaken(before, steps);
            }
        });
        from = to;
        // A line offered again or rejected: the rest of a paste would be glued onto it.
        if (!taken) return;
        if (from < presses.size() && host_.pausing()) {
            presses.erase(presses.begin(), presses.begin() + static_cast<std::ptrdiff_t>(from));
            host_.continueAfterPause(this, [this, rest = std::move(presses)]() mutable { deliver(std::move(rest)); });
            return;
        }
    }
}

void CommandLineEdit::pasteText(const QString& text) { deliver(pastePresses(text)); }

void CommandLineEdit::keyPressEvent(QKeyEvent* event) {
    auto presses = keyPressesFor(*event, [this] { return host_.clipboardText(); });
    if (presses.empty()) {
        event->ignore();
        return;
    }
    event->accept();
    deliver(std::move(presses));
}

void CommandLineEdit::inputMethodEvent(QInputMethodEvent* event) {
    // Composed text arrives here; the composition itself is not shown.
    event->accept();
    deliver(typedText(event->commitString()));
}

void CommandLineEdit::mousePressEvent(QMouseEvent* event) {
    event->accept();
    setFocus(Qt::MouseFocusReason);
    host_.act([this] { host_.sim().focusCommandLine(); });
}

// No selecting by mouse, no middle-button paste: the text is the engine's.
void CommandLineEdit::mouseMoveEvent(QMouseEvent* event) { event->accept(); }
void CommandLineEdit::mouseReleaseEvent(QMouseEvent* event) { event->accept(); }
void CommandLineEdit::mouseDoubleClickEvent(QMouseEvent* event) { event->accept(); }

void CommandLineEdit::focusInEvent(QFocusEvent* event) {
    QLineEdit::focusInEvent(event);
    deselect();  // a line edit selects all when tabbed into
    const auto reason = event->reason();
    if (reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason || reason == Qt::ShortcutFocusReason)
        host_.act([this] { host_.sim().focusCommandLine(); });
}

}  // namespace brevik::windows
