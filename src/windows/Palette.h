#pragma once
// Colours of the controls.
#include <QColor>
#include <QPalette>
#include <QWidget>

namespace brevik::windows {

// Sets one colour role of a widget, in every colour group (active, inactive and disabled).
inline void setPaletteColor(QWidget* w, QPalette::ColorRole role, const QColor& color) {
    QPalette p = w->palette();
    p.setColor(role, color);
    w->setPalette(p);
}

}  // namespace brevik::windows
