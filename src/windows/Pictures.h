#pragma once
// Pictures drawn from the SVG files in resources/, and the transparent click areas that lie
// over them.
#include <QIcon>
#include <QList>
#include <QMarginsF>
#include <QRect>
#include <QString>
#include <QWidget>

class QPainter;

namespace brevik::windows {

// An icon drawn from an SVG resource at each size it is asked for, when it is asked for (no
// icon plugin to load at start-up).
QIcon pictureIcon(const QString& resource);

// Draws an SVG resource scaled to `target`. The rendered pixmap is kept in QPixmapCache, so
// repainting the same picture at the same size costs a blit.
void drawPicture(QPainter& painter, const QRect& target, const QString& resource);

struct PlacedPicture {
    QString resource;
    QRectF place;
    // Null: the picture is scaled to its place. Otherwise the picture is stretched the way a
    // frame is: these edges of it (in the picture's own units) keep their shape at `edgeScale`
    // times their size, and only the stretch between them grows to fill the place.
    QMarginsF fixedEdges;
    qreal edgeScale = 1.0;
};
// Draws a window's face: its background picture with the pictures of its picture boxes laid
// on it, rendered in one pass into one opaque pixmap (kept under `name` for the size it was
// rendered for). When the face of this size is not rendered yet and `later` is set, the face is
// not rendered now: the last face of this window is drawn stretched, or, for a window's first
// paint, nothing is drawn and the result is false (the window paints a plain stand-in). The
// face is then rendered right after this paint and `later` repainted, so that a window shows
// itself without waiting for its pictures.
bool drawFace(QPainter& painter, const QString& name, const QRect& target, const QList<PlacedPicture>& pictures,
              QWidget* later = nullptr);
// Forgets every rendered face: the next paint renders from the pictures again.
void forgetFaces();

// A picture box or image control: a fixed picture, no behaviour. A click on it goes on to the
// window it lies on.
class PictureBox : public QWidget {
    Q_OBJECT
public:
    PictureBox(const QString& resource, QWidget* parent);
    const QString& resource() const { return resource_; }
    // The window draws this picture as part of its face (drawFace) instead of the box.
    void setDrawnByWindow(bool on) { drawnByWindow_ = on; }

protected:
    void paintEvent(QPaintEvent* event) override;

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
    // A click from the keyboard or from assistive technology.
    void click() { emit clicked(); }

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
