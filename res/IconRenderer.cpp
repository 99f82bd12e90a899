// Build tool: renders an SVG icon into a square bitmap of the given size, so the program ships
// crisp pictures for each size and scale. The output is raw premultiplied ARGB32 pixels: the
// program shows them without loading an SVG engine or probing image plugins at start-up. An output
// ending in ".png" is a PNG instead, for the desktop's icon theme.
//   marshfield_icon_renderer INPUT.svg OUTPUT.argb|OUTPUT.png SIZE

#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>

#include <cstdio>

int main(int argc, char** argv)
{
    if (argc != 4) {
        std::fprintf(stderr, "usage: %s INPUT.svg OUTPUT.argb SIZE\n", argv[0]);
        return 2;
    }
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    QSvgRenderer renderer(QString::fromLocal8Bit(argv[1]));
    const int size = QByteArray(argv[3]).toInt();
    if (!renderer.isValid() || size <= 0) {
        std::fprintf(stderr, "cannot render %s\n", argv[1]);
        return 1;
    }
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    renderer.render(&painter, QRectF(0, 0, size, size));
    painter.end();
    const QString output = QString::fromLocal8Bit(argv[2]);
    if (output.endsWith(QLatin1String(".png")))
        return image.save(output, "PNG") ? 0 : 1;
    QFile out(output);
    if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return 1;
    const qint64 bytes = static_cast<qint64>(image.sizeInBytes());
    return out.write(reinterpret_cast<const char*>(image.constBits()), bytes) == bytes ? 0 : 1;
}
