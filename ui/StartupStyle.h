#pragma once

#include <QProxyStyle>

// The platform's own style, except for the menu bar's overflow button.
//
// WORKAROUND: QMenuBar asks the style for that button's icon in its constructor, and the
// common style loads it from a file, which makes Qt load and probe every image-format plugin
// (SVG, GIF, ICO, JPEG) before the main window can show. Drawing the small arrow here keeps
// start-up free of them.
class StartupStyle : public QProxyStyle {
    Q_OBJECT
public:
    using QProxyStyle::QProxyStyle;

    QIcon standardIcon(StandardPixmap standardIcon, const QStyleOption* option = nullptr,
                       const QWidget* widget = nullptr) const override;
};
