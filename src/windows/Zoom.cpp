/*
 * Computes zoom scales by walking one ascending table of steps, measures the room a screen leaves
 * a window and shrinks sizes into it, binds the zoom shortcuts as actions owned by the window, and
 * reads and writes remembered sizes and place lines in QSettings only while the application has an
 * organisation name.
 */
#include "windows/Zoom.h"

#include <algorithm>
#include <array>
#include <cmath>

#include <QAction>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QScreen>
#include <QSettings>
#include <QWidget>

namespace brevik::windows {

namespace {
// Ascending, from kSmallestScale to kLargestScale; the searches below depend on that order.
constexpr std::array<double, 14> kSteps{0.5, 0.6, 0.7, 0.8, 0.9, 1.0, 1.1, 1.2, 1.35, 1.5, 1.7, 2.0, 2.4, 3.0};
constexpr double kSlack = 0.02;  // a scale this close to a step is at that step
}  // namespace

double zoomedIn(double scale) {
    // Example: from 1.19 only steps above 1.21 count, so the result is 1.35, not 1.2; from 3.0 no
    // step is left and the largest scale comes back.
    for (double step : kSteps)
        if (step > scale + kSlack) return step;
    return kLargestScale;
}

double zoomedOut(double scale) {
    for (auto it = kSteps.rbegin(); it != kSteps.rend(); ++it)
        if (*it < scale - kSlack) return *it;
    return kSmallestScale;
}

QSize roomOnScreen(const QWidget* window) {
    const QScreen* screen = window->screen() ? window->screen() : QGuiApplication::primaryScreen();
    // With no screen at all the room is huge, so fitted() leaves every size as it is.
    if (!screen) return {1 << 20, 1 << 20};
    QSize frame(8, 36);  // a usual border and title bar
    // The real frame is measured only while the window is shown and has one.
    if (window->isVisible() && window->frameGeometry() != window->geometry())
        frame = window->frameGeometry().size() - window->geometry().size();
    else if (QGuiApplication::platformName() == QLatin1String("offscreen"))
        frame = {0, 0};  // no window system draws a frame
    return screen->availableGeometry().size() - frame;
}

QSize fitted(const QSize& size, const QSize& room) {
    if (size.width() <= room.width() && size.height() <= room.height()) return size;
    // Example: 1000x800 into 900x600 gives f = min(0.9, 0.75) = 0.75, so 750x600; flooring keeps
    // the result inside the room.
    const double f = std::min(double(room.width()) / size.width(), double(room.height()) / size.height());
    return {static_cast<int>(std::floor(size.width() * f)), static_cast<int>(std::floor(size.height() * f))};
}

double initialScale(const QWidget* window, const QSize& given, double widthShare) {
    const QScreen* screen = window->screen() ? window->screen() : QGuiApplication::primaryScreen();
    if (!screen || given.isEmpty()) return 1.0;
    const QSize room = roomOnScreen(window);
    constexpr double kHeightShare = 0.76;
    // Example: a given height of 500 on a free height of 1000 wants 1.52, unless the width share
    // wants less; the largest step above 1.0 and up to that is 1.5.
    const double wanted = std::min(screen->availableGeometry().height() * kHeightShare / given.height(),
                                   room.width() * widthShare / given.width());
    double scale = 1.0;
    for (double step : kSteps)
        if (step <= wanted + 1e-9 && step > scale) scale = step;
    return scale;
}

void addZoomKeys(QWidget* window, const std::function<void(int)>& zoom) {
    const struct {
        int step;
        QList<QKeySequence> keys;
    } actions[] = {
        {+1, {QKeySequence(Qt::CTRL | Qt::Key_Plus), QKeySequence(Qt::CTRL | Qt::Key_Equal)}},
        {-1, {QKeySequence(Qt::CTRL | Qt::Key_Minus)}},
        {0, {QKeySequence(Qt::CTRL | Qt::Key_0)}},
    };
    for (const auto& a : actions) {
        auto* action = new QAction(window);
        action->setShortcuts(a.keys);
        const int step = a.step;
        // The action is a child of the window and the connection uses the window as context, so
        // both end with it; zoom and step are copied into the slot.
        QObject::connect(action, &QAction::triggered, window, [zoom, step] { zoom(step); });
        window->addAction(action);
    }
}

// A program that has not named itself (a test of the windows) remembers nothing.
bool remembering() { return !QCoreApplication::organizationName().isEmpty(); }

QVariant remembered(const QString& key) { return remembering() ? QSettings().value(key) : QVariant(); }

void remember(const QString& key, const QVariant& value) {
    if (remembering()) QSettings().setValue(key, value);
}

namespace {
const QString kPlacesKey = QStringLiteral("places/last");
}  // namespace

std::vector<std::string> lastPlaces() {
    std::vector<std::string> lines;
    for (const QString& line : remembered(kPlacesKey).toStringList()) lines.push_back(line.toStdString());
    return lines;
}

void rememberPlaces(const std::vector<std::string>& lines) {
    QStringList list;
    for (const std::string& line : lines) list.append(QString::fromStdString(line));
    // Each call replaces the whole list under one key.
    remember(kPlacesKey, list);
}

}  // namespace brevik::windows
