#include "windows/MainWindow.h"

#include <algorithm>
#include <cmath>

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QPainter>
#include <QPushButton>
#include <QRandomGenerator>
#include <QResizeEvent>
#include <QSignalBlocker>
#include <QTimer>

#include "windows/CommandLineEdit.h"
#include "windows/Accessible.h"
#include "windows/ConsoleView.h"
#include "windows/ExamClock.h"
#include "windows/HandInDesk.h"
#include "windows/Palette.h"
#include "windows/Pictures.h"
#include "windows/Quit.h"
#include "windows/QuizWindow.h"
#include "engine/Scenario.h"
#include "engine/Simulator.h"
#include "windows/Twips.h"
#include "windows/Zoom.h"

namespace brevik::windows {

namespace {

constexpr int kPictureX = 120, kPictureY = 240;  // Picture2: the console lies inside it
const QRect kConsolePicture = twipsRect(kPictureX, kPictureY, 8355, 8175);
const QRect kCommandframe = twipsRect(3120, 1440, 11895, 8655);
// The panel's picture: the right part of the window from x 570.
constexpr int kPanelX = 570;
// The console frame's edges that keep their shape when it is stretched: the name plate and the
// status lamp above the screen, and the rounded corners.
const QMarginsF kConsoleFrameEdges(230, 80, 90, 25);
const QColor kSky(0x12, 0x33, 0x74), kPanel(0x1d, 0x45, 0x92), kScreen(0x0b, 0x14, 0x0f);

const QColor kPanelText(236, 242, 255);
const QString kSizeKey = QStringLiteral("Form1/size");
const QString kMaximisedKey = QStringLiteral("Form1/maximised");

// A place in window twips, relative to the console frame picture.
QRect inPicture(int x, int y, int width, int height) {
    return twipsRect(x - kPictureX, y - kPictureY, width, height);
}

QLabel* label(QWidget* parent, const char* name, const QString& text, const QFont& font) {
    auto* l = new QLabel(text, parent);
    l->setObjectName(QString::fromLatin1(name));
    l->setTextFormat(Qt::PlainText);
    l->setFont(font);
    return l;
}

QPushButton* button(QWidget* parent, const char* name, const char* caption, double points) {
    auto* b = new QPushButton(QString::fromLatin1(caption), parent);
    b->setObjectName(QString::fromLatin1(name));
    b->setFont(sansFont(points, true));
    b->setFocusPolicy(Qt::TabFocus);  // a click leaves the keyboard with the command line; F6 reaches it
    // One family of buttons in the panel's blues.
    b->setStyleSheet(QStringLiteral(
        "QPushButton { color: #0d2350; border: 1px solid #8fb0ea; border-radius: 6px; padding: 2px;"
        " background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #f7faff, stop:1 #c6d8f6); }"
        "QPushButton:hover { border-color: #ffffff;"
        " background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #ffffff, stop:1 #d8e6fc); }"
        "QPushButton:pressed { background: #adc6ef; }"));
    return b;
}

void forgetCurrentEntry(QListWidget* list) {
    if (list->currentIndex().isValid()) list->selectionModel()->setCurrentIndex(QModelIndex(), QItemSelectionModel::NoUpdate);
}

QRect scaled(const QRectF& r) {
    return QRect(QPoint(static_cast<int>(std::lround(r.left())), static_cast<int>(std::lround(r.top()))),
                 QPoint(static_cast<int>(std::lround(r.right())) - 1, static_cast<int>(std::lround(r.bottom())) - 1));
}

}  // namespace

MainWindow::MainWindow(WindowHost& host) : FormWindow(host, "Form1") {
    setWindowTitle(QStringLiteral("Brevik"));
    setMinimumSize(static_cast<int>(std::ceil(kGivenSize.width() * kSmallestScale)),
                   static_cast<int>(std::ceil(kGivenSize.height() * kSmallestScale)));
    setPaletteColor(this, QPalette::Window, palette().color(QPalette::Highlight));

    // Beneath everything: a click on an empty part of the right panel hides the challenge list.
    frame_ = new ClickArea(this);
    frame_->setObjectName(QStringLiteral("Commandframe"));
    connect(static_cast<ClickArea*>(frame_), &ClickArea::clicked, this, [this] { click("Commandframe"); });
    leaveOutOfTree(frame_);  // a mouse's target only: nothing for assistive technology

    // ---- The console: frame picture, 25 screen lines, command line, scroll bar.
    console_ = new PictureBox(QStringLiteral(":/console.svg"), this);
    console_->setObjectName(QStringLiteral("Picture2"));
    console_->setGeometry(kConsolePicture);
    passThroughInTree(console_);  // the console itself is what assistive technology sees

    ConsoleLayout layout;
    constexpr int kLineWidth = 7800 + kPictureX - 480 - 60;  // up to the scroll bar
    for (int i = 0; i < 25; ++i) {
        const int height = (i >= 3 && i <= 5) ? 255 : 195;
        layout.lines.push_back(inPicture(480, 1560 + 240 * i, kLineWidth, height));
    }
    layout.commandLine = inPicture(480, 7560, 6615, 255);
    layout.scrollBar = twipsRect(7800, 1200, 255, 6375);
    layout.screen = kScreen;
    layout.name = QStringLiteral("Router console");
    consoleView_ = new ConsoleView(host, layout, console_);
    connect(consoleView_, &ConsoleView::scrolled, this,
            [this](int value) { this->host().act([this, value] { sim().scroll(value); }); });

    // ---- The control panel.
    // The panel's only slanted text, all of it in the face's own letters: no other face is
    // looked for to stand in for missing ones (a search as long as opening the face).
    QFont slanted = sansFont(15.75, false, true);
    slanted.setStyleStrategy(QFont::NoFontMerging);
    auto* password = label(this, "Label3", QStringLiteral("  password: ") + QString::fromUtf8(scenario::kEnablePassword), slanted);
    password->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    password->setAutoFillBackground(true);
    setPaletteColor(password, QPalette::Window, QColor(28, 78, 178));
    setPaletteColor(password, QPalette::WindowText, kPanelText);
    addToPanel(password, twipsRect(8760, 1320, 2775, 495));

    const struct {
        const char* name;
        const char* caption;
        QRect place;
        double points;
    } buttons[] = {
        {"Command9", "About Brevik", twipsRect(9240, 600, 1815, 615), 9.75},
        {"Command21", "View Topology", twipsRect(8880, 1920, 2775, 975), 14.25},
        {"Command20", "Select Challenge", twipsRect(8880, 3120, 2775, 975), 14.25},
    };
    for (const auto& b : buttons) {
        QPushButton* w = button(this, b.name, b.caption, b.points);
        const char* name = b.name;
        connect(w, &QPushButton::clicked, this, [this, name] { click(name); });
        addToPanel(w, b.place);
    }

    // Router pictures, their captions, the click areas above them.
    const struct {
        const char* picture;
        int pictureX;
        const char* area;
        int areaX, areaY;
        const char* caption;
        const char* captionName;
    } routers[] = {
        {"Command11", 8760, "Command10", 8640, 4320, "Router A", "A"},
        {"Image3", 9840, "Image24", 9720, 4440, "Router B", "Label1"},
        {"Image11", 10920, "Image26", 10800, 4440, "Router C", "Label2"},
    };
    for (const auto& r : routers) {
        auto* picture = new PictureBox(QStringLiteral(":/router.svg"), this);
        picture->setObjectName(QString::fromLatin1(r.picture));
        picture->setAccessibleName(QStringLiteral("%1 picture").arg(QString::fromLatin1(r.caption)));
        addToPanel(picture, twipsRect(r.pictureX, 4440, 750, 750));
        // Centred under its picture.
        auto* caption = label(this, r.captionName, QString::fromLatin1(r.caption), sansFont(9.75, true));
        caption->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
        setPaletteColor(caption, QPalette::WindowText, kPanelText);
        addToPanel(caption, twipsRect(r.pictureX + 375 - 540, 5280, 1080, 255));
    }
    // Between the routers and the lab picture: the quizzes, each a new round from a seed of its own.
    QPushButton* quizzes = button(this, "Quizzes", "Quizzes", 9.75);
    quizzes->setAccessibleName(QStringLiteral("Quizzes"));
    auto* quizMenu = new QMenu(quizzes);
    quizMenu->setObjectName(QStringLiteral("QuizMenu"));
    for (const QuizKind kind : {QuizKind::Subnet, QuizKind::Acl}) {
        QAction* start = quizMenu->addAction(QString::fromUtf8(quizTitle(kind).data(), static_cast<qsizetype>(quizTitle(kind).size())));
        connect(start, &QAction::triggered, this, [this, kind] {
            const std::uint32_t seed = QRandomGenerator::global()->generate();
            this->host().act([this, kind, seed] { sim().startQuiz(kind, seed); });
        });
    }
    quizzes->setMenu(quizMenu);
    addToPanel(quizzes, twipsRect(8640, 5610, 3015, 330));

    // Beneath the lab picture: Hand In (where the settings name a hand-in folder) and the exam's
    // time left.
    if (HandInDesk* desk = host.handInDesk) {
        QPushButton* handIn = button(this, "HandIn", "Hand In", 9.75);
        handIn->setAccessibleName(QStringLiteral("Hand In"));
        handIn->setAccessibleDescription(QStringLiteral("Hands the session in to the class folder (Alt+H)"));
        handIn->setToolTip(QStringLiteral("Hands the session in to the class folder (Alt+H)"));
        connect(handIn, &QPushButton::clicked, desk, [desk] { desk->handIn(); });
        addToPanel(handIn, twipsRect(8640, 8055, 1380, 390));
        auto* key = new QAction(this);
        key->setShortcut(QKeySequence(Qt::ALT | Qt::Key_H));
        connect(key, &QAction::triggered, handIn, &QPushButton::click);
        addAction(key);
    }
    if (ExamClock* clock = host.examClock) {
        QLabel* left = label(this, "TimeLeft", clock->text(), sansFont(9.75, true));
        left->setAlignment(Qt::AlignCenter);
        left->setAutoFillBackground(true);
        setPaletteColor(left, QPalette::Window, QColor(28, 78, 178));
        setPaletteColor(left, QPalette::WindowText, kPanelText);
        left->setAccessibleName(QStringLiteral("Exam time"));
        left->setFocusPolicy(Qt::TabFocus);
        connect(clock, &ExamClock::changed, left, [left, clock](const QString& text) {
            left->setText(text);
            left->setAccessibleDescription(text);
            // The last minutes in a colour that warns.
            setPaletteColor(left, QPalette::Window, clock->secondsLeft() < 300 ? QColor(160, 30, 30) : QColor(28, 78, 178));
        });
        addToPanel(left, twipsRect(10140, 8055, 1515, 390));
    }

    auto* image1 = new PictureBox(QStringLiteral(":/image1.svg"), this);
    image1->setObjectName(QStringLiteral("Image1"));
    leaveOutOfTree(image1);  // the lab's picture says nothing the router buttons do not
    addToPanel(image1, twipsRect(8640, 6000, 3015, 1995));

    for (int d = 0; d < 3; ++d) {
        auto* area = new ClickArea(this);
        area->setObjectName(QString::fromLatin1(routers[d].area));
        area->setCursor(Qt::PointingHandCursor);
        const QString caption = QString::fromLatin1(routers[d].caption);
        area->setToolTip(QStringLiteral("%1 (Alt+%2)").arg(caption).arg(d + 1));
        area->setAccessibleName(caption);
        area->setAccessibleDescription(QStringLiteral("Selects the router the console is connected to (Alt+%1)").arg(d + 1));
        area->setFocusPolicy(Qt::TabFocus);
        markAsChoice(area);
        const char* name = routers[d].area;
        connect(area, &ClickArea::clicked, this, [this, name] { click(name); });
        addToPanel(area, twipsRect(routers[d].areaX, routers[d].areaY, 975, 855));
        routerAreas_[d] = area;
        // Alt+1, Alt+2, Alt+3: a click on Router A, B, C.
        auto* select = new QAction(this);
        select->setShortcut(QKeySequence(QKeyCombination(Qt::AltModifier, static_cast<Qt::Key>(Qt::Key_1 + d))));
        connect(select, &QAction::triggered, area, &ClickArea::click);
        addAction(select);
    }

    // The picture boxes are drawn as part of the window's face.
    for (PictureBox* box : findChildren<PictureBox*>()) box->setDrawnByWindow(true);
    setAttribute(Qt::WA_OpaquePaintEvent);

    // Escape closes the About window while it is open, wherever the keyboard is.
    closeAbout_ = new QAction(this);
    closeAbout_->setShortcut(QKeySequence(Qt::Key_Escape));
    closeAbout_->setEnabled(false);
    connect(closeAbout_, &QAction::triggered, this, [this] { this->host().act([this] { sim().close("Form7"); }); });
    addAction(closeAbout_);
    addZoomKeys(this, [this](int step) { zoom(step); });

    rememberLater_ = new QTimer(this);
    rememberLater_->setSingleShot(true);
    rememberLater_->setInterval(400);
    connect(rememberLater_, &QTimer::timeout, this, &MainWindow::rememberSize);

    // The size of the last run, or the given size; made smaller where the screen is smaller.
    QSize size = remembered(kSizeKey).toSize();
    if (!size.isValid() || size.width() < minimumWidth() || size.height() < minimumHeight()) {
        // The first run: large enough to read at first sight, all of it at one scale.
        const double s = initialScale(this, kGivenSize);
        size = QSize(static_cast<int>(std::lround(kGivenSize.width() * s)), static_cast<int>(std::lround(kGivenSize.height() * s)));
    }
    resize(fitted(size, roomOnScreen(this)));
    if (remembered(kMaximisedKey).toBool()) setWindowState(Qt::WindowMaximized);
    layOut();

    setFocusProxy(consoleView_);
    refresh();
}

MainWindow::~MainWindow() {
    delete quiz_;
    if (rememberLater_->isActive()) rememberSize();
}

void MainWindow::addToPanel(QWidget* widget, const QRect& given, bool scaleFont) {
    widget->setGeometry(given);
    panel_.append({widget, given, widget->font(), scaleFont});
}

double MainWindow::scale() const {
    return std::min(double(width()) / kGivenSize.width(), double(height()) / kGivenSize.height());
}

QRect MainWindow::consoleArea() const { return {console_->mapToGlobal(QPoint(0, 0)), console_->size()}; }

QRect MainWindow::panelControlsArea() const {
    QRect area;
    for (const PanelControl& c : panel_)
        if (c.widget->objectName() != QLatin1String("Image1") && c.widget->isVisibleTo(this)) area |= c.widget->geometry();
    return area.isNull() ? area : QRect(mapToGlobal(area.topLeft()), area.size());
}

void MainWindow::layOut() {
    const double s = scale();
    // The console takes the extra width (longer lines), up to a shape that still reads as a
    // console; what is left of the width, and the extra height, stay around the whole as equal
    // margins: the console is never stretched out of its proportions.
    constexpr double kMostExtraWidth = 0.75;  // of the console's width
    const double spare = width() - kGivenSize.width() * s;
    const double dx = std::min(spare, kConsolePicture.width() * s * kMostExtraWidth);
    const double ox = std::floor((spare - dx) / 2);
    const double oy = std::floor((height() - kGivenSize.height() * s) / 2);

    for (const PanelControl& c : panel_) {
        c.widget->setGeometry(
            scaled(QRectF(c.given.x() * s + dx + ox, c.given.y() * s + oy, c.given.width() * s, c.given.height() * s)));
        if (!c.scaleFont) continue;
        QFont font = c.font;
        if (font.pixelSize() > 0) font.setPixelSize(std::max(1, static_cast<int>(std::lround(c.font.pixelSize() * s))));
        c.widget->setFont(font);
    }
    frame_->setGeometry(scaled(QRectF(kCommandframe.x() * s + ox, kCommandframe.y() * s + oy,
                                      kCommandframe.width() * s + dx, kCommandframe.height() * s)));
    console_->setGeometry(scaled(QRectF(kConsolePicture.x() * s + ox, kConsolePicture.y() * s + oy,
                                        kConsolePicture.width() * s + dx, kConsolePicture.height() * s)));
    consoleView_->place(kConsolePicture.size(), s, textScale_);

    face_.clear();
    face_.append({QStringLiteral(":/background.svg"), rect(), {}, 1.0});
    face_.append({QStringLiteral(":/panel.svg"),
                  QRectF(kPanelX * s + dx + ox, oy, (kGivenSize.width() - kPanelX) * s, kGivenSize.height() * s), {}, 1.0});
    face_.append({console_->resource(), console_->geometry(), kConsoleFrameEdges, s});
    for (const PanelControl& c : panel_)
        if (auto* box = qobject_cast<PictureBox*>(c.widget)) face_.append({box->resource(), box->geometry(), {}, 1.0});
    update();
}

void MainWindow::zoom(int step) {
    if (isMaximized() || isFullScreen()) {
        textScale_ = step == 0 ? 1.0 : std::clamp(textScale_ + 0.1 * step, kSmallestScale, 1.0);
        layOut();
        return;
    }
    textScale_ = 1.0;
    const double s = scale();
    const double to = step > 0 ? zoomedIn(s) : step < 0 ? zoomedOut(s) : 1.0;
    const QSize size = step == 0 ? kGivenSize : QSize(static_cast<int>(std::lround(width() * to / s)),
                                                       static_cast<int>(std::lround(height() * to / s)));
    resize(fitted(size, roomOnScreen(this)));
    layOut();
}

void MainWindow::rememberSize() {
    rememberLater_->stop();
    remember(kMaximisedKey, isMaximized());
    if (!isMaximized() && !isFullScreen()) remember(kSizeKey, size());
}

// The challenge list is built the first time it is shown. It lies over the router images
// while it is visible.
QListWidget* MainWindow::challengeList() {
    if (challenge_) return challenge_;
    challenge_ = new QListWidget(this);
    challenge_->setObjectName(QStringLiteral("Challenge"));
    challenge_->setFont(sansFont(8.25));
    // A click chooses and leaves the keyboard with the command line; Alt+S or F6 and Tab reach
    // it, the arrows move in it and Return chooses.
    challenge_->setFocusPolicy(Qt::TabFocus);
    challenge_->setAccessibleName(QStringLiteral("Challenges"));
    for (const char* entry : Simulator::challengeEntries()) challenge_->addItem(QString::fromUtf8(entry));
    connect(challenge_, &QListWidget::clicked, this, [this](const QModelIndex& index) {
        const int entry = index.row();
        this->host().act([this, entry] { sim().choose(entry); });
        this->host().returnKeyboard();
    });
    addToPanel(challenge_, twipsRect(8760, 4080, 3015, 1425));
    // Without the keyboard the list has no current entry (the chosen one stays selected): the
    // toolkit tells assistive technology that the current entry is focused, which would make
    // two focused objects beside the control that has the keyboard.
    connect(qApp, &QApplication::focusChanged, challenge_, [list = challenge_](QWidget* old, QWidget*) {
        if (old == list) forgetCurrentEntry(list);
    });
    layOut();
    return challenge_;
}

void MainWindow::click(const char* control) {
    host().act([this, control] { sim().click(std::string("Form1.") + control); });
    host().returnKeyboard();
}

void MainWindow::refresh() {
    const RouterConsole& console = sim().router;
    consoleView_->draw(console, &console.scrollBar);
    consoleView_->setName(QStringLiteral("Router %1 console").arg(QChar(u'A' + std::clamp(console.deviceIndex, 0, 2))));
    for (int d = 0; d < 3; ++d) routerAreas_[d]->setBordered(sim().panel.highlight[d] == 1);
    if (sim().panel.challengeListVisible || challenge_) {
        QListWidget* list = challengeList();
        const QSignalBlocker block(list);
        const int chosen = sim().panel.challengeSelected;
        if (list->hasFocus()) {
            if (list->currentRow() != chosen) list->setCurrentRow(chosen);
        } else {
            // Selected, not current: a current entry is told to assistive technology as
            // focused, each time it is set.
            forgetCurrentEntry(list);
            for (int i = 0; i < list->count(); ++i)
                if (list->item(i)->isSelected() != (i == chosen)) list->item(i)->setSelected(i == chosen);
        }
        list->setVisible(sim().panel.challengeListVisible);
        if (list->isVisible()) list->raise();
    }
    closeAbout_->setEnabled(sim().windows.isVisible("Form7"));
    if (sim().quiz.open() && !quiz_) quiz_ = new QuizWindow(host(), scale());
    if (quiz_) quiz_->refresh();
}

void MainWindow::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    if (drawFace(painter, QStringLiteral("Form1"), rect(), face_, this)) return;
    // The first paint comes before the pictures are rendered: their main colours stand in.
    const double s = scale();
    painter.fillRect(rect(), kSky);
    const double panelLeft = width() - (kGivenSize.width() - kPanelX + 1) * s;
    painter.fillRect(QRectF(panelLeft, 8 * s, 221 * s, 556 * s), kPanel);
    const QRect c = console_->geometry();
    painter.fillRect(QRectF(c.x() + 12 * s, c.y() + 72 * s, c.width() - 24 * s, c.height() - 89 * s), kScreen);
}

