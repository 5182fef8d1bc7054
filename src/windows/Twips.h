#pragma once
// Places and sizes of the window layouts are in twips (1/1440 inch). The windows are laid out
// at 15 twips per logical pixel; Qt scales logical pixels with the screen's pixel ratio.
// Font sizes are points as the lab's 96-dot-per-inch screens drew them (15.75 pt = 21 px).
#include <thread>

#include <QFont>
#include <QRect>
#include <QStringList>

namespace brevik::windows {

inline constexpr int kTwipsPerPixel = 15;

constexpr int px(int twips) { return (twips + kTwipsPerPixel / 2) / kTwipsPerPixel; }

inline QRect twipsRect(int x, int y, int width, int height) { return {px(x), px(y), px(width), px(height)}; }

// Point size to pixel size at 96 dots per inch.
constexpr int pointsToPixels(double points) { return static_cast<int>(points * 96.0 / 72.0 + 0.5); }

// The face of the console lines: a proportional sans serif with Arial's metrics, the face the
// answers' blank-padded columns were counted for, so that they line up under their headings.
// At the given size of the windows its text is this many pixels high.
inline constexpr int kConsoleTextPixels = 10;
QFont consoleFont(int pixels = kConsoleTextPixels);
// Arial-like sans serif of the labels and buttons.
QFont sansFont(double points, bool bold = false, bool italic = false);
// Times-like serif of the topology labels and the diagram's label.
QFont serifFont(double points, bool bold = false);
// Reads the system's fonts and opens the windows' face, as the first window would: done at
// start while a continued session plays on its own thread.
void loadFonts();

// The font configuration (the system's rules and its list of fonts, the longest part of opening
// the first window) read on a thread of its own from the program's start, while the window
// system opens and the kept sessions are looked at; wait() before the first font is used, so
// that it is not read twice. Where the toolkit does not use that configuration, nothing runs.
class FontConfigWarmUp {
public:
    FontConfigWarmUp();
    ~FontConfigWarmUp() { wait(); }
    FontConfigWarmUp(const FontConfigWarmUp&) = delete;
    FontConfigWarmUp& operator=(const FontConfigWarmUp&) = delete;
    void wait();

private:
    std::thread thread_;
};

}  // namespace brevik::windows
