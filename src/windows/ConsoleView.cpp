#include "ConsoleView.h"

#include <QScrollBar>
#include <QSignalBlocker>

#include "CommandLineEdit.h"
#include "ScreenLine.h"
#include "Twips.h"
#include "console/Console.h"

namespace brevik::windows {

ConsoleView::ConsoleView(WindowHost& host, const ConsoleLayout& layout, QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("console"));
    setGeometry(parent->rect());
    const QFont mono = consoleFont();

    for (std::size_t i = 0; i < layout.lines.size(); ++i) {
        auto* line = new ScreenLine(this);
        line->setObjectName(QStringLiteral("Text1(%1)").arg(i));
        line->setGeometry(layout.lines[i]);
        line->setFont(mono);
        QPalette p = line->palette();
        p.setColor(QPalette::WindowText, layout.text);
        line->setPalette(p);
        lines_.push_back(line);
    }

    commandLine_ = new CommandLineEdit(host, this);
    commandLine_->setObjectName(QStringLiteral("txtCommandLine"));
    commandLine_->setGeometry(layout.commandLine);
    commandLine_->setFont(mono);
    commandLine_->setTextMargins(0, 0, 0, 0);
    {
        QPalette p = commandLine_->palette();
        p.setColor(QPalette::Base, Qt::transparent);  // the console's picture shows through
        p.setColor(QPalette::Text, layout.text);
        commandLine_->setPalette(p);
    }

    if (!layout.scrollBar.isNull()) {
        scrollBar_ = new QScrollBar(Qt::Vertical, this);
        scrollBar_->setObjectName(QStringLiteral("VScroll1"));
        scrollBar_->setGeometry(layout.scrollBar);
        scrollBar_->setSingleStep(1);
        scrollBar_->setPageStep(1);
        scrollBar_->setFocusPolicy(Qt::NoFocus);
        connect(scrollBar_, &QScrollBar::valueChanged, this, &ConsoleView::scrolled);
    }
    setFocusProxy(commandLine_);
}

void ConsoleView::draw(const Console& console, const ScrollBar* bar) {
    for (std::size_t i = 0; i < lines_.size() && i < console.screen.size(); ++i)
        lines_[i]->setLine(QString::fromStdString(console.screen[i]));
    commandLine_->showTextBox(console.commandLine);
    if (scrollBar_ && bar) {
        const QSignalBlocker block(scrollBar_);
        scrollBar_->setRange(bar->minimum(), bar->maximum());
        scrollBar_->setValue(bar->value());
    }
}

}  // namespace brevik::windows
