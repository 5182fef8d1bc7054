#include "windows/ScreenLine.h"

#include <algorithm>

#include <QEvent>
#include <QFontMetricsF>
#include <QPainter>

#include "windows/Accessible.h"

namespace brevik::windows {

namespace {
constexpr int kIndent = 2;  // the command line's text starts 2 pixels in: keep the column
}

ScreenLine::ScreenLine(QWidget* parent) : QWidget(parent) {
    installAccessibleFactory();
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
    selFrom_ = selTo_ = 0;
    fit();
    update();
    // (Not told on its own: the line is part of the terminal's text, whose changes the console
    // tells.)
}

void ScreenLine::fit() {
    const double room = width() - kIndent;
    const double natural = QFontMetricsF(font()).horizontalAdvance(shown_);
    cut_ = natural > room + 0.01 || shown_.size() < line_.size();
    QString tip;
    if (cut_) {
        tip = line_.size() > kToolTipUnits ? line_.left(kToolTipUnits) + QChar(0x2026) : line_;
        tip = QStringLiteral("<pre>%1</pre>").arg(tip.toHtmlEscaped());
    }
    if (tip != toolTip()) setToolTip(tip);
}

void ScreenLine::resizeEvent(QResizeEvent*) { fit(); }

void ScreenLine::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    if (event->type() == QEvent::FontChange) fit();
}

double ScreenLine::xAt(int position) const {
    position = std::clamp(position, 0, static_cast<int>(shown_.size()));
    return kIndent + QFontMetricsF(font()).horizontalAdvance(shown_.left(position));
}

int ScreenLine::positionAt(int x) const {
    // The last boundary at or left of x, found by halving (the advance grows with the length).
    int low = 0, high = static_cast<int>(shown_.size());
    while (low < high) {
        const int mid = (low + high + 1) / 2;
        if (xAt(mid) <= x) low = mid;
        else high = mid - 1;
    }
    int position = low;
    if (position < shown_.size() && x - xAt(position) > xAt(position + 1) - x) ++position;
    if (position > 0 && position < shown_.size() && shown_.at(position).isLowSurrogate()) --position;
    // Past the drawn end of a line that goes on: the rest of the line.
    if (position == shown_.size() && line_.size() > shown_.size()) return static_cast<int>(line_.size());
    if (position == shown_.size() && cut_ && x >= width() - 1) return static_cast<int>(line_.size());
    return position;
}

void ScreenLine::setSelection(int from, int to) {
    if (from == selFrom_ && to == selTo_) return;
    selFrom_ = from;
    selTo_ = to;
    update();
}

QString ScreenLine::selectedText() const {
    if (!hasSelection()) return {};
    return line_.mid(selFrom_, std::min<qsizetype>(selTo_, line_.size()) - selFrom_);
}

void ScreenLine::paintEvent(QPaintEvent*) {
    const bool selected = selFrom_ < selTo_ && selFrom_ <= shown_.size();
    if (shown_.isEmpty() && !selected) return;
    QPainter painter(this);
    const int baseline = QFontMetrics(font()).ascent();
    auto drawText = [&](const QColor& color) {
        painter.save();
        painter.translate(kIndent, 0);
        painter.setPen(color);
        painter.drawText(QPointF(0, baseline), shown_);
        painter.restore();
    };
    drawText(palette().color(QPalette::WindowText));
    if (selected) {
        // The selected stretch in reverse, as a terminal shows it.
        const double left = xAt(selFrom_), right = selTo_ >= shown_.size() ? width() : xAt(selTo_);
        const QRectF band(left, 0, right - left, height());
        painter.fillRect(band, palette().color(QPalette::Highlight));
        painter.setClipRect(band);
        drawText(palette().color(QPalette::HighlightedText));
    }
}

}  // namespace brevik::windows
