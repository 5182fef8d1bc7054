#pragma once
// One screen line of a console (Text1(i)): a locked, borderless line of text in the console
// font, drawn straight onto the console frame.
#include <QString>
#include <QWidget>

namespace brevik::windows {

class ScreenLine : public QWidget {
    Q_OBJECT
public:
    // Only the start of a long line can be seen: this much of it is drawn (far more than the
    // line's width holds), and at most kToolTipUnits of it go into the tooltip.
    static constexpr int kShownUnits = 320;
    static constexpr int kToolTipUnits = 4000;

    explicit ScreenLine(QWidget* parent);
    // The whole line; the widget draws its start and, when the line is wider than the widget,
    // offers the whole of it as a tooltip.
    void setLine(const QString& line);
    const QString& line() const { return line_; }
    const QString& shownText() const { return shown_; }  // what is drawn

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString line_;
    QString shown_;
};

}  // namespace brevik::windows
