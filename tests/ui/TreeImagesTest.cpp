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

} // namespace

TEST(TreeImages, StandOutOnLightAndDarkBackgrounds)
{
    const Icons::TreeImage images[] = {Icons::Unticked, Icons::Ticked,     Icons::House,
                                       Icons::Person,   Icons::PersonPlus, Icons::Group};
    // A light and a dark window colour of common desktop themes, and the extremes.
    const QColor backgrounds[] = {QColor(QRgb(0xffffff)), QColor(QRgb(0xefefef)), QColor(QRgb(0x232629)),
                                  QColor(QRgb(0x1e1e1e)), QColor(QRgb(0x000000))};
    for (const Icons::TreeImage image : images) {
        const QImage pixels = Icons::treeImage(image).pixmap(16, 16).toImage();
        ASSERT_EQ(pixels.size(), QSize(16, 16));
        for (const QColor& background : backgrounds) {
            // An outline around an 11-pixel box is some 40 pixels; a shape that can be made out
            // needs at least that many.
            EXPECT_GE(pixelsThatStandOut(pixels, background), 40)
                << "image " << image << " on " << background.name().toStdString();
        }
    }
}
