/*
 * Builds a fixed-size about box. A group box, headed by the string loaded from the string table
 * and the year macro, holds the picture on the left and a text column on the right. The column
 * holds the version, the rights notice, four contact links and two local links to the help and the
 * licence. A single OK button accepts the dialog. Every link is a rich-text label made by the
 * helper below, and `helpFolder` is the base of the two local links.
 */
#include "CAboutDlg.h"

#include "Icons.h"

#include "core/ResourceSource.h"

#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QIcon>
#include <QLabel>
#include <QUrl>
#include <QVBoxLayout>

namespace {

// With an empty caption the label holds the anchor alone; otherwise it holds the escaped caption,
// one space, then the anchor. Escaping the url keeps a quote or ampersand in it from breaking the
// href attribute.
QLabel* link(const QString& caption, const QString& url, const QString& shown, QWidget* parent)
{
    const QString anchor = QStringLiteral("<a href=\"%1\">%2</a>").arg(url.toHtmlEscaped(), shown.toHtmlEscaped());
    auto* label = new QLabel(caption.isEmpty() ? anchor : caption.toHtmlEscaped() + QLatin1Char(' ') + anchor, parent);
    label->setTextFormat(Qt::RichText);
    // External opening hands a click straight to the desktop, so no signal needs handling;
    // TextBrowserInteraction lets the link be reached with Tab and followed with the keyboard as
    // well as the mouse.
    label->setOpenExternalLinks(true);
    label->setTextInteractionFlags(Qt::TextBrowserInteraction);
    return label;
}

} // namespace

CAboutDlg::CAboutDlg(QWidget* parent, const QString& helpFolder)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("aboutDialog"));
    // The same loaded string appears in the window title and in the group box heading.
    const QString name = ResourceSource::LoadString(57344);
    setWindowTitle(tr("About %1").arg(name));

    auto* box = new QGroupBox(QStringLiteral("%1 %2").arg(name, QStringLiteral(MARSHFIELD_YEAR)), this);
    auto* picture = new QLabel(box);
    picture->setObjectName(QStringLiteral("picture"));
    // The pixmap is asked for at the widget's device pixel ratio so the 64 by 64 picture stays
    // sharp on high-density screens.
    picture->setPixmap(Icons::applicationPicture().pixmap(QSize(64, 64), devicePixelRatioF()));
    picture->setAlignment(Qt::AlignTop);
    auto* version = new QLabel(tr("Version %1").arg(QStringLiteral(MARSHFIELD_VERSION)), box);
    version->setObjectName(QStringLiteral("version"));
    auto* rights = new QLabel(
        tr("Copyright \u00A9 %1 BrambleWare. All rights reserved.").arg(QStringLiteral(MARSHFIELD_YEAR)), box);

    auto* text = new QVBoxLayout;
    text->addWidget(version);
    text->addWidget(rights);
    text->addSpacing(8);
    text->addWidget(link(tr("E-mail:"), QStringLiteral("mailto:marshfield@example.org"),
                         QStringLiteral("marshfield@example.org"), box));
    text->addWidget(link(tr("Web site:"), QStringLiteral("https://marshfield.example.org/"),
                         QStringLiteral("marshfield.example.org"), box));
    text->addWidget(link(tr("Support forum:"), QStringLiteral("https://forum.marshfield.example.org/"),
                         QStringLiteral("forum.marshfield.example.org"), box));
    text->addWidget(link(tr("Video tutorials:"), QStringLiteral("https://marshfield.example.org/videos/"),
                         QStringLiteral("marshfield.example.org/videos"), box));
    text->addSpacing(8);
    const auto page = [&helpFolder](const char* name) {
        return QString::fromUtf8(QUrl::fromLocalFile(helpFolder + QString::fromLatin1(name)).toEncoded());
    };
    auto* help = link(QString(), page("Overview.htm"), tr("Help"), box);
    help->setObjectName(QStringLiteral("helpLink"));
    text->addWidget(help);
    auto* licence = link(QString(), page("Licence.htm"), tr("Licence"), box);
    licence->setObjectName(QStringLiteral("licenceLink"));
    text->addWidget(licence);
    auto* boxLayout = new QHBoxLayout(box);
    boxLayout->addWidget(picture);
    boxLayout->addSpacing(12);
    boxLayout->addLayout(text, 1);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(box);
    layout->addWidget(buttons);
    // SetFixedSize pins the dialog to its layout's size hint, so it cannot be resized and always
    // fits its contents.
    layout->setSizeConstraint(QLayout::SetFixedSize);
}
