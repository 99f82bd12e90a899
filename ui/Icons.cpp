#include "Icons.h"

#include <QFile>
#include <QImage>
#include <QPixmap>

#include <iterator>

namespace {

// The build renders each icon into raw pixels per size (see IconRenderer), so nothing has to
// be decoded: decoding would make Qt load every image plugin at start-up.
QIcon rendered(const char* name, std::initializer_list<int> sizes)
{
    QIcon icon;
    for (const int size : sizes) {
        QFile file(QStringLiteral(":/icons/%1-%2.argb").arg(QString::fromLatin1(name)).arg(size));
        if (!file.open(QIODevice::ReadOnly))
            continue;
        const QByteArray pixels = file.readAll();
        if (pixels.size() != qsizetype(size) * size * 4)
            continue;
        const QImage image(reinterpret_cast<const uchar*>(pixels.constData()), size, size,
                           QImage::Format_ARGB32_Premultiplied);
        const QPixmap pixmap = QPixmap::fromImage(image.copy());
        icon.addPixmap(pixmap);
        // Without its own selected picture the style tints the picture with the selection
        // colour, and a blue person on a blue selected line all but vanishes.
        icon.addPixmap(pixmap, QIcon::Selected);
    }
    return icon;
}

} // namespace

namespace Icons {

QIcon application()
{
    return rendered("marshfield", {16, 24, 32, 48, 64});
}

QIcon applicationPicture()
{
    return rendered("marshfield", {64, 128});
}

QIcon importTemplate()
{
    return rendered("import-template", {16, 24, 32, 48});
}

QIcon treeImage(TreeImage image)
{
    // Made once and shared: a tree may hold a hundred thousand items, and each would otherwise
    // carry its own copy of the pixels.
    static const char* const names[] = {"tree-blank",  "tree-unticked",    "tree-ticked", "tree-house",
                                        "tree-person", "tree-person-plus", "tree-group"};
    static QIcon icons[std::size(names)];
    QIcon& icon = icons[image];
    if (icon.isNull())
        icon = rendered(names[image], {16, 24, 32});
    return icon;
}

} // namespace Icons
