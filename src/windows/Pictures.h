#pragma once
// Pictures drawn from the SVG files in resources/, and the transparent click areas that lie
// over them.
#include <QList>
#include <QRect>
#include <QString>
#include <QWidget>

class QPainter;

namespace brevik::windows {

// Draws an SVG resource scaled to `target`. The rendered pixmap is kept in QPixmapCache, so
// repainting the same picture at the same size costs a blit.
void drawPicture(QPainter& painter, const QRect& target, const QString& resource);

struct PlacedPicture {
    QString resource;
    QRect place;
};
// Draws a window's face: its background picture with the pictures of its picture boxes laid
// on it, rendered in one pass into one opaque pixmap (kept in QPixmapCache under `name`).
void drawFace(QPainter& painter, const QString& name, const QRect& target, const QList<PlacedPicture>& pictures);

// A picture box or image control: a fixed picture, no behaviour.
class PictureBox : public QWidget {
    Q_OBJECT
public:
    PictureBox(const QString& resource, QWidget* parent);
    const QString& resource() const { return resource_; }
    // The window draws this picture as part of its face (drawFace) instead of the box.
    void setDrawnByWindow(bool on) { drawnByWindow_ = on; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    QString resource_;
    bool drawnByWindow_ = false;
};

// A transparent image area that reports clicks (press and release inside it) and can show a
// single-line border.
class ClickArea : public QWidget {
    Q_OBJECT
    Q_PROPERTY(bool bordered READ bordered)
public:
    explicit ClickArea(QWidget* parent);
    bool bordered() const { return bordered_; }
    void setBordered(bool on);

signals:
    void clicked();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    bool bordered_ = false;
    bool pressed_ = false;
};

}  // namespace brevik::windows
