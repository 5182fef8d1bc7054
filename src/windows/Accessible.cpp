#include "windows/Accessible.h"

#include <algorithm>

#include <QAbstractButton>
#include <QApplication>
#include <QAccessibleWidget>
#include <QFontMetricsF>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>

#include "windows/CommandLineEdit.h"
#include "windows/ConsoleView.h"
#include "windows/HostDialogWindow.h"
#include "windows/Pictures.h"
#include "windows/QuizWindow.h"
#include "windows/ScreenLine.h"
#include "windows/WindowHost.h"

namespace brevik::windows {

namespace {

const char* const kChoice = "brevikChoice";
const char* const kReadOnly = "brevikReadOnly";
const char* const kAnnouncement = "brevikAnnouncement";
const char* const kNotInTree = "brevikNotInTree";
const char* const kPassedThrough = "brevikPassedThrough";

bool notInTree(const QObject* o) { return o->property(kNotInTree).toBool(); }
bool passedThrough(const QObject* o) { return o->property(kPassedThrough).toBool(); }

// The children of `w` that assistive technology sees: its child widgets (not windows), less
// those left out of the tree, with the children of a picture that is passed through in its
// place.
QList<QWidget*> childrenInTree(const QWidget* w) {
    QList<QWidget*> out;
    for (QObject* o : w->children()) {
        if (!o->isWidgetType() || notInTree(o)) continue;
        auto* c = static_cast<QWidget*>(o);
        if (c->isWindow() || qobject_cast<QMenu*>(c)) continue;
        if (passedThrough(c)) out.append(childrenInTree(c));
        else out.append(c);
    }
    return out;
}

// The parent that assistive technology sees: the closest one not passed through.
QAccessibleInterface* parentInTree(const QWidget* w) {
    QWidget* p = w->parentWidget();
    while (p && passedThrough(p) && p->parentWidget()) p = p->parentWidget();
    return p ? QAccessible::queryAccessibleInterface(p) : nullptr;
}

// ---------------------------------------------------------------- the console

// The console view: a group named after the console, around the terminal (its command line)
// and the scroll bar; the screen lines are the terminal's text, not objects of their own.
class ConsoleAccessible : public QAccessibleWidget {
public:
    explicit ConsoleAccessible(QWidget* w) : QAccessibleWidget(w, QAccessible::Grouping) {}

    QAccessibleInterface* parent() const override { return parentInTree(widget()); }

    QAccessible::State state() const override {
        QAccessible::State s = QAccessibleWidget::state();
        s.focused = false;  // the terminal is (a focus proxy would make both look focused)
        s.focusable = false;
        return s;
    }
    int childCount() const override { return static_cast<int>(children().size()); }
    QAccessibleInterface* child(int index) const override {
        const QList<QWidget*> c = children();
        return index >= 0 && index < c.size() ? QAccessible::queryAccessibleInterface(c[index]) : nullptr;
    }
    int indexOfChild(const QAccessibleInterface* child) const override {
        return child ? static_cast<int>(children().indexOf(child->object() && child->object()->isWidgetType()
                                                                  ? static_cast<QWidget*>(child->object())
                                                                  : nullptr))
                     : -1;
    }

private:
    QList<QWidget*> children() const {
        QList<QWidget*> out;
        for (QObject* o : widget()->children())
            if (o->isWidgetType() && !qobject_cast<ScreenLine*>(o) && !static_cast<QWidget*>(o)->isWindow())
                out.append(static_cast<QWidget*>(o));
        return out;
    }
};

// The console's command line as the terminal: the screen lines and the command line are its
// text, the command line's caret its caret.
class TerminalAccessible : public QAccessibleWidget, public QAccessibleTextInterface {
public:
    explicit TerminalAccessible(QWidget* w) : QAccessibleWidget(w, QAccessible::Terminal) {}

