#pragma once
// One screen line of a console (Text1(i)): a locked, borderless line of text in the console
// font, drawn straight onto the console frame. Part of it can be selected with the mouse (the
// console view does the selecting) and its text is given to assistive technology.
#include <QString>
#include <QWidget>

namespace brevik::windows {

class ScreenLine : public QWidget {
    Q_OBJECT
public:
    // Only the start of a long line can be seen: this much of it is drawn (far more than the
    // line's width holds), and at most kToolTipUnits of it go into the tooltip. The glyphs are
    // never narrowed: a line wider than the screen line is cut at its edge, and shows whole in
    // its tooltip, when copied, and in a wider window.
    static constexpr int kShownUnits = 320;
    static constexpr int kToolTipUnits = 4000;
    // The end of the line, as a selection bound.
    static constexpr int kLineEnd = 1 << 30;

    explicit ScreenLine(QWidget* parent);
    // The whole line; the widget draws its start and, when the line is wider than the widget,
    // offers the whole of it as a tooltip.
    void setLine(const QString& line);
    const QString& line() const { return line_; }
    const QString& shownText() const { return shown_; }  // what is drawn
    bool isCut() const { return cut_; }                   // its end lies beyond the right edge

    // The character boundary (UTF-16 position in the line) nearest to x.
    int positionAt(int x) const;
    // Selects [from, to) of the line (to may be kLineEnd); from == to selects nothing.
    void setSelection(int from, int to);
    bool hasSelection() const { return selFrom_ < selTo_ && selFrom_ < line_.size(); }
    QString selectedText() const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void fit();  // cut and tooltip for the current text, font and width
    double xAt(int position) const;  // left edge of the character at `position`

    QString line_;
    QString shown_;
    bool cut_ = false;
    int selFrom_ = 0, selTo_ = 0;
};

}  // namespace brevik::windows
