#include "windows/ChecklistForm.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QLabel>
#include <QPushButton>

#include <QApplication>
#include <QMouseEvent>

#include "windows/Accessible.h"
#include "windows/HintPanel.h"
#include "script/Hints.h"
#include "script/Labs.h"
#include "windows/Palette.h"
#include "engine/Simulator.h"
#include "windows/Twips.h"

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
        leaveOutOfTree(label);  // its task is the box's name: read once, with the box
        setColors(label, kDesktop, text);
        auto* row = new QHBoxLayout;
        row->setSpacing(6);
        row->addWidget(box, 0, Qt::AlignTop);
        row->addWidget(label, 1);
        column[task.column]->addLayout(row);
        boxes_.push_back(box);
        labels_.push_back(label);
        // A click on a task selects it for the Hint button.
        box->installEventFilter(this);
        label->installEventFilter(this);
    }
    for (auto* c : column) c->addStretch(1);

    auto* buttons = new QHBoxLayout;
    buttons->setSpacing(12);
    buttons->addStretch(1);
    if (host.hintsAllowed()) {
        hintButton_ = new QPushButton(QStringLiteral("Hint"), this);
        hintButton_->setObjectName(QStringLiteral("Hint"));
        hintButton_->setFont(font);
        hintButton_->setFocusPolicy(Qt::TabFocus);
        hintButton_->setMinimumWidth(px(1215));
        hintButton_->setToolTip(QStringLiteral("A hint for the selected task, or the first one not done; again for the exact lines (F1)"));
        // Its description is the tool tip: a description set here would be told again by every
        // checklist built hidden while the student types.
        hintButton_->setAccessibleName(QStringLiteral("Hint"));
        connect(hintButton_, &QPushButton::clicked, this, [this] { askHint(taskWithKeyboard()); });
        buttons->addWidget(hintButton_);
    }
    if (list.closeButton) {
        auto* close = new QPushButton(QStringLiteral("Close"), this);
        close->setObjectName(QStringLiteral("Command1"));
        close->setFont(font);
        close->setFocusPolicy(Qt::TabFocus);
        close->setMinimumWidth(px(1215));
        connect(close, &QPushButton::clicked, this, [this] { clickControl(QStringLiteral("Command1")); });
        buttons->addWidget(close);
    }
    buttons->addStretch(1);
    if (hintButton_ || list.closeButton) outer->addLayout(buttons);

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
    updateLineNote();
}

void ChecklistForm::updateLineNote() {
    if (!panel_ || !panel_->isVisible() || shownLevel_ < 1 || noteLine_ == sim().lastLine().count) return;
    noteLine_ = sim().lastLine().count;
    const GradedLab* lab = labOfForm(list_.form);
    const LabHints* hints = lab ? hintsFor(lab->id) : nullptr;
    if (!hints || !hints->available) return;
    const std::string note = lineNote(sim(), hints->tasks[static_cast<std::size_t>(shownTask_)], shownLevel_);
    if (note == shownNote_) return;
    shownNote_ = note;
    panel_->updateText(withNote(), QString::fromStdString(note));
}

QString ChecklistForm::withNote() const {
    return shownNote_.empty() ? shownText_ + shownTail_
                              : shownText_ + QStringLiteral("\n\n") + QString::fromStdString(shownNote_) + shownTail_;
}

void ChecklistForm::showEvent(QShowEvent* event) {
    FormWindow::showEvent(event);
    for (std::size_t i = 0; i < boxes_.size(); ++i)  // silently: what was ticked meanwhile is no news
        boxes_[i]->setChecked(sim().checklists.value(list_.form, list_.tasks[i].control) == 1 && !sim().answersHidden());
}

bool ChecklistForm::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::MouseButtonPress)
        for (std::size_t i = 0; i < boxes_.size(); ++i)
            if (watched == boxes_[i] || watched == labels_[i]) selected_ = static_cast<int>(i);
    return FormWindow::eventFilter(watched, event);
}

int ChecklistForm::taskWithKeyboard() const {
    const QWidget* focus = QApplication::focusWidget();
    for (std::size_t i = 0; i < boxes_.size(); ++i)
        if (boxes_[i] == focus) return static_cast<int>(i);
    return -1;
}

QString ChecklistForm::hintText() const { return panel_ ? panel_->text() : QString(); }

ChecklistForm* ChecklistForm::forHint(WindowHost& host, QWidget* window) {
    if (!host.hintsAllowed()) return nullptr;
    if (auto* list = qobject_cast<ChecklistForm*>(window); list && list->isVisible()) return list;
    for (const GradedLab& lab : labs())
        if (lab.position == host.sim().panel.challengeSelected)
            if (auto* list = qobject_cast<ChecklistForm*>(host.window(lab.window->form)); list && list->isVisible()) return list;
    return nullptr;
}

void ChecklistForm::askHint(int task, bool firstOpen) {
    if (!host().hintsAllowed()) return;
    const GradedLab* lab = labOfForm(list_.form);
    if (!lab) return;
    const int count = static_cast<int>(list_.tasks.size());
    if ((task < 0 || task >= count) && !firstOpen) task = selected_;
    if (task < 0 || task >= count) {
        task = -1;
        for (int i = 0; i < count && task < 0; ++i)
            if (sim().checklists.value(list_.form, list_.tasks[static_cast<std::size_t>(i)].control) != 1 || sim().answersHidden())
                task = i;  // during an exam every task looks open: the ticks are not told
        if (task < 0) task = 0;  // every task done: the first one's hint
    }
    const int level = task == shownTask_ && shownLevel_ >= 1 ? 2 : 1;
    const LabHints* hints = hintsFor(lab->id);
    const TaskHint* hint = hints && hints->available ? &hints->tasks[static_cast<std::size_t>(task)] : nullptr;
    const QString taskText = QString::fromStdString(list_.tasks[static_cast<std::size_t>(task)].text);
    QString title, text, tail;  // the note goes between the hint and its tail
    if (!hint) {
        title = QStringLiteral("No hint: ") + taskText;
        text = QStringLiteral("Hints are not available for this lab: %1.")
                   .arg(QString::fromStdString(hints ? hints->reason : "its model answer is missing"));
    } else {
        const std::string id = taskId(*lab, static_cast<std::size_t>(task));
        host().act([this, &id, level] { sim().askHint(id, level); });
        title = QStringLiteral("Hint %1 of 2 for \"%2\"").arg(level).arg(taskText);
        if (level == 1) {
            text = QString::fromStdString(hint->levelOne);
            tail = QStringLiteral("\n\nPress Hint (or F1) again for the exact lines.");
        } else {
            text = QString::fromStdString(hint->levelTwo);
            if (hint->atConsole) {
                const std::string way = wayThereInWords(sim(), *hint);
                text += way.empty() ? QStringLiteral("\n\nYour console is there now.")
                                    : QStringLiteral("\n\nFrom where your console is now: %1.").arg(QString::fromStdString(way));
            }
        }
    }
    shownTask_ = task;
    shownLevel_ = hint ? level : 0;
    shownText_ = text;
    shownTail_ = tail;
    shownNote_ = hint ? lineNote(sim(), *hint, level) : std::string();
    noteLine_ = sim().lastLine().count;
    if (!panel_) panel_ = new HintPanel(host(), this);
    panel_->showHint(title, withNote());
}

}  // namespace brevik::windows