    void* interface_cast(QAccessible::InterfaceType t) override {
        if (t == QAccessible::TextInterface) return static_cast<QAccessibleTextInterface*>(this);
        return QAccessibleWidget::interface_cast(t);
    }
    QAccessible::State state() const override {
        QAccessible::State s = QAccessibleWidget::state();
        s.readOnly = false;
        s.multiLine = true;
        s.editable = true;
        s.selectableText = true;
        return s;
    }
    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Name) {
            const QString own = widget()->accessibleName();
            return own.isEmpty() && view() ? view()->accessibleName() : own;
        }
        if (t == QAccessible::Value) return edit()->text();
        return QAccessibleWidget::text(t);
    }

    // ---- the text: every screen line ended by a line feed, then the command line
    QString text(int startOffset, int endOffset) const override {
        const QString all = whole();
        startOffset = std::clamp(startOffset, 0, static_cast<int>(all.size()));
        endOffset = std::clamp(endOffset < 0 ? static_cast<int>(all.size()) : endOffset, startOffset,
                               static_cast<int>(all.size()));
        return all.mid(startOffset, endOffset - startOffset);
    }
    int characterCount() const override { return static_cast<int>(whole().size()); }
    int cursorPosition() const override { return commandStart() + edit()->cursorPosition(); }
    // The caret is the console's: it moves by the keys the console takes, not from here.
    void setCursorPosition(int) override {}
    void selection(int, int* startOffset, int* endOffset) const override { *startOffset = *endOffset = 0; }
    int selectionCount() const override { return 0; }
    void addSelection(int, int) override {}
    void removeSelection(int) override {}
    void setSelection(int, int, int) override {}
    void scrollToSubstring(int, int) override {}
    QString attributes(int offset, int* startOffset, int* endOffset) const override {
        (void)offset;
        *startOffset = 0;  // one run: a screen reader that joins runs of no length loses a character
        *endOffset = characterCount();
        return {};
    }

    // Lines are the screen lines and the command line (the base class would break them where
    // they could wrap).
    QString textAtOffset(int offset, QAccessible::TextBoundaryType type, int* startOffset, int* endOffset) const override {
        if (type != QAccessible::LineBoundary && type != QAccessible::ParagraphBoundary)
            return QAccessibleTextInterface::textAtOffset(offset, type, startOffset, endOffset);
        return lineAround(offset, startOffset, endOffset);
    }
    QString textBeforeOffset(int offset, QAccessible::TextBoundaryType type, int* startOffset, int* endOffset) const override {
        if (type != QAccessible::LineBoundary && type != QAccessible::ParagraphBoundary)
            return QAccessibleTextInterface::textBeforeOffset(offset, type, startOffset, endOffset);
        int from = 0, to = 0;
        lineAround(offset, &from, &to);
        if (from == 0) {
            *startOffset = *endOffset = -1;
            return {};
        }
        return lineAround(from - 1, startOffset, endOffset);
    }
    QString textAfterOffset(int offset, QAccessible::TextBoundaryType type, int* startOffset, int* endOffset) const override {
        if (type != QAccessible::LineBoundary && type != QAccessible::ParagraphBoundary)
            return QAccessibleTextInterface::textAfterOffset(offset, type, startOffset, endOffset);
        int from = 0, to = 0;
        lineAround(offset, &from, &to);
        if (to >= characterCount()) {
            *startOffset = *endOffset = -1;
            return {};
        }
        return lineAround(to, startOffset, endOffset);
    }

