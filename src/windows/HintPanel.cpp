/*
 * A hint window for a checklist. It is a tool window over a pale yellow background, holding a bold
 * title and wrapped, selectable text at a fixed width. showHint() and updateText() set the text
 * and then call fit(). fit() sizes the height to the text. On the first call it places the window
 * beside the checklist through placeOnDesk. After that it only moves the window up when its bottom
 * would leave the screen's free area.
 */
#include "windows/HintPanel.h"

#include <algorithm>

#include <QGuiApplication>
#include <QLabel>
#include <QScreen>
#include <QVBoxLayout>

#include "windows/Accessible.h"
#include "windows/Palette.h"
#include "windows/Placement.h"
#include "windows/Twips.h"
#include "windows/WindowHost.h"

namespace brevik::windows {

// Parented to the checklist, so it closes and is destroyed with it; the flags keep it on top and
// away from the keyboard.
HintPanel::HintPanel(WindowHost& host, QWidget* checklist)
    : QWidget(checklist, Qt::Tool | Qt::WindowStaysOnTopHint | Qt::WindowDoesNotAcceptFocus), host_(host), checklist_(checklist) {
    setObjectName(QStringLiteral("HintPanel"));
    // Showing without activating keeps the keyboard where it was when a hint appears.
    setAttribute(Qt::WA_ShowWithoutActivating);
    setWindowTitle(QStringLiteral("Hint"));
    setAccessibleName(QStringLiteral("Hint"));
    setAutoFillBackground(true);
    setPaletteColor(this, QPalette::Window, QColor(255, 250, 225));
    setPaletteColor(this, QPalette::WindowText, QColor(16, 24, 40));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(10, 8, 10, 10);
    layout->setSpacing(6);
    title_ = new QLabel(this);
    title_->setObjectName(QStringLiteral("HintTitle"));
    title_->setFont(sansFont(8.25, true));
    title_->setWordWrap(true);
    title_->setTextFormat(Qt::PlainText);
    text_ = new QLabel(this);
    text_->setObjectName(QStringLiteral("HintText"));
    text_->setFont(sansFont(9.75, false));
    text_->setWordWrap(true);
    text_->setTextFormat(Qt::PlainText);
    text_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    text_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    layout->addWidget(title_);
    layout->addWidget(text_, 1);
    // The width is fixed before any fit(), because the height is computed for this width.
    setFixedWidth(px(4200));
}

QString HintPanel::text() const { return text_->text(); }

void HintPanel::showHint(const QString& title, const QString& text) {
    title_->setText(title);
    text_->setText(text);
    text_->setAccessibleName(title);
    text_->setAccessibleDescription(text);
    // fit() runs before show(), so the first placement uses the final size.
    fit();
    show();
    raise();
    announce(this, title + QStringLiteral(": ") + text);
}

void HintPanel::updateText(const QString& text, const QString& spoken) {
    text_->setText(text);
    text_->setAccessibleDescription(text);
    fit();
    if (!spoken.isEmpty()) announce(this, spoken);
}

// As tall as its text; placed at the first hint, and moved up when a longer text would reach
// past the bottom of the screen.
void HintPanel::fit() {
    // The height is the layout's height for the fixed width, so longer text makes a taller window.
    setFixedHeight(layout()->totalHeightForWidth(width()));
    if (!placed_) {
        place();
        return;
    }
    // Falls back to the primary screen; with no screen at all, the window stays where it is.
    const QScreen* screen = checklist_->screen() ? checklist_->screen() : QGuiApplication::primaryScreen();
    if (!screen) return;
    const QRect free = screen->availableGeometry();
    const QRect outer = host_.outerRect(this);
    // For example, with an outer bottom of 1100, a free bottom of 1040 and y at 900, the window
    // moves to y 840; it is never moved above free.top().
    if (outer.bottom() > free.bottom()) move(x(), std::max(free.top(), y() - (outer.bottom() - free.bottom())));
}

// Beside the checklist, clear of the console's screen lines where the screen has room.
void HintPanel::place() {
    const QScreen* screen = checklist_->screen() ? checklist_->screen() : QGuiApplication::primaryScreen();
    if (!screen) return;
    DeskRequest request;
    request.available = screen->availableGeometry();
    request.keepClear = host_.consoleScreenArea();
    request.console = host_.consoleWindowArea();
    request.near = host_.outerRect(checklist_);
    // The checklist is also listed among the windows to avoid, so the hint does not cover it.
    request.others.push_back(request.near);
    request.size = host_.outerRect(this).size();
    request.given = request.near.topRight();
    request.slot = Slot::Beside;
    move(placeOnDesk(request));
    // This is set only after a move, so if no screen was found, the next fit() tries placing
    // again.
    placed_ = true;
}

}  // namespace brevik::windows
