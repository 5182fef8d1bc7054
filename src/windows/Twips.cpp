#include "windows/Twips.h"

#include <algorithm>

#include <dlfcn.h>

#include <QFontMetrics>

namespace brevik::windows {

QFont consoleFont(int pixels) {
    QFont font;
    font.setFamilies({QStringLiteral("Liberation Sans"), QStringLiteral("Arial"), QStringLiteral("DejaVu Sans")});
    font.setStyleHint(QFont::SansSerif);
    // 10 pixels fit the 13-pixel screen lines; the widest answers (the interface summary,
    // about 415 pixels) fit the 490 pixels of a line with room to spare.
    font.setPixelSize(std::max(1, pixels));
    return font;
}

QFont sansFont(double points, bool bold, bool italic) {
    QFont font;
    font.setFamilies({QStringLiteral("Liberation Sans"), QStringLiteral("Arial"), QStringLiteral("DejaVu Sans")});
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(pointsToPixels(points));
    font.setBold(bold);
    font.setItalic(italic);
    return font;
}

QFont serifFont(double points, bool bold) {
    QFont font;
    font.setFamilies({QStringLiteral("Liberation Serif"), QStringLiteral("Times New Roman"), QStringLiteral("DejaVu Serif")});
    font.setStyleHint(QFont::Serif);
    font.setPixelSize(pointsToPixels(points));
    font.setBold(bold);
    return font;
}

FontConfigWarmUp::FontConfigWarmUp() {
    // Looked up in the process (the toolkit brings the library in), not linked: a toolkit built
    // without it leaves nothing to do. Reading it twice at once would be harmless, only slower.
    using Init = int (*)();
    if (auto init = reinterpret_cast<Init>(::dlsym(RTLD_DEFAULT, "FcInit"))) thread_ = std::thread([init] { (void)init(); });
}

void FontConfigWarmUp::wait() {
    if (thread_.joinable()) thread_.join();
}

void loadFonts() {
    for (const QFont& font : {sansFont(8.25), consoleFont()}) (void)QFontMetrics(font).height();
}

}  // namespace brevik::windows