    QRect characterRect(int offset) const override {
        const QStringList lines = allLines();
        int line = 0, column = 0;
        if (!locate(lines, offset, &line, &column)) return {};
        if (line == static_cast<int>(lines.size()) - 1) {  // the command line
            const CommandLineEdit* e = edit();
            const QFontMetricsF metrics(e->font());
            const QString text = e->text();
            const double x = metrics.horizontalAdvance(text.left(column));
            const double w = column < text.size() ? metrics.horizontalAdvance(text.at(column)) : 1.0;
            return QRect(e->mapToGlobal(QPoint(static_cast<int>(x), 0)), QSize(std::max(1, static_cast<int>(w)), e->height()));
        }
        const ScreenLine* l = view()->screenLine(line);
        const QFontMetricsF metrics(l->font());
        const QString text = l->line();
        const double x = metrics.horizontalAdvance(text.left(column));
        const double w = column < text.size() ? metrics.horizontalAdvance(text.at(column)) : 1.0;
        const QPoint topLeft = l->mapToGlobal(QPoint(static_cast<int>(x), 0));
        return QRect(topLeft, QSize(std::max(1, static_cast<int>(w)), l->height()));
    }
    int offsetAtPoint(const QPoint& point) const override {
        const ConsoleView* v = view();
        int offset = 0;
        for (int i = 0; i < v->lineCount(); ++i) {
            const ScreenLine* l = v->screenLine(i);
            const QPoint at = l->mapFromGlobal(point);
            if (at.y() >= 0 && at.y() < l->height()) return offset + l->positionAt(at.x());
            offset += static_cast<int>(l->line().size()) + 1;
        }
        const QPoint at = edit()->mapFromGlobal(point);
        if (at.y() >= 0 && at.y() < edit()->height()) return offset + const_cast<CommandLineEdit*>(edit())->cursorPositionAt(at);
        return -1;
    }

private:
    const CommandLineEdit* edit() const { return static_cast<const CommandLineEdit*>(widget()); }
    const ConsoleView* view() const { return qobject_cast<const ConsoleView*>(widget()->parentWidget()); }
    QStringList allLines() const {
        QStringList lines = view() ? view()->shownLines() : QStringList();
        lines.append(edit()->text());
        return lines;
    }
    QString whole() const { return terminalText(view() ? view()->shownLines() : QStringList(), edit()->text()); }
    int commandStart() const {
        int n = 0;
        if (const ConsoleView* v = view())
            for (int i = 0; i < v->lineCount(); ++i) n += static_cast<int>(v->screenLine(i)->line().size()) + 1;
        return n;
    }
    // The line holding `offset` and the offset within it.
    static bool locate(const QStringList& lines, int offset, int* line, int* column) {
        int start = 0;
        for (int i = 0; i < lines.size(); ++i) {
            const int length = static_cast<int>(lines[i].size()) + (i + 1 < lines.size() ? 1 : 0);
            if (offset < start + length || i + 1 == lines.size()) {
                *line = i;
                *column = std::min(offset - start, static_cast<int>(lines[i].size()));
                return offset >= 0 && offset <= start + length;
            }
            start += length;
        }
        return false;
    }
    QString lineAround(int offset, int* startOffset, int* endOffset) const {
        const QStringList lines = allLines();
        int start = 0;
        const int count = static_cast<int>(lines.size());
        for (int i = 0; i < count; ++i) {
            const QString text = i + 1 < count ? lines[i] + QLatin1Char('\n') : lines[i];
            if (offset < start + text.size() || i == count - 1) {
                *startOffset = start;
                *endOffset = start + static_cast<int>(text.size());
                return text;
            }
            start += static_cast<int>(text.size());
        }
        *startOffset = *endOffset = -1;
        return {};
    }
};

// The command line's own edits (made as the engine draws it) are not the terminal's changes:
// they are left out, and the console tells its changes itself (see tellTerminalChange).
bool telling = false;
QAccessible::UpdateHandler previousHandler = nullptr;

void passOn(QAccessibleEvent* event) {
    if (previousHandler) {
        previousHandler(event);
        return;
    }
    QAccessible::UpdateHandler mine = QAccessible::installUpdateHandler(nullptr);
    QAccessible::updateAccessibility(event);
    QAccessible::installUpdateHandler(mine);
}

// The text box that was last told to have the keyboard.
QObject* toldFocus = nullptr;

// What changes in a window that is not shown (the lab windows are built hidden while the
// student works, and each names its controls as it is built) is nobody's news: the window is
// read as it is when it is shown.
bool inHiddenWindow(const QObject* o) {
    if (!o || !o->isWidgetType()) return false;
    const QWidget* window = static_cast<const QWidget*>(o)->window();
    return window && !window->isVisible();
}