void MainWindow::showEvent(QShowEvent* event) {
    FormWindow::showEvent(event);
    consoleView_->commandLine()->setFocus(Qt::OtherFocusReason);
}

void MainWindow::resizeEvent(QResizeEvent* event) {
    FormWindow::resizeEvent(event);
    layOut();
    // A size the student chose (not the first one, at the window's showing) is remembered.
    if (event->oldSize().isValid() && event->oldSize() != event->size()) rememberLater_->start();
}

void MainWindow::changeEvent(QEvent* event) {
    FormWindow::changeEvent(event);
    if (event->type() != QEvent::WindowStateChange) return;
    // Back from maximised, the text fills its lines again.
    if (!isMaximized() && !isFullScreen() && textScale_ != 1.0) {
        textScale_ = 1.0;
        layOut();
    }
    rememberLater_->start();
}

// A click on a label, a picture or the bare window gives the console the keyboard.
void MainWindow::mousePressEvent(QMouseEvent* event) {
    event->accept();
    host().returnKeyboard();
}

// Closing the main window ends the program, whatever other windows are open (asking first when
// something was done in this run).
void MainWindow::closeEvent(QCloseEvent* event) {
    event->ignore();
    if (rememberLater_->isActive()) rememberSize();
    requestQuit(host(), this);
}

}  // namespace brevik::windows
