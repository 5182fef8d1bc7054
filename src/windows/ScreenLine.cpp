#include "ScreenLine.h"

#include <QPainter>

namespace brevik::windows {

namespace {
constexpr int kIndent = 2;  // the command line's text starts 2 pixels in: keep the column
}

ScreenLine::ScreenLine(QWidget* parent) : QWidget(parent) {
    setAttribute(Qt::WA_NoSystemBackground);
    setAttribute(Qt::WA_OpaquePaintEvent, false);
    setFocusPolicy(Qt::NoFocus);
}

void ScreenLine::setLine(const QString& line) {
    if (line == line_) return;
    line_ = line;
    shown_ = line.left(kShownUnits);
    if (shown_.size() < line.size() && shown_.back().isHighSurrogate()) shown_.chop(1);
    // Control characters (a pasted tab or line break) are drawn as blanks, one for one.
    for (QChar& c : shown_)
        if (c.unicode() < 0x20) c = QLatin1Char(' ');
    const bool cut = kIndent + fontMetrics().horizontalAdvance(shown_) > width();
    QString tip;
    if (cut) {
        tip = line.size() > kToolTipUnits ? line.left(kToolTipUnits) + QChar(0x2026) : line;
        tip = QStringLiteral("<pre>%1</pre>").arg(tip.toHtmlEscaped());
    }
    setToolTip(tip);
    update();
}

void ScreenLine::paintEvent(QPaintEvent*) {
    if (shown_.isEmpty()) return;
    QPainter painter(this);
    painter.setPen(palette().color(QPalette::WindowText));
    painter.drawText(QPoint(kIndent, fontMetrics().ascent()), shown_);
}

}  // namespace brevik::windows