void filterUpdate(QAccessibleEvent* event) {
    switch (event->type()) {
    case QAccessible::NameChanged:
    case QAccessible::DescriptionChanged:
    case QAccessible::ValueChanged:
    case QAccessible::StateChanged:
    case QAccessible::TextInserted:
    case QAccessible::TextRemoved:
    case QAccessible::TextUpdated:
    case QAccessible::TextCaretMoved:
    case QAccessible::TextSelectionChanged:
        if (inHiddenWindow(event->object())) return;
        break;
    default: break;
    }
    if (event->type() == QAccessible::Focus) toldFocus = event->object();
    // A text box's selection and caret as the keyboard moves between boxes (Tab selects the
    // next box's text, the box left behind loses its selection) are not news: the box that
    // takes the keyboard is read with its selection once it is told to have it, and a box
    // without the keyboard has no caret to follow.
    if (auto* box = qobject_cast<QLineEdit*>(event->object()); box && !qobject_cast<CommandLineEdit*>(box) &&
        (event->type() == QAccessible::TextSelectionChanged || event->type() == QAccessible::TextCaretMoved) &&
        (box != QApplication::focusWidget() || toldFocus != box))
        return;
    if (!telling && qobject_cast<CommandLineEdit*>(event->object())) {
        switch (event->type()) {
        case QAccessible::TextInserted:
        case QAccessible::TextRemoved:
        case QAccessible::TextUpdated:
        case QAccessible::TextCaretMoved:
        case QAccessible::TextSelectionChanged:
        case QAccessible::TextAttributeChanged:
        case QAccessible::TextColumnChanged:
        case QAccessible::ValueChanged: return;
        default: break;
        }
    }
    passOn(event);
}

// ---------------------------------------------------------------- controls

class ScreenLineAccessible : public QAccessibleWidget {
public:
    explicit ScreenLineAccessible(QWidget* w) : QAccessibleWidget(w, QAccessible::StaticText) {}
    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Name || t == QAccessible::Value) return static_cast<const ScreenLine*>(widget())->line();
        return QAccessibleWidget::text(t);
    }
};

class ClickAreaAccessible : public QAccessibleWidget {
public:
    explicit ClickAreaAccessible(QWidget* w) : QAccessibleWidget(w, QAccessible::Button) {}
    QAccessible::State state() const override {
        QAccessible::State s = QAccessibleWidget::state();
        if (widget()->property(kChoice).toBool()) {
            s.checkable = true;
            s.checked = area()->bordered();
        }
        return s;
    }
    QStringList actionNames() const override { return {pressAction()}; }
    void doAction(const QString& name) override {
        if (name == pressAction()) area()->click();
    }

private:
    ClickArea* area() const { return static_cast<ClickArea*>(widget()); }
};

// A check box the program ticks: read-only, not disabled, and without a toggle action.
class ReadOnlyBoxAccessible : public QAccessibleWidget {
public:
    explicit ReadOnlyBoxAccessible(QWidget* w) : QAccessibleWidget(w, QAccessible::CheckBox) {}
    QAccessible::State state() const override {
        QAccessible::State s = QAccessibleWidget::state();
        s.disabled = false;
        s.readOnly = true;
        s.checkable = true;
        s.checked = static_cast<const QAbstractButton*>(widget())->isChecked();
        return s;
    }
    QStringList actionNames() const override { return {}; }
};

// A text box (the topology's, a card's, a host dialog's): its text as one run of attributes.
// (The toolkit's own description gives every character a run of no length, and a screen
// reader that joins the runs reads the box without its last character: "10.10.200." for
// 10.10.200.0.)
class TextBoxAccessible : public QAccessibleWidget, public QAccessibleTextInterface {
public:
    explicit TextBoxAccessible(QWidget* w) : QAccessibleWidget(w, QAccessible::EditableText) {}

