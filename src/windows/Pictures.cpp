/*
 * Renders the SVG resources into pixmaps and draws them. A window's face is several placed
 * pictures rendered into one opaque pixmap and kept per window name. A single picture is cached in
 * QPixmapCache by resource and device size. drawFace either renders at once or, given a widget,
 * renders on a zero-delay timer after the paint; a dynamic property on that widget keeps repeated
 * paints from queueing the same render twice. PictureBox draws its picture unless the window draws
 * it, and ClickArea turns a left press released inside it into clicked().
 */
#include "windows/Pictures.h"

#include <QAccessible>

#include <cmath>

#include <QHash>
#include <QIconEngine>
#include <QTimer>
#include <QVariant>

#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <QPixmapCache>
#include <QSvgRenderer>

#include "windows/Accessible.h"

namespace brevik::windows {

namespace {
// A fresh renderer is built for each call; this is only reached while filling a pixmap that is
// then kept.
void render(QPainter& painter, const QString& resource, const QRectF& target) {
    QSvgRenderer renderer(resource);
    renderer.render(&painter, target);
}

// A frame picture in nine pieces: the corners keep their shape, the edges and the middle
// stretch. Each piece is clipped to its whole-pixel place, so the pieces meet without seams.
void renderFrame(QPainter& painter, const PlacedPicture& picture) {
    QSvgRenderer renderer(picture.resource);
    const QRectF whole = renderer.viewBoxF();
    const QMarginsF& e = picture.fixedEdges;
    const QRectF& to = picture.place;
    const qreal s = picture.edgeScale;
    // Four cut lines per axis: the outer edges and the inner edges of the fixed margins. On the
    // target the inner lines are scaled and rounded; e.g. left 0, right 100, e.left = e.right = 10
    // and s = 1.5 give toX = {0, 15, 85, 100}.
    const qreal fromX[4] = {whole.left(), whole.left() + e.left(), whole.right() - e.right(), whole.right()};
    const qreal fromY[4] = {whole.top(), whole.top() + e.top(), whole.bottom() - e.bottom(), whole.bottom()};
    const qreal toX[4] = {to.left(), std::round(to.left() + e.left() * s), std::round(to.right() - e.right() * s), to.right()};
    const qreal toY[4] = {to.top(), std::round(to.top() + e.top() * s), std::round(to.bottom() - e.bottom() * s), to.bottom()};
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) {
            const QRectF from(QPointF(fromX[i], fromY[j]), QPointF(fromX[i + 1], fromY[j + 1]));
            const QRectF piece(QPointF(toX[i], toY[j]), QPointF(toX[i + 1], toY[j + 1]));
            // Skips zero-size pieces, such as a margin of 0, or a place narrower than its two
            // scaled edges, where toX[2] falls before toX[1].
            if (from.isEmpty() || piece.isEmpty()) continue;
            // The view box picks the source piece, which render() maps onto the target piece; the
            // clip keeps antialiased edges from spilling into the neighbouring pieces.
            renderer.setViewBox(from);
            painter.save();
            painter.setClipRect(piece);
            renderer.render(&painter, piece);
            painter.restore();
        }
}

QPixmap renderFace(const QSize& size, qreal ratio, const QList<PlacedPicture>& pictures) {
    // The image is in device pixels, and its ratio lets the places be given in logical units.
    // Pictures are drawn in list order, so later ones lie over earlier ones on the black fill.
    QImage image(size, QImage::Format_RGB32);
    image.setDevicePixelRatio(ratio);
    image.fill(Qt::black);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    for (const auto& picture : pictures) {
        if (picture.fixedEdges.isNull()) render(p, picture.resource, picture.place);
        else renderFrame(p, picture);
    }
    p.end();
    return QPixmap::fromImage(std::move(image));
}

// The face of each window, by window name, at the size it was rendered for. A window has one
// face at a time: a face of a new size stands in, stretched, until the new one is rendered.
struct Face {
    QString key;  // size and pixel ratio it was rendered for
    QPixmap pixmap;
};
QHash<QString, Face>& faces() {
    static QHash<QString, Face> all;
    return all;
}

// Dynamic property on the `later` widget that holds the key of the face whose render is queued.
const char* const kPendingFace = "brevikPendingFace";

class PictureIconEngine : public QIconEngine {
public:
    explicit PictureIconEngine(QString resource) : resource_(std::move(resource)) {}
    void paint(QPainter* painter, const QRect& rect, QIcon::Mode, QIcon::State) override {
        painter->setRenderHint(QPainter::Antialiasing);
        QSvgRenderer(resource_).render(painter, rect);
    }
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        QPixmap pixmap(size);
        pixmap.fill(Qt::transparent);
        QPainter painter(&pixmap);
        paint(&painter, QRect(QPoint(0, 0), size), mode, state);
        return pixmap;
    }
    QIconEngine* clone() const override { return new PictureIconEngine(resource_); }
    // Sizes offered to callers; any other size is still drawn through paint().
    QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override {
        return {{16, 16}, {24, 24}, {32, 32}, {48, 48}, {64, 64}};
    }

private:
    QString resource_;
};
}  // namespace

QIcon pictureIcon(const QString& resource) { return QIcon(new PictureIconEngine(resource)); }

