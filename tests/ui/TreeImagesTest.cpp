#include "ui/Icons.h"

#include <QColor>
#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

#include <cmath>

namespace {

double relativeLuminance(QColor colour)
{
    const auto channel = [](double value) {
        return value <= 0.03928 ? value / 12.92 : std::pow((value + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(colour.redF()) + 0.7152 * channel(colour.greenF()) + 0.0722 * channel(colour.blueF());
}

double contrast(QColor a, QColor b)
{
    const double la = relativeLuminance(a);
    const double lb = relativeLuminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// How many pixels of `image`, drawn on `background`, stand out from it as well as the contrast
// asked of pictures that carry meaning (3:1).
int pixelsThatStandOut(const QImage& image, QColor background)
{
    QImage composed(image.size(), QImage::Format_RGB32);
    composed.fill(background);
    QPainter painter(&composed);
    painter.drawImage(0, 0, image);
    painter.end();
    int count = 0;
    for (int y = 0; y < composed.height(); ++y) {
        for (int x = 0; x < composed.width(); ++x)
            count += contrast(composed.pixelColor(x, y), background) >= 3.0;
    }
    return count;
}

// How many pixels of `image`, drawn on `background`, are of a clearly different colour.
int pixelsOfAnotherColour(const QImage& image, QColor background)
{
    QImage composed(image.size(), QImage::Format_RGB32);
    composed.fill(background);
    QPainter painter(&composed);
    painter.drawImage(0, 0, image);
    painter.end();
    int count = 0;
    for (int y = 0; y < composed.height(); ++y) {
        for (int x = 0; x < composed.width(); ++x) {
            const QColor colour = composed.pixelColor(x, y);
            const int dr = colour.red() - background.red();
            const int dg = colour.green() - background.green();
            const int db = colour.blue() - background.blue();
            count += dr * dr + dg * dg + db * db >= 100 * 100;
        }
    }
    return count;
}

} // namespace

TEST(TreeImages, StandOutOnLightAndDarkBackgrounds)
{
    const Icons::TreeImage images[] = {Icons::Unticked, Icons::Ticked,     Icons::House,
                                       Icons::Person,   Icons::PersonPlus, Icons::Group};
    // A light and a dark window colour of common desktop themes, and the extremes.
    const QColor backgrounds[] = {QColor(QRgb(0xffffff)), QColor(QRgb(0xefefef)), QColor(QRgb(0x232629)),
                                  QColor(QRgb(0x1e1e1e)), QColor(QRgb(0x000000))};
    // The blue selection of Adwaita, Fusion and Breeze, on which a selected line's picture sits.
    const QColor selections[] = {QColor(QRgb(0x3584e4)), QColor(QRgb(0x308cc6)), QColor(QRgb(0x3daee9))};
    for (const Icons::TreeImage image : images) {
        const QImage pixels = Icons::treeImage(image).pixmap(16, 16).toImage();
        ASSERT_EQ(pixels.size(), QSize(16, 16));
        for (const QColor& background : backgrounds) {
            // An outline around an 11-pixel box is some 40 pixels; a shape that can be made out
            // needs at least that many.
            EXPECT_GE(pixelsThatStandOut(pixels, background), 40)
                << "image " << image << " on " << background.name().toStdString();
        }
        // On a selected line the style would tint the picture with the selection colour; its
        // shape must still be made out there, by colour if not by lightness.
        const QImage selected = Icons::treeImage(image).pixmap(QSize(16, 16), QIcon::Selected).toImage();
        for (const QColor& selection : selections) {
            EXPECT_GE(pixelsOfAnotherColour(selected, selection), 40)
                << "image " << image << " selected on " << selection.name().toStdString();
        }
    }
}
