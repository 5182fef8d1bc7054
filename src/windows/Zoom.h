#pragma once
// Zooming a console window: the sizes it steps through as scales of its given size, the keys
// that zoom (Ctrl+Plus or Ctrl+=, Ctrl+Minus, Ctrl+0 as terminals have them), how a window is
// fitted to the room its screen leaves it, and the remembered sizes.
#include <functional>
#include <string>
#include <vector>

#include <QSize>
#include <QString>
#include <QVariant>

class QWidget;

namespace brevik::windows {

inline constexpr double kSmallestScale = 0.5;
inline constexpr double kLargestScale = 3.0;

// The next zoom step above (or below) `scale`, within the smallest and the largest.
double zoomedIn(double scale);
double zoomedOut(double scale);

// The room for the inside of `window` on the screen it is (or will be) on: the screen's free
// area less the window's frame (a usual title bar and border while the frame is not known).
QSize roomOnScreen(const QWidget* window);
// `size` made smaller, keeping its shape, until it fits `room`; a size that fits stays.
QSize fitted(const QSize& size, const QSize& room);

// The scale at which a window of the given size first opens on its screen: the zoom step at
// which it fills about three quarters of the screen's height (and at most `widthShare` of its
// width), never below 1; fitted() makes it smaller where even that does not fit.
double initialScale(const QWidget* window, const QSize& given, double widthShare = 0.9);

// Gives `window` the zoom keys; `zoom` is called with +1 (in), -1 (out) or 0 (the given size).
void addZoomKeys(QWidget* window, const std::function<void(int)>& zoom);

// The window sizes remembered between runs, under the window's form name ("Form1/size"), in
// the program's settings (none while the program has no organisation name, as in tests).
QVariant remembered(const QString& key);
void remember(const QString& key, const QVariant& value);
// Where the windows stood at the end of the last run (place lines, see WindowHost::restorePlaces).
std::vector<std::string> lastPlaces();
void rememberPlaces(const std::vector<std::string>& lines);

}  // namespace brevik::windows
