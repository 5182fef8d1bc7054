#include "Pictures.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <QPixmapCache>
#include <QSvgRenderer>

namespace brevik::windows {

namespace {
void render(QPainter& painter, const QString& resource, const QRectF& target) {
    QSvgRenderer renderer(resource);
    renderer.render(&painter, target);
}
}  // namespace

void drawFace(QPainter& painter, const QString& name, const QRect& target, const QList<PlacedPicture>& pictures) {
    const qreal ratio = painter.device() ? painter.device()->devicePixelRatioF() : 1.0;
    const QSize size = target.size() * ratio;
    const QString key = QStringLiteral("brevik-face:%1:%2x%3").arg(name).arg(size.width()).arg(size.height());
    QPixmap pixmap;
    if (!QPixmapCache::find(key, &pixmap)) {
        QImage image(size, QImage::Format_RGB32);
        image.setDevicePixelRatio(ratio);
        image.fill(Qt::black);
        QPainter p(&image);
        p.setRenderHint(QPainter::Antialiasing);
        for (const auto& picture : pictures) render(p, picture.resource, picture.place);
        p.end();
        pixmap = QPixmap::fromImage(std::move(image));
        QPixmapCache::insert(key, pixmap);
    }
    pixmap.setDevicePixelRatio(ratio);
    painter.drawPixmap(target.topLeft(), pixmap);
}

void drawPicture(QPainter& painter, const QRect& target, const QString& resource) {
    const qreal ratio = painter.device() ? painter.device()->devicePixelRatioF() : 1.0;
    const QSize size = target.size() * ratio;
    const QString key = QStringLiteral("brevik:%1:%2x%3").arg(resource).arg(size.width()).arg(size.height());
    QPixmap pixmap;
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
    if (drawnByWindow_) return;
    QPainter painter(this);
    drawPicture(painter, rect(), resource_);
}

// A picture swallows its clicks: they do not reach the controls beneath it.
void PictureBox::mousePressEvent(QMouseEvent* event) { event->accept(); }

ClickArea::ClickArea(QWidget* parent) : QWidget(parent) {
    setAttribute(Qt::WA_NoSystemBackground);
}

void ClickArea::setBordered(bool on) {
    if (on == bordered_) return;
    bordered_ = on;
    update();
}

void ClickArea::paintEvent(QPaintEvent*) {
    if (!bordered_) return;
    QPainter painter(this);
    painter.setPen(QPen(QColor(255, 226, 120), 1));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
}

void ClickArea::mousePressEvent(QMouseEvent* event) {
    pressed_ = event->button() == Qt::LeftButton;
    event->accept();
}

void ClickArea::mouseReleaseEvent(QMouseEvent* event) {
    const bool inside = rect().contains(event->position().toPoint());
    const bool wasPressed = pressed_;
    pressed_ = false;
    event->accept();
    if (wasPressed && event->button() == Qt::LeftButton && inside) emit clicked();
}

}  // namespace brevik::windows
