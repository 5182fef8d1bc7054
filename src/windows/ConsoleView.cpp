/*
 * Builds the view of one console over its picture: a column of ScreenLine widgets, a
 * CommandLineEdit and, when the layout gives one, a scroll bar. draw copies the engine's screen
 * lines and command line into these widgets and mirrors the engine's scroll bar without emitting
 * scrolled. While assistive technology is active, draw also reports the change to the whole
 * terminal text, with caret offsets and how far output scrolled. Mouse events build a selection
 * through anchor_ and head_, stored in reading order in selFrom_ and selTo_, which copy and
 * offerSelection read. Keys for the command line pass through eventFilter first, and place must be
 * called again whenever the picture is resized.
 */
#include "windows/ConsoleView.h"

#include <algorithm>
#include <cmath>

#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QWheelEvent>

#include "windows/Accessible.h"
#include "windows/CommandLineEdit.h"
#include "windows/ScreenLine.h"
#include "windows/Twips.h"
#include "windows/WindowHost.h"
#include "engine/console/Console.h"

namespace brevik::windows {

ConsoleView::ConsoleView(WindowHost& host, const ConsoleLayout& layout, QWidget* parent)
    : QWidget(parent), host_(host), given_(layout) {
    installAccessibleFactory();
    setObjectName(QStringLiteral("console"));
    setAccessibleName(layout.name);
    setFont(consoleFont());  // before the lines and the command line, which take it from here
    setCursor(Qt::IBeamCursor);
    QPalette colours = palette();
    colours.setColor(QPalette::WindowText, layout.text);
    colours.setColor(QPalette::Text, layout.text);
    colours.setColor(QPalette::Base, Qt::transparent);  // the console's picture shows through
    // A selection is drawn in reverse: dark text on the phosphor colour.
    colours.setColor(QPalette::Highlight, layout.text);
    colours.setColor(QPalette::HighlightedText, layout.screen);

    // One ScreenLine per layout rectangle, so an index into lines_ matches the same index into
    // given_.lines, which place relies on.
    for (std::size_t i = 0; i < layout.lines.size(); ++i) {
        auto* line = new ScreenLine(this);
        line->setObjectName(QStringLiteral("Text1(%1)").arg(i));
        line->setPalette(colours);
        // Its clicks, drags and wheel turns go on to the view, which selects and scrolls.
        lines_.push_back(line);
    }

    commandLine_ = new CommandLineEdit(host, this);
    commandLine_->setObjectName(QStringLiteral("txtCommandLine"));
    commandLine_->setAccessibleName(layout.name);  // the terminal: the console's name
    commandLine_->setTextMargins(0, 0, 0, 0);
    commandLine_->setPalette(colours);
    commandLine_->setCursor(Qt::IBeamCursor);
    // The view sees each key press before the line edit, so eventFilter can swallow Tab, paging
    // and copy keys before they reach the engine.
    commandLine_->installEventFilter(this);

    // With a null rectangle, scrollBar_ stays null, and scrollBy, wheelEvent, eventFilter and draw
    // all check for that.
    if (!layout.scrollBar.isNull()) {
        scrollBar_ = new QScrollBar(Qt::Vertical, this);
        scrollBar_->setObjectName(QStringLiteral("VScroll1"));
        scrollBar_->setAccessibleName(QStringLiteral("Scroll-back"));
        // The range and value come from the engine's bar in draw, so an arrow or trough click
        // moves by one unit of that range.
        scrollBar_->setSingleStep(1);
        scrollBar_->setPageStep(1);
        scrollBar_->setFocusPolicy(Qt::NoFocus);
        scrollBar_->setCursor(Qt::ArrowCursor);
        scrollBar_->installEventFilter(this);  // its wheel scrolls as the screen's does
        // A bar of the dark console, not the desktop's bright one.
        scrollBar_->setStyleSheet(QStringLiteral(
            "QScrollBar:vertical { background: #0e1a13; border: 1px solid #2a4232; margin: 13px 0 13px 0; }"
            "QScrollBar::handle:vertical { background: #4d7259; border-radius: 3px; margin: 1px; min-height: 14px; }"
            "QScrollBar::handle:vertical:hover { background: #6a977a; }"
            "QScrollBar::add-page:vertical, QScrollBar::sub-page:vertical { background: none; }"
            "QScrollBar::sub-line:vertical { subcontrol-origin: margin; subcontrol-position: top; height: 12px;"
            " background: #17291e; border: 1px solid #2a4232; }"
            "QScrollBar::add-line:vertical { subcontrol-origin: margin; subcontrol-position: bottom; height: 12px;"
            " background: #17291e; border: 1px solid #2a4232; }"
            "QScrollBar::sub-line:vertical:pressed, QScrollBar::add-line:vertical:pressed { background: #2c4a36; }"
            "QScrollBar::up-arrow:vertical, QScrollBar::down-arrow:vertical { width: 5px; height: 5px;"
            " background: #8fb79b; border-radius: 2px; }"));
        // Every value change is forwarded as scrolled, including those from scrollBy; draw blocks
        // the signal while it copies the engine's value in.
        connect(scrollBar_, &QScrollBar::valueChanged, this, &ConsoleView::scrolled);
    }
    // Giving the view focus hands it to the command line.
    setFocusProxy(commandLine_);
    // The given size is the parent's current size and the view fills the parent, so at scale 1 the
    // extra width and height are both zero.
    place(parent->size(), 1.0);
}

void ConsoleView::place(const QSize& givenPictureSize, double scale, double textScale) {
    setGeometry(parentWidget()->rect());
    const double dx = width() - givenPictureSize.width() * scale;
    const double dy = height() - givenPictureSize.height() * scale;
    // The lines and the command line form one block on a grid of equal steps: the extra height
    // widens the steps (whole pixels, so the 25 lines stay evenly spaced), and what is left of
    // it stays around the block. The scroll bar stands beside the block, on the same grid.
    const int top = given_.lines.front().top(), bottom = given_.commandLine.bottom() + 1;
    const int givenStep = given_.lines.size() > 1 ? given_.lines[1].top() - top : 16;
    const double room = (bottom - top) * scale + dy;
    // The step is the largest whole pixel count that fits. For example, with top 10, bottom 420,
    // given step 16, scale 1 and 41 spare pixels, room is 451 and step is floor(16 × 451 / 410) =
    // 17. The small epsilon keeps an exact ratio from flooring one too low, and max keeps the step
    // at least 1 when shrinking.
    const int step = std::max(1, static_cast<int>(std::floor(givenStep * room / (bottom - top) + 1e-9)));
    const double used = double(bottom - top) * step / givenStep;
    // Continuing the example, used is 410 × 17 / 16 = 435.625, so the block starts at round(10 +
    // 7.6875) = 18, with the leftover split above and below.
    const double origin = std::round(top * scale + (room - used) / 2);
    auto mapY = [&](int y) { return origin + double(y - top) * step / givenStep; };
    // widen grows a rectangle's right edge and shift moves the whole rectangle: lines and command
    // line take the extra width dx, while the scroll bar keeps its width and moves right by dx.
    auto map = [&](const QRect& r, double widen, double shift) {
        const double left = r.left() * scale + shift, right = r.left() * scale + r.width() * scale + widen + shift;
        return QRect(QPoint(static_cast<int>(std::lround(left)), static_cast<int>(std::lround(mapY(r.top())))),
                     QPoint(static_cast<int>(std::lround(right)) - 1,
                            static_cast<int>(std::lround(mapY(r.top() + r.height()))) - 1));
    };

    // Because textScale is capped at 1, it can only shrink the text below what the scale gives.
    const QFont font = consoleFont(static_cast<int>(std::lround(kConsoleTextPixels * scale * std::min(1.0, textScale))));
    for (std::size_t i = 0; i < lines_.size(); ++i) {
        lines_[i]->setGeometry(map(given_.lines[i], dx, 0));
        lines_[i]->setFont(font);
    }
    commandLine_->setGeometry(map(given_.commandLine, dx, 0));
    commandLine_->setFont(font);
    if (scrollBar_) scrollBar_->setGeometry(map(given_.scrollBar, 0, dx));
}

// place gives the command line the same font as the lines, so its pixel size stands for both.
int ConsoleView::textPixels() const { return commandLine_->font().pixelSize(); }

QRect ConsoleView::screenArea() const {
    QRect area = commandLine_->geometry();
    for (const ScreenLine* line : lines_) area |= line->geometry();
    return area;
}

QStringList ConsoleView::shownLines() const {
    QStringList out;
    out.reserve(static_cast<qsizetype>(lines_.size()));
    for (const ScreenLine* l : lines_) out.append(l->line());
    return out;
}

void ConsoleView::setName(const QString& name) {
    // An unchanged name returns early, so no announcement is repeated.
    if (name == accessibleName()) return;
    setAccessibleName(name);
    commandLine_->setAccessibleName(name);
    // Told as an announcement (Alt+2: "Router B console"): a screen reader does not speak the
    // name change of the terminal that the toolkit sends.
    announce(window(), name);
}

void ConsoleView::draw(const Console& console, const ScrollBar* bar) {
    // Assistive technology hears what changes in the terminal (only while it listens): the
    // screen lines and the command line as one text.
    const bool told = QAccessible::isActive();
    // The snapshot is taken only while assistive technology listens. It holds the screen lines
    // plus the command line as the last entry, matching the after list.
    QStringList before;
    int caretBefore = 0;
    if (told) {
        before = shownLines();
        before.append(commandLine_->text());
        caretBefore = commandLine_->cursorPosition();
    }
    bool changed = false;
    // Lines beyond the console's screen size keep their old text.
    for (std::size_t i = 0; i < lines_.size() && i < console.screen.size(); ++i) {
        const QString line = QString::fromStdString(console.screen[i]);
        if (line == lines_[i]->line()) continue;
        changed = true;
        lines_[i]->setLine(line);
    }
    if (changed) clearSelection();  // the text it stood on has moved
    commandLine_->showTextBox(console.commandLine);
    if (told) {
        QStringList after = shownLines();
        after.append(commandLine_->text());
        if (after != before || commandLine_->cursorPosition() != caretBefore) {
            int start = 0;
            // The command line's offset in the joined text: each screen line's length plus one
            // separator. Lines of 3 and 5 units give 10.
            for (const ScreenLine* l : lines_) start += static_cast<int>(l->line().size()) + 1;
            int startBefore = 0;
            // The same offset before the change, skipping the command line, which is the last
            // entry of before.
            for (qsizetype i = 0; i + 1 < before.size(); ++i) startBefore += static_cast<int>(before[i].size()) + 1;
            // How far the screen scrolled, from the lines that reached it since (unless the
            // student scrolled back meanwhile).
            const bool sameView = !bar || (toldScroll_ == toldScrollMaximum_ && bar->value() == bar->maximum());
            const long long steps = console.outputSteps - toldSteps_;
            // -1 means the scroll is unknown: on the first draw (toldSteps_ still -1), when steps
            // went backwards, or when the student was off the foot of the scroll-back. Otherwise,
            // with toldSteps_ 40 and outputSteps 43, the value is 3. The cap keeps the cast to int
            // in range.
            const int scrolled = sameView && toldSteps_ >= 0 && steps >= 0 ? static_cast<int>(std::min<long long>(steps, 1 << 20)) : -1;
            tellTerminalChange(commandLine_, before, after, startBefore + caretBefore, start + commandLine_->cursorPosition(),
                               scrolled);
        }
    }
    // Recorded after telling, so the next draw measures from this one.
    toldSteps_ = console.outputSteps;
    toldScroll_ = bar ? bar->value() : 0;
    toldScrollMaximum_ = bar ? bar->maximum() : 0;
    if (scrollBar_ && bar) {
        // Blocked so that copying the engine's value does not emit scrolled back. The range is set
        // before the value so the value is not clamped to the old range.
        const QSignalBlocker block(scrollBar_);
        scrollBar_->setRange(bar->minimum(), bar->maximum());
        scrollBar_->setValue(bar->value());
    }
}

// ---------------------------------------------------------------- keyboard

void ConsoleView::takeKeyboard() {
    // Asks the host for the keyboard only when the command line lacks focus or its window is
    // inactive.
    if (!commandLine_->hasFocus() || !window()->isActiveWindow()) host_.returnKeyboard();
}

bool ConsoleView::eventFilter(QObject* watched, QEvent* event) {
    if (watched == scrollBar_ && event->type() == QEvent::Wheel) {
        // The bar's own wheel handling is skipped, so its wheel turns accumulate in wheelAngle_
        // and scroll like the screen's.
        wheelEvent(static_cast<QWheelEvent*>(event));
        return true;
    }
    // Returning false lets the command line handle every other key and every other event.
    if (watched != commandLine_ || event->type() != QEvent::KeyPress) return false;
    const auto* key = static_cast<QKeyEvent*>(event);
    // The keypad flag is dropped so that keypad PageUp, PageDown and Insert match too.
    const Qt::KeyboardModifiers mods = key->modifiers() & ~Qt::KeypadModifier;
    // Tab and Shift+Tab leave the keyboard where it is and type nothing.
    if ((key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab) && !(mods & (Qt::ControlModifier | Qt::AltModifier)))
        return true;
    if (scrollBar_ && mods == Qt::ShiftModifier && (key->key() == Qt::Key_PageUp || key->key() == Qt::Key_PageDown)) {
        // A page is the number of screen lines, and upward is negative, towards older lines.
        const int page = static_cast<int>(lines_.size());
        scrollBy(key->key() == Qt::Key_PageUp ? -page : page);
        return true;
    }
    // Ctrl+C copies while text is selected, as terminals do; without a selection it goes on to
    // the console as before.
    const bool copyKeys = (mods == (Qt::ControlModifier | Qt::ShiftModifier) && key->key() == Qt::Key_C) ||
                          (mods == Qt::ControlModifier && key->key() == Qt::Key_Insert) ||
                          (mods == Qt::ControlModifier && key->key() == Qt::Key_C && hasSelection_);
    if (copyKeys) {
        copy();
        return true;
    }
    return false;
}

// ---------------------------------------------------------------- scrolling

void ConsoleView::scrollBy(int lines) {
    if (!scrollBar_ || lines == 0) return;
    // setValue emits valueChanged and so scrolled, and the clamp keeps the value within the
    // engine's range.
    scrollBar_->setValue(std::clamp(scrollBar_->value() + lines, scrollBar_->minimum(), scrollBar_->maximum()));
}

void ConsoleView::wheelEvent(QWheelEvent* event) {
    if (!scrollBar_) {
        event->ignore();
        return;
    }
    event->accept();
    // A notch is 120 eighths of a degree; finer wheels add up until they make one.
    wheelAngle_ += event->angleDelta().y();
    // Integer division truncates towards zero. Turns of 40, 40 and 40 make one notch with 0 left,
    // and -130 makes -1 notch with -10 left. A positive angle (away from the user) scrolls
    // negative, towards older lines.
    const int notches = wheelAngle_ / 120;
    wheelAngle_ -= notches * 120;
    scrollBy(-notches * QApplication::wheelScrollLines());
}

// ---------------------------------------------------------------- selection

bool ConsoleView::onLines(const QPoint& at) const {
    // Uses the first line's horizontal extent for the whole column. lines_ must not be empty.
    const QRect first = lines_.front()->geometry(), last = lines_.back()->geometry();
    return at.x() >= first.left() && at.x() <= first.right() && at.y() >= first.top() && at.y() <= last.bottom();
}

ConsoleView::Point ConsoleView::pointAt(const QPoint& at) const {
    int line = 0;
    for (std::size_t i = 1; i < lines_.size(); ++i)
        if (at.y() >= lines_[i]->y()) line = static_cast<int>(i);
    const ScreenLine* l = lines_[static_cast<std::size_t>(line)];
    return {line, l->positionAt(at.x() - l->x())};
}

void ConsoleView::select(Point from, Point to) {
    // Put in reading order, so selFrom_ never comes after selTo_. Equal points give no selection.
    if (std::tie(to.line, to.position) < std::tie(from.line, from.position)) std::swap(from, to);
    hasSelection_ = from.line != to.line || from.position != to.position;
    selFrom_ = from;
    selTo_ = to;
    for (int i = 0; i < static_cast<int>(lines_.size()); ++i) {
        ScreenLine* l = lines_[static_cast<std::size_t>(i)];
        if (!hasSelection_ || i < from.line || i > to.line) l->setSelection(0, 0);
        else l->setSelection(i == from.line ? from.position : 0, i == to.line ? to.position : ScreenLine::kLineEnd);
    }
}

void ConsoleView::clearSelection() {
    selecting_ = false;
    // Two default points are equal, so this leaves hasSelection_ false and clears every line's
    // highlight.
    select({}, {});
}

void ConsoleView::selectAll() {
    // Also offered as the primary selection, just as a finished mouse drag is.
    select({0, 0}, {static_cast<int>(lines_.size()) - 1, ScreenLine::kLineEnd});
    offerSelection();
}

QString ConsoleView::selectedText() const {
    if (!hasSelection_) return {};
    QStringList parts;
    for (int i = selFrom_.line; i <= selTo_.line; ++i) {
        const QString& text = lines_[static_cast<std::size_t>(i)]->line();
        // Positions are clamped to the line's length because kLineEnd or a click past the text can
        // exceed it. For "abc" from 1 to kLineEnd, this gives "bc".
        const int from = i == selFrom_.line ? std::min(selFrom_.position, static_cast<int>(text.size())) : 0;
        const int to = i == selTo_.line ? std::min(selTo_.position, static_cast<int>(text.size())) : static_cast<int>(text.size());
        parts << text.mid(from, std::max(0, to - from));
    }
    return parts.join(QLatin1Char('\n'));
}

void ConsoleView::copy() const {
    const QString text = selectedText();
    // An empty selection leaves the clipboard as it was.
    if (!text.isEmpty()) QGuiApplication::clipboard()->setText(text);
}

void ConsoleView::offerSelection() const {
    QClipboard* clipboard = QGuiApplication::clipboard();
    const QString text = selectedText();
    // Only on platforms that have a primary selection.
    if (clipboard->supportsSelection() && !text.isEmpty()) clipboard->setText(text, QClipboard::Selection);
}

void ConsoleView::mousePressEvent(QMouseEvent* event) {
    event->accept();
    // Any button takes the keyboard, but only the left button starts a selection. A press outside
    // the lines still clears the old selection.
    takeKeyboard();
    if (event->button() != Qt::LeftButton) return;
    clearSelection();
    const QPoint at = event->position().toPoint();
    if (!onLines(at)) return;
    anchor_ = head_ = pointAt(at);
    selecting_ = true;
}

void ConsoleView::mouseMoveEvent(QMouseEvent* event) {
    event->accept();
    // selecting_ is set only by a left press on the lines, so other drags are ignored.
    if (!selecting_) return;
    head_ = pointAt(event->position().toPoint());
    select(anchor_, head_);
}

void ConsoleView::mouseReleaseEvent(QMouseEvent* event) {
    event->accept();
    if (!selecting_ || event->button() != Qt::LeftButton) return;
    selecting_ = false;
    offerSelection();
}

// A double click selects the word under the pointer (the blanks around it end it).
void ConsoleView::mouseDoubleClickEvent(QMouseEvent* event) {
    event->accept();
    const QPoint at = event->position().toPoint();
    if (event->button() != Qt::LeftButton || !onLines(at)) return;
    const Point p = pointAt(at);
    const QString& text = lines_[static_cast<std::size_t>(p.line)]->line();
    // In "show ip route", a click at position 6 walks back to 5 (the blank at 4 stops it) and
    // forward to 7 (the blank at 7 stops it), selecting "ip".
    int from = std::min(p.position, static_cast<int>(text.size())), to = from;
    while (from > 0 && text.at(from - 1) != QLatin1Char(' ')) --from;
    while (to < text.size() && text.at(to) != QLatin1Char(' ')) ++to;
    anchor_ = {p.line, from};
    head_ = {p.line, to};
    select(anchor_, head_);
    // Cleared so that a drag after the double click does not reshape the word selection.
    selecting_ = false;
    offerSelection();
}

void ConsoleView::contextMenuEvent(QContextMenuEvent* event) {
    event->accept();
    QMenu menu(this);
    QAction* copyAction = menu.addAction(QStringLiteral("&Copy"), this, &ConsoleView::copy);
    copyAction->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_C));
    copyAction->setEnabled(hasSelection_);
    // The clipboard is read when the menu opens, and Paste enters that copy. Paste is disabled on
    // an empty clipboard and Copy without a selection.
    const QString clipboard = QGuiApplication::clipboard()->text();
    QAction* pasteAction =
        menu.addAction(QStringLiteral("&Paste"), this, [this, clipboard] { commandLine_->pasteText(clipboard); });
    pasteAction->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_V));
    pasteAction->setEnabled(!clipboard.isEmpty());
    menu.addSeparator();
    menu.addAction(QStringLiteral("Select &All"), this, &ConsoleView::selectAll);
    menu.exec(event->globalPos());
}

}  // namespace brevik::windows