    void* interface_cast(QAccessible::InterfaceType t) override {
        if (t == QAccessible::TextInterface) return static_cast<QAccessibleTextInterface*>(this);
        return QAccessibleWidget::interface_cast(t);
    }
    QAccessible::State state() const override {
        QAccessible::State s = QAccessibleWidget::state();
        s.editable = !box()->isReadOnly();
        s.readOnly = box()->isReadOnly();
        s.selectableText = true;
        if (box()->echoMode() != QLineEdit::Normal) s.passwordEdit = true;
        return s;
    }
    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Value) return shown();
        if (t == QAccessible::Name && widget()->accessibleName().isEmpty()) return box()->placeholderText();
        return QAccessibleWidget::text(t);
    }

    QString text(int startOffset, int endOffset) const override {
        const QString all = shown();
        startOffset = std::clamp(startOffset, 0, static_cast<int>(all.size()));
        endOffset = std::clamp(endOffset < 0 ? static_cast<int>(all.size()) : endOffset, startOffset,
                               static_cast<int>(all.size()));
        return all.mid(startOffset, endOffset - startOffset);
    }
    int characterCount() const override { return static_cast<int>(shown().size()); }
    int cursorPosition() const override { return box()->cursorPosition(); }
    void setCursorPosition(int position) override { box()->setCursorPosition(position); }
    void selection(int selectionIndex, int* startOffset, int* endOffset) const override {
        *startOffset = *endOffset = 0;
        if (selectionIndex != 0 || !box()->hasSelectedText()) return;
        *startOffset = box()->selectionStart();
        *endOffset = box()->selectionEnd();
    }
    int selectionCount() const override { return box()->hasSelectedText() ? 1 : 0; }
    void addSelection(int startOffset, int endOffset) override { setSelection(0, startOffset, endOffset); }
    void removeSelection(int selectionIndex) override {
        if (selectionIndex == 0) box()->deselect();
    }
    void setSelection(int selectionIndex, int startOffset, int endOffset) override {
        if (selectionIndex == 0) box()->setSelection(startOffset, endOffset - startOffset);
    }
    void scrollToSubstring(int, int) override {}
    QString attributes(int offset, int* startOffset, int* endOffset) const override {
        (void)offset;
        *startOffset = 0;
        *endOffset = characterCount();
        return {};
    }
    QRect characterRect(int offset) const override {
        const QFontMetricsF metrics(box()->font());
        const QString all = shown();
        const double x = metrics.horizontalAdvance(all.left(offset));
        const double w = offset < all.size() ? metrics.horizontalAdvance(all.at(offset)) : 1.0;
        return QRect(box()->mapToGlobal(QPoint(static_cast<int>(x) + box()->textMargins().left() + 2, 0)),
                     QSize(std::max(1, static_cast<int>(w)), box()->height()));
    }
    int offsetAtPoint(const QPoint& point) const override {
        return const_cast<QLineEdit*>(box())->cursorPositionAt(box()->mapFromGlobal(point));
    }
    // Lines: the box is one line.
    QString textAtOffset(int offset, QAccessible::TextBoundaryType type, int* startOffset, int* endOffset) const override {
        if (type != QAccessible::LineBoundary && type != QAccessible::ParagraphBoundary)
            return QAccessibleTextInterface::textAtOffset(offset, type, startOffset, endOffset);
        *startOffset = 0;
        *endOffset = characterCount();
        return shown();
    }

private:
    const QLineEdit* box() const { return static_cast<const QLineEdit*>(widget()); }
    QLineEdit* box() { return static_cast<QLineEdit*>(widget()); }
    QString shown() const { return box()->echoMode() == QLineEdit::Normal ? box()->text() : box()->displayText(); }
};

class AnnouncementAccessible : public QAccessibleWidget {
public:
    explicit AnnouncementAccessible(QWidget* w) : QAccessibleWidget(w, QAccessible::Notification) {}
    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Name) return static_cast<const QLabel*>(widget())->text();
        return QAccessibleWidget::text(t);
    }
};

