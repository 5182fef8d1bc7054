#include "ChecklistForm.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QLabel>
#include <QPushButton>

#include "Accessible.h"
#include "Palette.h"
#include "Simulator.h"
#include "Twips.h"

namespace brevik::windows {

const QColor ChecklistForm::kDesktop(58, 110, 165);

namespace {
// A task's box: ticked by the simulator only. It takes the keyboard from Tab, so that a screen
// reader reads the tasks one by one, but neither a click nor Space changes it.
class TaskBox : public QCheckBox {
public:
    explicit TaskBox(QWidget* parent) : QCheckBox(parent) {}

protected:
    void nextCheckState() override {}
    bool hitButton(const QPoint&) const override { return false; }
};

// The face and text colours of the window, its boxes and its labels; the disabled boxes read as
// the labels do.
void setColors(QWidget* w, const QColor& back, const QColor& text) {
    setPaletteColor(w, QPalette::Window, back);
    setPaletteColor(w, QPalette::WindowText, text);
}
}  // namespace

ChecklistForm::ChecklistForm(WindowHost& host, const ChecklistWindow& list) : FormWindow(host, list.form), list_(list) {
    setFixedTitleBar(false);
    setKeyboard(Keyboard::NeverTakes);
    setWindowTitle(QString::fromStdString(list.caption));
    const QColor text = palette().color(QPalette::HighlightedText);
    setColors(this, kDesktop, text);
    setAutoFillBackground(true);

    const QFont font = sansFont(8.25, true);
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(10, 10, 10, 10);
    outer->setSpacing(10);
    auto* columns = new QHBoxLayout;
    columns->setSpacing(18);
    outer->addLayout(columns, 1);
    int columnCount = 1;
    for (const auto& task : list.tasks) columnCount = std::max(columnCount, task.column + 1);
    std::vector<QVBoxLayout*> column;
    for (int c = 0; c < columnCount; ++c) {
        column.push_back(new QVBoxLayout);
        column.back()->setSpacing(7);
        columns->addLayout(column.back(), 1);
    }
    for (const auto& task : list.tasks) {
        const QString name = QString::fromStdString(task.control);
        auto* box = new TaskBox(this);
        box->setObjectName(name);
        markAsReadOnly(box);  // ticked by the simulator only (before anything asks how to describe it)
        box->setAccessibleName(QString::fromStdString(task.text));
        box->setFocusPolicy(Qt::TabFocus);
        setColors(box, kDesktop, text);
        // A tick reads clearly: dark on white.
        setPaletteColor(box, QPalette::Base, Qt::white);
        setPaletteColor(box, QPalette::Text, QColor(16, 24, 40));
        // The task text beside it, wrapped to the column.
        auto* label = new QLabel(QString::fromStdString(task.text), this);
        label->setObjectName(name + QStringLiteral("Label"));
        label->setTextFormat(Qt::PlainText);
        label->setWordWrap(true);
        label->setFont(font);
        label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        label->setFocusPolicy(Qt::NoFocus);
        setColors(label, kDesktop, text);
        auto* row = new QHBoxLayout;
        row->setSpacing(6);
        row->addWidget(box, 0, Qt::AlignTop);
        row->addWidget(label, 1);
        column[task.column]->addLayout(row);
        boxes_.push_back(box);
    }
    for (auto* c : column) c->addStretch(1);

    if (list.closeButton) {
        auto* close = new QPushButton(QStringLiteral("Close"), this);
        close->setObjectName(QStringLiteral("Command1"));
        close->setFont(font);
        close->setFocusPolicy(Qt::TabFocus);
        close->setMinimumWidth(px(1215));
        connect(close, &QPushButton::clicked, this, [this] { clickControl(QStringLiteral("Command1")); });
        outer->addWidget(close, 0, Qt::AlignHCenter);
    }

    // The catalogue's size, taller if a long task text needs it: nothing is cut.
    const int width = px(list.width);
    const int height = std::max(px(list.height), outer->totalHeightForWidth(width));
    setFixedSize(width, height);
    // Most checklists have their place; the others go where the system puts new windows.
    if (list.placed) move(px(list.x), px(list.y));
    refresh();
}

void ChecklistForm::refresh() {
    // A hidden list says nothing to assistive technology: its boxes catch up when it is shown.
    if (!isVisible()) return;
    for (std::size_t i = 0; i < boxes_.size(); ++i) {
        // During an exam the boxes stay empty, and nothing is told, until the hand-in.
        const bool ticked = sim().checklists.value(list_.form, list_.tasks[i].control) == 1 && !sim().answersHidden();
        if (ticked == boxes_[i]->isChecked()) continue;
        boxes_[i]->setChecked(ticked);
        // A tick is told once, while the list is shown.
        if (ticked) announce(this, QStringLiteral("ticked: ") + QString::fromStdString(list_.tasks[i].text));
    }
}

void ChecklistForm::showEvent(QShowEvent* event) {
    FormWindow::showEvent(event);
    for (std::size_t i = 0; i < boxes_.size(); ++i)  // silently: what was ticked meanwhile is no news
        boxes_[i]->setChecked(sim().checklists.value(list_.form, list_.tasks[i].control) == 1 && !sim().answersHidden());
}

}  // namespace brevik::windows
