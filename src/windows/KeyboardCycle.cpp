#include "windows/KeyboardCycle.h"

#include <algorithm>

#include <QAbstractButton>
#include <QApplication>
#include <QKeyEvent>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QTimer>
#include <QWindow>

#include "windows/Accessible.h"
#include "windows/ChecklistForm.h"
#include "engine/challenges/Checklists.h"
#include "windows/Pictures.h"
#include "engine/Simulator.h"
#include "windows/WindowHost.h"

namespace brevik::windows {

namespace {

const char* const kLent = "keyboardLent";

bool isConsoleWindow(const FormWindow* w) { return w->formName() == "Form1" || w->formName() == "Form31"; }

// The number of a form ("Form33" -> 33), for a steady order of the lab windows.
int formNumber(const FormWindow* w) { return QString::fromStdString(w->formName()).mid(4).toInt(); }

// The open lab windows, in the order of their form numbers.
QList<FormWindow*> labWindows() {
    QList<FormWindow*> out;
    for (QWidget* top : QApplication::topLevelWidgets())
        if (auto* w = qobject_cast<FormWindow*>(top); w && w->isVisible() && !isConsoleWindow(w)) out.append(w);
    std::sort(out.begin(), out.end(), [](const FormWindow* a, const FormWindow* b) { return formNumber(a) < formNumber(b); });
    return out;
}

FormWindow* formOf(QWidget* w) { return w ? qobject_cast<FormWindow*>(w->window()) : nullptr; }

// The first control of a window that Tab reaches, or the window itself.
QWidget* firstControl(QWidget* window) {
    for (QWidget* w = window->nextInFocusChain(); w && w != window; w = w->nextInFocusChain())
        if ((w->focusPolicy() & Qt::TabFocus) && w->isVisibleTo(window) && w->isEnabled() && w->window() == window)
            return w;
    return window;
}

// A button's menu opened by a key: its first entry is selected as it opens, so that the arrows
// start from it and a screen reader reads it (the menu runs its own loop until it closes).
void showMenuFromKeyboard(QPushButton* button) {
    QMenu* menu = button->menu();
    QTimer::singleShot(0, menu, [menu] {
        if (menu->isVisible() && !menu->activeAction() && !menu->actions().isEmpty())
            menu->setActiveAction(menu->actions().front());
    });
    button->showMenu();
}

}  // namespace

QList<QWidget*> panelControls(QWidget* mainWindow) {
    QList<QWidget*> out;
    if (!mainWindow) return out;
    for (const char* name : {"Command9", "Command21", "Command20", "Challenge", "Command10", "Image24", "Image26", "Quizzes"})
        if (auto* w = mainWindow->findChild<QWidget*>(QString::fromLatin1(name)); w && w->isVisibleTo(mainWindow))
            out.append(w);
    return out;
}

KeyboardCycle::KeyboardCycle(WindowHost& host) : QObject(&host), host_(host) {
    installAccessibleFactory();
    if (qApp) qApp->installEventFilter(this);
}

void KeyboardCycle::step(int direction) {
    // The stops: the console, the panel (while the main window is shown), the lab windows.
    FormWindow* main = host_.window("Form1");
    const bool panel = main && main->isVisible();
    const QList<FormWindow*> labs = labWindows();
    const int count = 1 + (panel ? 1 : 0) + static_cast<int>(labs.size());

    int at = 0;  // the console
    QWidget* focus = QApplication::focusWidget();
    FormWindow* active = formOf(QApplication::activeWindow());
    if (active && !isConsoleWindow(active)) {
        const qsizetype i = labs.indexOf(active);
        if (i >= 0) at = 1 + (panel ? 1 : 0) + static_cast<int>(i);
    } else if (panel && active == main && focus && panelControls(main).contains(focus)) {
        at = 1;
    }
    const int next = ((at + direction) % count + count) % count;
    if (next == 0) host_.returnKeyboard();
    else if (panel && next == 1) enterPanel();
    else enter(labs[next - 1 - (panel ? 1 : 0)]);
}

void KeyboardCycle::enterPanel() {
    FormWindow* main = host_.window("Form1");
    if (!main || !main->isVisible()) return;
    const QList<QWidget*> controls = panelControls(main);
    if (controls.isEmpty()) return;
    QWidget* to = lastInPanel_ && controls.contains(lastInPanel_.data()) ? lastInPanel_.data() : controls.front();
    main->activateWindow();
    to->setFocus(Qt::TabFocusReason);
}

void KeyboardCycle::enter(FormWindow* window) {
    if (!window || !window->isVisible()) return;
    lend(window);
    if (QGuiApplication::platformName() != QLatin1String("offscreen")) window->raise();
    host_.broughtToFront(window);
    window->activateWindow();
    firstControl(window)->setFocus(Qt::TabFocusReason);
}

void KeyboardCycle::lend(FormWindow* window) {
    window->setProperty(kLent, true);
    if (window->keyboard() != FormWindow::Keyboard::NeverTakes) return;
    window->overrideWindowFlags(window->windowFlags() & ~Qt::WindowDoesNotAcceptFocus);
    if (QWindow* handle = window->windowHandle()) handle->setFlag(Qt::WindowDoesNotAcceptFocus, false);
}

void KeyboardCycle::takeBack(FormWindow* window) {
    window->setProperty(kLent, QVariant());
    if (window->keyboard() != FormWindow::Keyboard::NeverTakes) return;
    window->overrideWindowFlags(window->windowFlags() | Qt::WindowDoesNotAcceptFocus);
    if (QWindow* handle = window->windowHandle()) handle->setFlag(Qt::WindowDoesNotAcceptFocus, true);
}

bool KeyboardCycle::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::ActivationChange) {
        auto* w = qobject_cast<FormWindow*>(watched);
        if (w && w->property(kLent).toBool() && !w->isActiveWindow()) takeBack(w);
        return false;
    }
    if (event->type() != QEvent::KeyPress || host_.pausing()) return false;  // held keys come back later
    if (watched != QApplication::focusWidget() && watched != QApplication::activeWindow()) return false;
    if (!formOf(qobject_cast<QWidget*>(watched))) return false;
    return keyPress(static_cast<QKeyEvent*>(event));
}

