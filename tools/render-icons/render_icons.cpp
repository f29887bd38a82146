// SPDX-License-Identifier: GPL-3.0-or-later
// Renders an SVG picture to a PNG of the given size. The windows show the pictures from
// PNGs rendered with this, so that starting the program loads no SVG code; the SVGs stay
// the pictures' source. Usage: render_icons PICTURE.svg WIDTHxHEIGHT OUT.png

#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>

#include <cstdio>

int main(int argc, char* argv[]) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    if (argc != 4) {
        std::fprintf(stderr, "usage: render_icons PICTURE.svg WIDTHxHEIGHT OUT.png\n");
        return 2;
    }
    const QStringList size = QString::fromLocal8Bit(argv[2]).split(QLatin1Char('x'));
    bool widthOk = false;
    bool heightOk = false;
    const int width = size.value(0).toInt(&widthOk);
    const int height = size.value(1).toInt(&heightOk);
    QSvgRenderer picture(QString::fromLocal8Bit(argv[1]));
    if (size.size() != 2 || !widthOk || !heightOk || width < 1 || height < 1 ||
        !picture.isValid()) {
        std::fprintf(stderr, "render_icons: cannot render %s at %s\n", argv[1], argv[2]);
        return 1;
    }
    QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    picture.render(&painter);
    painter.end();
    return image.save(QString::fromLocal8Bit(argv[3]), "PNG") ? 0 : 1;
}
