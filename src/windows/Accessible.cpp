#include "Accessible.h"

#include <algorithm>

#include <QAbstractButton>
#include <QAccessibleWidget>
#include <QFontMetricsF>
#include <QLabel>

#include "ConsoleView.h"
#include "HostDialogWindow.h"
#include "Pictures.h"
#include "ScreenLine.h"
#include "WindowHost.h"

namespace brevik::windows {

namespace {

const char* const kChoice = "brevikChoice";
const char* const kReadOnly = "brevikReadOnly";
const char* const kAnnouncement = "brevikAnnouncement";

// ---------------------------------------------------------------- the console

class ConsoleAccessible : public QAccessibleWidget, public QAccessibleTextInterface {
public:
    explicit ConsoleAccessible(QWidget* w) : QAccessibleWidget(w, QAccessible::Terminal) {}

    void* interface_cast(QAccessible::InterfaceType t) override {
        if (t == QAccessible::TextInterface) return static_cast<QAccessibleTextInterface*>(this);
        return QAccessibleWidget::interface_cast(t);
    }
    QAccessible::State state() const override {
        QAccessible::State s = QAccessibleWidget::state();
        s.readOnly = true;
        s.multiLine = true;
        s.editable = false;
        return s;
    }
    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Value) return consoleText(view()->shownLines());
        return QAccessibleWidget::text(t);
    }

    // Its children are the command line and the scroll bar: the screen lines are its text.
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

    // ---- the text: every screen line ended by a line feed
    QString text(int startOffset, int endOffset) const override {
        const QString all = whole();
        startOffset = std::clamp(startOffset, 0, static_cast<int>(all.size()));
        endOffset = std::clamp(endOffset < 0 ? static_cast<int>(all.size()) : endOffset, startOffset,
                               static_cast<int>(all.size()));
        return all.mid(startOffset, endOffset - startOffset);
    }
    int characterCount() const override { return static_cast<int>(whole().size()); }
    int cursorPosition() const override { return std::clamp(caret_, 0, characterCount()); }
    void setCursorPosition(int position) override {
        caret_ = std::clamp(position, 0, characterCount());
        QAccessibleTextCursorEvent event(object(), caret_);
        QAccessible::updateAccessibility(&event);
    }
    void selection(int, int* startOffset, int* endOffset) const override { *startOffset = *endOffset = 0; }
    int selectionCount() const override { return 0; }
    void addSelection(int, int) override {}
    void removeSelection(int) override {}
    void setSelection(int, int, int) override {}
    void scrollToSubstring(int, int) override {}
    QString attributes(int offset, int* startOffset, int* endOffset) const override {
        *startOffset = *endOffset = offset;
        return {};
    }

    // Lines are the screen lines (the base class would break them where they could wrap).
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
        int line = 0, column = 0;
        if (!locate(offset, &line, &column)) return {};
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
        return -1;
    }

private:
    const ConsoleView* view() const { return static_cast<const ConsoleView*>(widget()); }
    QString whole() const { return consoleText(view()->shownLines()); }
    QList<QWidget*> children() const {
        QList<QWidget*> out;
        for (QObject* o : widget()->children())
            if (o->isWidgetType() && !qobject_cast<ScreenLine*>(o) && !static_cast<QWidget*>(o)->isWindow())
                out.append(static_cast<QWidget*>(o));
        return out;
    }
    // The screen line holding `offset` and the offset within it (its line feed included).
    bool locate(int offset, int* line, int* column) const {
        const ConsoleView* v = view();
        int start = 0;
        for (int i = 0; i < v->lineCount(); ++i) {
            const int length = static_cast<int>(v->screenLine(i)->line().size()) + 1;
            if (offset < start + length) {
                *line = i;
                *column = offset - start;
                return offset >= 0;
            }
            start += length;
        }
        return false;
    }
    QString lineAround(int offset, int* startOffset, int* endOffset) const {
        const ConsoleView* v = view();
        int start = 0;
        const int count = v->lineCount();
        for (int i = 0; i < count; ++i) {
            const QString text = v->screenLine(i)->line() + QLatin1Char('\n');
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

    int caret_ = 0;  // where the student reads
};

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

class AnnouncementAccessible : public QAccessibleWidget {
public:
    explicit AnnouncementAccessible(QWidget* w) : QAccessibleWidget(w, QAccessible::Notification) {}
    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Name) return static_cast<const QLabel*>(widget())->text();
        return QAccessibleWidget::text(t);
    }
};

// A window is a window (a dialog where it is one), named by its title.
class WindowAccessible : public QAccessibleWidget {
public:
    WindowAccessible(QWidget* w, QAccessible::Role role) : QAccessibleWidget(w, role) {}
};

QAccessibleInterface* describe(const QString& className, QObject* object) {
    if (!object || !object->isWidgetType()) return nullptr;
    auto* w = static_cast<QWidget*>(object);
    if (className == QLatin1String(ScreenLine::staticMetaObject.className())) return new ScreenLineAccessible(w);
    if (className == QLatin1String(ClickArea::staticMetaObject.className())) return new ClickAreaAccessible(w);
    if (className == QLatin1String(ConsoleView::staticMetaObject.className())) return new ConsoleAccessible(w);
    if (w->property(kReadOnly).toBool() && qobject_cast<QAbstractButton*>(w)) return new ReadOnlyBoxAccessible(w);
    if (w->property(kAnnouncement).toBool() && qobject_cast<QLabel*>(w)) return new AnnouncementAccessible(w);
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
        return true;
    }();
    (void)installed;
}

QString consoleText(const QStringList& lines) {
    QString text;
    for (const QString& line : lines) {
        text += line;
        text += QLatin1Char('\n');
    }
    return text;
}

std::vector<TextChange> consoleChanges(const QStringList& before, const QStringList& after) {
    std::vector<TextChange> changes;
    if (before == after || before.size() != after.size()) return changes;
    const int n = static_cast<int>(after.size());
    // How far the screen scrolled: the shift that leaves the fewest lines to tell.
    int best = n, bestCost = n + 1;
    for (int k = 0; k <= n && k < bestCost; ++k) {
        int cost = k;
        for (int i = 0; i + k < n && cost < bestCost; ++i)
            if (before[i + k] != after[i]) ++cost;
        if (cost < bestCost) {
            bestCost = cost;
            best = k;
        }
    }
    const int k = best;
    if (k > 0) {
        QString gone;
        for (int i = 0; i < k; ++i) gone += before[i] + QLatin1Char('\n');
        changes.push_back({false, 0, gone});
    }
    int offset = 0;
    for (int i = 0; i + k < n; ++i) {
        const QString& was = before[i + k];
        const QString& is = after[i];
        if (was != is) {
            changes.push_back({false, offset, was + QLatin1Char('\n')});
            changes.push_back({true, offset, is + QLatin1Char('\n')});
        }
        offset += static_cast<int>(is.size()) + 1;
    }
    for (int i = n - k; i < n; ++i) {
        changes.push_back({true, offset, after[i] + QLatin1Char('\n')});
        offset += static_cast<int>(after[i].size()) + 1;
    }
    return changes;
}

void tellConsoleChange(QObject* console, const QStringList& before, const QStringList& after) {
    for (const TextChange& c : consoleChanges(before, after)) {
        if (c.inserted) {
            QAccessibleTextInsertEvent event(console, c.position, c.text);
            QAccessible::updateAccessibility(&event);
        } else {
            QAccessibleTextRemoveEvent event(console, c.position, c.text);
            QAccessible::updateAccessibility(&event);
        }
    }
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
    label->show();  // told as a notification that appears
}

}  // namespace brevik::windows