bool KeyboardCycle::keyPress(QKeyEvent* key) {
    const Qt::KeyboardModifiers mods = key->modifiers() & ~Qt::KeypadModifier;
    QWidget* focus = QApplication::focusWidget();
    FormWindow* window = formOf(focus ? focus : QApplication::activeWindow());
    FormWindow* main = host_.window("Form1");
    const QList<QWidget*> panel = window == main ? panelControls(main) : QList<QWidget*>();
    const bool inPanel = focus && panel.contains(focus);
    if (inPanel) lastInPanel_ = focus;

    if (key->key() == Qt::Key_F6 && (mods == Qt::NoModifier || mods == Qt::ShiftModifier)) {
        step(mods == Qt::ShiftModifier ? -1 : 1);
        return true;
    }
    if (mods == Qt::AltModifier && main && main->isVisible() && key->key() == Qt::Key_Q) {
        // The quizzes' menu, with the keyboard: the arrows, then Return starts a round.
        if (auto* quizzes = main->findChild<QPushButton*>(QStringLiteral("Quizzes")); quizzes && quizzes->menu()) {
            main->activateWindow();
            quizzes->setFocus(Qt::ShortcutFocusReason);
            lastInPanel_ = quizzes;
            showMenuFromKeyboard(quizzes);
        }
        return true;
    }
    if (mods == Qt::AltModifier && main && main->isVisible() &&
        (key->key() == Qt::Key_S || key->key() == Qt::Key_T || key->key() == Qt::Key_A)) {
        const char* control = key->key() == Qt::Key_S ? "Form1.Command20" : key->key() == Qt::Key_T ? "Form1.Command21" : "Form1.Command9";
        host_.act([this, control] { host_.sim().click(control); });
        if (key->key() == Qt::Key_S) {
            if (auto* list = main->findChild<QListWidget*>(QStringLiteral("Challenge")); list && list->isVisible()) {
                main->activateWindow();
                if (list->currentRow() < 0) {  // on the chosen entry, else the first
                    const QList<QListWidgetItem*> chosen = list->selectedItems();
                    list->setCurrentRow(chosen.isEmpty() ? 0 : list->row(chosen.front()));
                }
                list->setFocus(Qt::ShortcutFocusReason);
            }
        } else {
            enter(host_.window(key->key() == Qt::Key_T ? "Form33" : "Form7"));
        }
        return true;
    }
    // F1: a hint for the task that has the keyboard, or, at the console, the first open task.
    if (key->key() == Qt::Key_F1 && mods == Qt::NoModifier) {
        ChecklistForm* list = ChecklistForm::forHint(host_, window);
        if (!list) return false;  // no hints: the key goes where it always went
        if (window == list) list->askHint(list->taskWithKeyboard());
        else list->askHint(-1, true);
        return true;
    }
    if (!window || !focus) return false;

    const bool plain = mods == Qt::NoModifier;
    if (key->key() == Qt::Key_Escape && plain) {
        if (inPanel) {
            host_.returnKeyboard();
            return true;
        }
        if (isConsoleWindow(window)) return false;  // the console's own key
        if (findChecklistWindow(window->formName())) {
            // A checklist stays open (its ticks are told while it is): only the keyboard goes back.
            host_.returnKeyboard();
            return true;
        }
        window->close();  // as its close box
        host_.returnKeyboard();
        return true;
    }
    if (inPanel && (key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab) && !(mods & (Qt::ControlModifier | Qt::AltModifier))) {
        const int n = static_cast<int>(panel.size());
        const int by = key->key() == Qt::Key_Backtab || (mods & Qt::ShiftModifier) ? -1 : 1;
        QWidget* to = panel[((static_cast<int>(panel.indexOf(focus)) + by) % n + n) % n];
        to->setFocus(by > 0 ? Qt::TabFocusReason : Qt::BacktabFocusReason);
        lastInPanel_ = to;
        return true;
    }
    const bool press = plain && (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter || key->key() == Qt::Key_Space);
    if (press && qobject_cast<ClickArea*>(focus)) {
        pressFromKeyboard([focus] { static_cast<ClickArea*>(focus)->click(); });
        return true;
    }
    if (press && key->key() != Qt::Key_Space) {
        if (auto* list = qobject_cast<QListWidget*>(focus); list && list->currentIndex().isValid()) {
            pressFromKeyboard([list] { emit list->clicked(list->currentIndex()); });  // as a click on the entry
            return true;
        }
        if (auto* button = qobject_cast<QPushButton*>(focus); button && button->menu()) {
            showMenuFromKeyboard(button);
            return true;
        }
        if (auto* button = qobject_cast<QAbstractButton*>(focus); button && !button->property("brevikReadOnly").toBool()) {
            pressFromKeyboard([button] { button->click(); });  // Return presses a button, as Space does
            return true;
        }
    }
    return false;
}

void KeyboardCycle::pressFromKeyboard(const std::function<void()>& press) {
    const QList<FormWindow*> before = labWindows();
    host_.holdKeyboard(true);
    press();
    host_.holdKeyboard(false);
    // A window that the press opened takes the keyboard; otherwise it goes back to the console,
    // as after a click.
    // Of several (a checklist and the diagram that goes with it), the checklist.
    FormWindow* opened = nullptr;
    for (FormWindow* w : labWindows())
        if (!before.contains(w) && (!opened || !findChecklistWindow(opened->formName()))) opened = w;
    if (opened) enter(opened);
    else host_.returnKeyboard();
}

}  // namespace brevik::windows
