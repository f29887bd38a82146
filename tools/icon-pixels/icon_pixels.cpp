// SPDX-License-Identifier: GPL-3.0-or-later
// Writes the pixels of PNG pictures as a C++ header of constant arrays, in the form the
// reader of the PNG gives them, so that the program can wrap them in images without decoding
// anything. The window icon's pictures are all put into the window's X properties when the
// main window is created, before it first shows: decoding five PNGs there costs its start.
// Usage: icon_pixels OUT.h NAME PICTURE.png...

#include <QFile>
#include <QGuiApplication>
#include <QImage>

#include <cstdio>

int main(int argc, char* argv[]) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    if (argc < 4) {
        std::fprintf(stderr, "usage: icon_pixels OUT.h NAME PICTURE.png...\n");
        return 2;
    }
    QByteArray text =
        "// Generated at build time by icon_pixels from the PNG pictures; not edited.\n"
        "#pragma once\n\n#include <QImage>\n\n#include <array>\n#include <cstdint>\n\n"
        "namespace tallyrow {\n\n";
    QByteArray table;
    const QByteArray name = argv[2];
    for (int index = 3; index < argc; ++index) {
        QImage image(QString::fromLocal8Bit(argv[index]));
        if (image.isNull() || image.depth() != 32) {
            std::fprintf(stderr, "icon_pixels: cannot read %s as 32-bit pixels\n", argv[index]);
            return 1;
        }
        const QByteArray array = name + "Pixels" + QByteArray::number(index - 3);
        text += "inline constexpr std::uint32_t " + array + "[] = {";
        for (int y = 0; y < image.height(); ++y) {
            const auto* line = reinterpret_cast<const std::uint32_t*>(image.constScanLine(y));
            for (int x = 0; x < image.width(); ++x) {
                text += ((x + y * image.width()) % 8 == 0 ? "\n    0x" : " 0x") +
                        QByteArray::number(line[x], 16).rightJustified(8, '0') + ',';
            }
        }
        text += "\n};\n\n";
        table += "    PicturePixels{" + array + ", " + QByteArray::number(image.width()) + ", " +
                 QByteArray::number(image.height()) + ", QImage::Format(" +
                 QByteArray::number(int(image.format())) + ")},\n";
    }
    text += "struct PicturePixels {\n    const std::uint32_t* pixels;\n    int width;\n"
            "    int height;\n    QImage::Format format;\n};\n\n";
    text +=
        "inline constexpr std::array " + name + "{\n" + table + "};\n\n} // namespace tallyrow\n";
    QFile out(QString::fromLocal8Bit(argv[1]));
    if (!out.open(QIODevice::WriteOnly) || out.write(text) != text.size()) {
        std::fprintf(stderr, "icon_pixels: cannot write %s\n", argv[1]);
        return 1;
    }
    return 0;
}