// A window is a window (a dialog where it is one), named by its title. Its children are its
// controls: the click area beneath them and the pictures that only decorate are left out, and
// a picture that holds controls (the console's frame) gives them in its place.
class WindowAccessible : public QAccessibleWidget {
public:
    WindowAccessible(QWidget* w, QAccessible::Role role) : QAccessibleWidget(w, role) {}
    int childCount() const override { return static_cast<int>(childrenInTree(widget()).size()); }
    QAccessibleInterface* child(int index) const override {
        const QList<QWidget*> c = childrenInTree(widget());
        return index >= 0 && index < c.size() ? QAccessible::queryAccessibleInterface(c[index]) : nullptr;
    }
    int indexOfChild(const QAccessibleInterface* child) const override {
        if (!child || !child->object() || !child->object()->isWidgetType()) return -1;
        return static_cast<int>(childrenInTree(widget()).indexOf(static_cast<QWidget*>(child->object())));
    }
    // Focused only while it has the keyboard itself: the control that has it is the focused
    // object (a window whose focus proxy is its command line would look focused beside it,
    // and a screen reader that starts late would take the window for what has the keyboard).
    QAccessible::State state() const override {
        QAccessible::State s = QAccessibleWidget::state();
        s.focused = QApplication::focusWidget() == widget();
        return s;
    }
};

QAccessibleInterface* describe(const QString& className, QObject* object) {
    if (!object || !object->isWidgetType()) return nullptr;
    auto* w = static_cast<QWidget*>(object);
    if (className == QLatin1String(ScreenLine::staticMetaObject.className())) return new ScreenLineAccessible(w);
    if (className == QLatin1String(ClickArea::staticMetaObject.className())) return new ClickAreaAccessible(w);
    if (className == QLatin1String(ConsoleView::staticMetaObject.className())) return new ConsoleAccessible(w);
    if (className == QLatin1String(CommandLineEdit::staticMetaObject.className())) return new TerminalAccessible(w);
    if (w->property(kReadOnly).toBool() && qobject_cast<QAbstractButton*>(w)) return new ReadOnlyBoxAccessible(w);
    if (className == QLatin1String(QLineEdit::staticMetaObject.className())) return new TextBoxAccessible(w);
    if (w->property(kAnnouncement).toBool() && qobject_cast<QLabel*>(w)) return new AnnouncementAccessible(w);
    if (w->isWindow() && qobject_cast<QuizWindow*>(w)) return new WindowAccessible(w, QAccessible::Dialog);
    if (w->isWindow() && qobject_cast<FormWindow*>(w)) {
        const bool dialog = qobject_cast<HostDialogWindow*>(w) || (w->windowFlags() & Qt::WindowType_Mask) == Qt::Dialog;
        return new WindowAccessible(w, dialog ? QAccessible::Dialog : QAccessible::Window);
    }
    return nullptr;
}

}  // namespace

void installAccessibleFactory() {
    static const bool installed = [] {
        QAccessible::installFactory(describe);
        previousHandler = QAccessible::installUpdateHandler(filterUpdate);
        return true;
    }();
    (void)installed;
}

QString terminalText(const QStringList& lines, const QString& commandLine) {
    QString text;
    for (const QString& line : lines) {
        text += line;
        text += QLatin1Char('\n');
    }
    return text + commandLine;
}

namespace {
QString joined(const QStringList& lines) {
    return lines.isEmpty() ? QString() : terminalText(lines.mid(0, lines.size() - 1), lines.last());
}
}  // namespace

