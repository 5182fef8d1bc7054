// Renders an SVG icon to a PNG of the given size, at build time.
#include <cstdio>
#include <cstdlib>

#include <QImage>
#include <QPainter>
#include <QString>
#include <QSvgRenderer>

int main(int argc, char* argv[]) {
    if (argc != 4) {
        std::fprintf(stderr, "usage: brevik-render-icon SVG SIZE PNG\n");
        return 2;
    }
    // atoi yields 0 for text that is not a number, and the size <= 0 check below catches it.
    const int size = std::atoi(argv[2]);
    QSvgRenderer renderer(QString::fromLocal8Bit(argv[1]));
    if (!renderer.isValid() || size <= 0) {
        std::fprintf(stderr, "brevik-render-icon: cannot render %s at %s\n", argv[1], argv[2]);
        return 1;
    }
    QImage image(size, size, QImage::Format_ARGB32);
    // Starting from a transparent fill leaves every pixel the SVG does not paint see-through in
    // the PNG.
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    // Scales the SVG's view box onto the whole size-by-size square.
    renderer.render(&painter, QRectF(0, 0, size, size));
    // The painter is ended before saving so that all drawing is finished in the image.
    painter.end();
    if (!image.save(QString::fromLocal8Bit(argv[3]), "PNG")) {
        std::fprintf(stderr, "brevik-render-icon: cannot write %s\n", argv[3]);
        return 1;
    }
    return 0;
}