void forgetFaces() { faces().clear(); }

bool drawFace(QPainter& painter, const QString& name, const QRect& target, const QList<PlacedPicture>& pictures,
              QWidget* later) {
    const qreal ratio = painter.device() ? painter.device()->devicePixelRatioF() : 1.0;
    const QSize size = target.size() * ratio;
    const QString key = QStringLiteral("%1x%2@%3").arg(size.width()).arg(size.height()).arg(ratio);
    Face& face = faces()[name];
    // A key that differs means either a first paint or a new size or ratio.
    if (face.key != key) {
        if (later) {
            const bool drawn = !face.pixmap.isNull();
            // The old face is stretched over the target; the result stays false when there is none
            // yet.
            if (drawn) painter.drawPixmap(target, face.pixmap);
            // A render for this key is already queued, so a second one is not queued.
            if (later->property(kPendingFace).toString() == key) return drawn;
            later->setProperty(kPendingFace, key);
            // The pictures are captured by value to outlive this call. The render is dropped if a
            // later paint queued a different key in the meantime.
            QTimer::singleShot(0, later, [later, key, name, size, ratio, pictures] {
                if (later->property(kPendingFace).toString() != key) return;
                later->setProperty(kPendingFace, QVariant());
                faces()[name] = {key, renderFace(size, ratio, pictures)};
                later->update();
            });
            return drawn;
        }
        // Without `later`, the face is rendered now, within this paint.
        face = {key, renderFace(size, ratio, pictures)};
    }
    // The pixmap is drawn at its logical size, which equals the target size.
    face.pixmap.setDevicePixelRatio(ratio);
    painter.drawPixmap(target.topLeft(), face.pixmap);
    return true;
}

void drawPicture(QPainter& painter, const QRect& target, const QString& resource) {
    const qreal ratio = painter.device() ? painter.device()->devicePixelRatioF() : 1.0;
    const QSize size = target.size() * ratio;
    const QString key = QStringLiteral("brevik:%1:%2x%3").arg(resource).arg(size.width()).arg(size.height());
    QPixmap pixmap;
    // The cache may evict an entry, in which case the picture is simply rendered again here.
    if (!QPixmapCache::find(key, &pixmap)) {
        QImage image(size, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        QPainter p(&image);
        p.setRenderHint(QPainter::Antialiasing);
        render(p, resource, QRectF(QPointF(0, 0), QSizeF(size)));
        p.end();
        pixmap = QPixmap::fromImage(std::move(image));
        QPixmapCache::insert(key, pixmap);
    }
    pixmap.setDevicePixelRatio(ratio);
    painter.drawPixmap(target.topLeft(), pixmap);
}

PictureBox::PictureBox(const QString& resource, QWidget* parent) : QWidget(parent), resource_(resource) {}

void PictureBox::paintEvent(QPaintEvent*) {
    // Skipped so that the picture is not drawn twice over the window's face.
    if (drawnByWindow_) return;
    QPainter painter(this);
    drawPicture(painter, rect(), resource_);
}

ClickArea::ClickArea(QWidget* parent) : QWidget(parent) {
    installAccessibleFactory();
    // No background is filled, so the picture beneath shows through the area.
    setAttribute(Qt::WA_NoSystemBackground);
}

void ClickArea::setBordered(bool on) {
    // An unchanged state returns early, with no repaint and no accessibility event.
    if (on == bordered_) return;
    bordered_ = on;
    update();
    // The selected one is the checked one of its group.
    QAccessible::State changed;
    // Reports a change of the checked state, which assistive technology reads back through the
    // `bordered` property.
    changed.checked = true;
    QAccessibleStateChangeEvent event(this, changed);
    QAccessible::updateAccessibility(&event);
}

void ClickArea::paintEvent(QPaintEvent*) {
    // With neither a border nor focus there is nothing to draw, and the area stays fully
    // transparent.
    if (!bordered_ && !hasFocus()) return;
    QPainter painter(this);
    painter.setBrush(Qt::NoBrush);
    if (bordered_) {
        painter.setPen(QPen(QColor(255, 226, 120), 1));
        // Shrinking the rectangle by one keeps the 1-pixel pen inside the widget; the focus ring
        // below sits two pixels further in.
        painter.drawRect(rect().adjusted(0, 0, -1, -1));
    }
    if (hasFocus()) {  // reached with the keyboard (F6, Tab)
        painter.setPen(QPen(QColor(255, 226, 120), 1, Qt::DotLine));
        painter.drawRect(rect().adjusted(2, 2, -3, -3));
    }
}

void ClickArea::mousePressEvent(QMouseEvent* event) {
    // Only a left press arms a click; any other button disarms it.
    pressed_ = event->button() == Qt::LeftButton;
    event->accept();
}

void ClickArea::mouseReleaseEvent(QMouseEvent* event) {
    // pressed_ is cleared on every release, so dragging out before releasing, or a release with no
    // left press before it, emits nothing.
    const bool inside = rect().contains(event->position().toPoint());
    const bool wasPressed = pressed_;
    pressed_ = false;
    event->accept();
    if (wasPressed && event->button() == Qt::LeftButton && inside) emit clicked();
}

}  // namespace brevik::windows