std::vector<TextChange> terminalChanges(const QStringList& before, const QStringList& after, int scrolled) {
    std::vector<TextChange> changes;
    if (before == after) return changes;
    const int n = static_cast<int>(after.size());
    // How far the screen scrolled: the shift that leaves the fewest lines to tell, the lines
    // scrolled away and the lines that differ under the shift, where a blank line scrolled
    // away costs nothing (on a screen that is still mostly blank, the lines at its foot have
    // moved up and not changed in place). The smallest such shift.
    int best = 0;
    if (before.size() == after.size() && scrolled >= 0) {
        best = std::min(scrolled, n - 1);  // the screen lines scrolled, the command line not
    } else if (before.size() == after.size()) {
        int fewest = 2 * n + 1;
        int gone = 0;  // the lines with text among the first k
        for (int k = 0; k < n && gone < fewest; ++k) {
            int cost = gone;
            for (int i = 0; i + k < n && cost < fewest; ++i)
                if (before[i + k] != after[i]) ++cost;
            if (cost < fewest) {
                fewest = cost;
                best = k;
            }
            if (!before[k].trimmed().isEmpty()) ++gone;
        }
    }
    QString text = joined(before);
    if (best > 0) {
        int gone = 0;
        for (int i = 0; i < best; ++i) gone += static_cast<int>(before[i].size()) + 1;
        changes.push_back({false, 0, text.left(gone)});
        text.remove(0, gone);
    }
    // The rest: what lies between the longest common start and the longest common end.
    const QString now = joined(after);
    const qsizetype common = std::min(text.size(), now.size());
    qsizetype head = 0;
    while (head < common && text.at(head) == now.at(head)) ++head;
    qsizetype tail = 0;
    while (tail < common - head && text.at(text.size() - 1 - tail) == now.at(now.size() - 1 - tail)) ++tail;
    // Keep surrogate pairs whole.
    while (head > 0 && ((head < text.size() && text.at(head).isLowSurrogate()) ||
                        (head < now.size() && now.at(head).isLowSurrogate())))
        --head;
    while (tail > 0 && text.at(text.size() - tail).isLowSurrogate()) --tail;
    const QString removed = text.mid(head, text.size() - head - tail);
    const QString inserted = now.mid(head, now.size() - head - tail);
    if (!removed.isEmpty()) changes.push_back({false, static_cast<int>(head), removed});
    if (inserted.size() > 1 && inserted.front() == QLatin1Char('\n')) {
        // New lines below a line: its line feed first, then the lines from the start of the
        // first new one, so that a screen reader reads the new lines and not the line above.
        changes.push_back({true, static_cast<int>(head), inserted.left(1)});
        changes.push_back({true, static_cast<int>(head) + 1, inserted.mid(1)});
    } else if (!inserted.isEmpty()) {
        changes.push_back({true, static_cast<int>(head), inserted});
    }
    return changes;
}

void tellTerminalChange(QObject* terminal, const QStringList& before, const QStringList& after, int caretBefore,
                        int caretAfter, int scrolled) {
    telling = true;
    for (const TextChange& c : terminalChanges(before, after, scrolled)) {
        if (c.inserted) {
            QAccessibleTextInsertEvent event(terminal, c.position, c.text);
            QAccessible::updateAccessibility(&event);
        } else {
            QAccessibleTextRemoveEvent event(terminal, c.position, c.text);
            QAccessible::updateAccessibility(&event);
        }
    }
    if (caretAfter != caretBefore || before != after) {
        QAccessibleTextCursorEvent event(terminal, caretAfter);
        QAccessible::updateAccessibility(&event);
    }
    telling = false;
}

void leaveOutOfTree(QWidget* w) {
    installAccessibleFactory();
    w->setProperty(kNotInTree, true);
}

void passThroughInTree(QWidget* picture) {
    installAccessibleFactory();
    picture->setProperty(kPassedThrough, true);
}

void markAsChoice(QWidget* clickArea) { clickArea->setProperty(kChoice, true); }

void markAsReadOnly(QWidget* checkBox) {
    installAccessibleFactory();
    checkBox->setProperty(kReadOnly, true);
}

void announce(QWidget* window, const QString& text) {
    if (!window || !window->isVisible()) return;
    installAccessibleFactory();
    auto* label = window->findChild<QLabel*>(QStringLiteral("announcement"), Qt::FindDirectChildrenOnly);
    if (!label) {
        label = new QLabel(window);
        label->setObjectName(QStringLiteral("announcement"));
        label->setProperty(kAnnouncement, true);
        label->setTextFormat(Qt::PlainText);
        label->setGeometry(0, 0, 0, 0);  // nothing on the screen
        label->setAttribute(Qt::WA_TransparentForMouseEvents);
    }
    label->hide();
    label->setText(text);
    label->setAccessibleName(text);
    label->show();  // told as a notification that appears
}

}  // namespace brevik::windows
