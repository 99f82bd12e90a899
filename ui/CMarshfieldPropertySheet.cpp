#include "CMarshfieldPropertySheet.h"

#include "CAboutDlg.h"
#include "CEditTextDlg.h"
#include "Icons.h"
#include "ProgramRestart.h"
#include "Prompts.h"
#include "SettingsBackupCommands.h"
#include "UpdateCommand.h"
#include "WindowPlacement.h"

#include "backup/AutomaticBackups.h"
#include "core/AppProfile.h"
#include "core/CongregationName.h"
#include "core/LanguageTable.h"
#include "core/ResourceSource.h"
#include "core/StartupLanguage.h"
#include "platform/KnownFolders.h"
#include "platform/SystemError.h"
#include "platform/TempFileName.h"
#include "platform/UserMessages.h"
#include "report/DataFolders.h"
#include "report/ReportViewer.h"

#include <QActionGroup>
#include <QApplication>
#include <QCloseEvent>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTabWidget>
#include <QUrl>
#include <QVBoxLayout>

namespace {

constexpr int kPreviewText = 5003;
constexpr int kCongregationPrompt = 5004;
constexpr int kCaption = 57344;
constexpr int kRestartNotice = 107;

// The Language submenu lists the languages by their own names, alphabetically.
constexpr int kLanguageMenuOrder[] = {32802, 32804, 32798, 32801, 32791, 32790, 32795, 32792, 32799, 32810, 32797,
                                      32793, 32813, 32805, 32796, 32794, 32806, 32811, 32807, 32803, 32800};

} // namespace

CMarshfieldPropertySheet::CMarshfieldPropertySheet(AppProfile& profile, Clock today, QWidget* parent)
    : QDialog(parent)
    , m_profile(profile)
{
    setObjectName(QStringLiteral("mainWindow"));
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMaximizeButtonHint |
                   Qt::WindowCloseButtonHint);
    setWindowIcon(Icons::application());
    setWindowTitle(ResourceSource::LoadString(kCaption));
    if (ResourceSource::CurrentLanguage() == Languages::Arabic)
        setLayoutDirection(Qt::RightToLeft);

    m_tabs = new QTabWidget(this);
    m_tabs->setObjectName(QStringLiteral("pages"));
    m_elderlyInfirm = new CElderlyInfirmPage(profile, today, m_tabs);
    m_tabs->addTab(m_elderlyInfirm, tr("Elderly && Infirm"));
    m_shepherdingTab = new QWidget(m_tabs);
    m_shepherdingTab->setObjectName(QStringLiteral("shepherdingTab"));
    auto* shepherdingLayout = new QVBoxLayout(m_shepherdingTab);
    shepherdingLayout->setContentsMargins(0, 0, 0, 0);
    m_tabs->addTab(m_shepherdingTab, tr("Shepherding"));
    m_today = std::move(today);
    connect(m_tabs, &QTabWidget::currentChanged, this, [this](int index) {
        if (index == 1)
            shepherdingPage();
    });

    buildMenu();
    arrangeBottomButtons();

    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(m_preview);
    buttons->addWidget(m_close);
    buttons->addWidget(m_cancel);
    auto* layout = new QVBoxLayout(this);
    layout->setMenuBar(m_menuBar);
    layout->addWidget(m_tabs, 1);
    layout->addLayout(buttons);
    setSizeGripEnabled(true);

    // The layout keeps the window's minimum size at what the pages need, so nothing shrinks out
    // of sight, also once the Shepherding page has been made.
    resize(sizeHint().expandedTo(QSize(820, 500)));

    m_tabs->setCurrentIndex(m_profile.GetProfileInt(QString(), ActivePageEntry, 0) != 0 ? 1 : 0);

    connect(m_elderlyInfirm, &CElderlyInfirmPage::profileChangedElsewhere, this,
            &CMarshfieldPropertySheet::reloadPages);
    // What the pages show is what the profile holds now.
    m_profile.changedElsewhere();
    // Every change starts with the user's hand on the window: a click, a key, the wheel.
    qApp->installEventFilter(this);
}

bool CMarshfieldPropertySheet::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    case QEvent::KeyPress:
    case QEvent::ShortcutOverride:
    case QEvent::Wheel:
        if (auto* widget = qobject_cast<QWidget*>(watched); widget && widget->window() == this)
            catchUpWithProfile();
        break;
    default:
        break;
    }
    return QDialog::eventFilter(watched, event);
}

void CMarshfieldPropertySheet::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::ActivationChange && isActiveWindow())
        catchUpWithProfile();
    QDialog::changeEvent(event);
}

void CMarshfieldPropertySheet::catchUpWithProfile()
{
    // Not while a dialog of the window is open: a handler is waiting for it and holds on to what
    // the pages show; it catches up itself once the dialog has closed.
    if (lastActiveWindow() == this && m_profile.changedElsewhere())
        reloadPages();
}

void CMarshfieldPropertySheet::reloadPages()
{
    m_elderlyInfirm->reloadFromProfile();
    if (m_shepherding)
        m_shepherding->reloadFromProfile();
}

CShepherdingPage* CMarshfieldPropertySheet::shepherdingPage()
{
    if (!m_shepherding) {
        m_shepherding = new CShepherdingPage(m_profile, m_today, m_shepherdingTab);
        m_shepherdingTab->layout()->addWidget(m_shepherding);
        connect(m_shepherding, &CShepherdingPage::profileChangedElsewhere, this,
                &CMarshfieldPropertySheet::reloadPages);
    }
    return m_shepherding;
}

CMarshfieldPropertySheet::~CMarshfieldPropertySheet()
{
    savePlacement();
}

void CMarshfieldPropertySheet::buildMenu()
{
    m_menuBar = new QMenuBar(this);
    m_menuBar->setObjectName(QStringLiteral("menuBar"));

    QMenu* options = m_menuBar->addMenu(tr("&Options"));
    options->setObjectName(QStringLiteral("optionsMenu"));
    options->addAction(tr("&Backup Settings"), this, &CMarshfieldPropertySheet::backupSettings)
        ->setObjectName(QStringLiteral("backupSettings"));
    options->addAction(tr("&Restore Settings"), this, &CMarshfieldPropertySheet::restoreSettings)
        ->setObjectName(QStringLiteral("restoreSettings"));
    options->addSeparator();
    options->addAction(tr("&Import Names\u2026"), this, &CMarshfieldPropertySheet::importNames)
        ->setObjectName(QStringLiteral("importNames"));
    options->addAction(tr("&Export Names\u2026"), this, &CMarshfieldPropertySheet::exportNames)
        ->setObjectName(QStringLiteral("exportNames"));
    options->addAction(tr("&Congregation Name\u2026"), this, &CMarshfieldPropertySheet::editCongregationName)
        ->setObjectName(QStringLiteral("congregationName"));
    options->addSeparator();
    m_languageMenu = options->addMenu(tr("&Language"));
    m_languageMenu->setObjectName(QStringLiteral("languageMenu"));
    auto* group = new QActionGroup(m_languageMenu);
    for (const int command : kLanguageMenuOrder) {
        const int number = Languages::fromCommand(command);
        QAction* action = m_languageMenu->addAction(QString::fromUtf8(Languages::info(number).menuText));
        action->setObjectName(QStringLiteral("language%1").arg(number));
        action->setData(number);
        action->setCheckable(true);
        group->addAction(action);
        connect(action, &QAction::triggered, this, [this, number] { chooseLanguage(number); });
    }
    showLanguageChecks();

    QMenu* help = m_menuBar->addMenu(tr("&Help"));
    help->setObjectName(QStringLiteral("helpMenu"));
    help->addAction(tr("&About Marshfield ..."), this, &CMarshfieldPropertySheet::showAbout)
        ->setObjectName(QStringLiteral("about"));
    help->addAction(tr("&Help"), QKeySequence::HelpContents, this, &CMarshfieldPropertySheet::showHelp)
        ->setObjectName(QStringLiteral("help"));
    help->addSeparator();
    help->addAction(tr("Check for &Update"), this, &CMarshfieldPropertySheet::checkForUpdate)
        ->setObjectName(QStringLiteral("checkForUpdate"));
}

void CMarshfieldPropertySheet::showLanguageChecks()
{
    // The language of this run is checked, also when its catalog is missing; a choice takes
    // effect only with the next start.
    for (QAction* action : m_languageMenu->actions())
        action->setChecked(action->data().toInt() == ResourceSource::CurrentLanguage());
}

void CMarshfieldPropertySheet::chooseLanguage(int number)
{
    showLanguageChecks();
    if (number == ResourceSource::CurrentLanguage())
        return;
    // A choice that could not be stored would not survive the restart; the profile has said why.
    if (!StoreLanguageNumber(m_profile, number))
        return;
    // Said in the language chosen: the user may not read the one being left.
    Prompts::tell(this, Prompts::Icon::Information,
                  ResourceSource::LoadStringIn(number, kRestartNotice, KnownFolders::programDataFolder()));
    if (m_restart && m_restart())
        done(ProgramRestart::ExitCode);
}

void CMarshfieldPropertySheet::arrangeBottomButtons()
{
    m_preview = new QPushButton(this);
    m_preview->setObjectName(QStringLiteral("previewButton"));
    m_preview->setText(ResourceSource::LoadString(kPreviewText));
    m_close = new QPushButton(tr("Close"), this);
    m_close->setObjectName(QStringLiteral("closeButton"));
    // Changes are saved as they are made, so there is nothing to cancel.
    m_cancel = new QPushButton(tr("Cancel"), this);
    m_cancel->setObjectName(QStringLiteral("cancelButton"));
    m_cancel->setEnabled(false);
    m_cancel->hide();
    for (QPushButton* button : {m_preview, m_close}) {
        button->setAutoDefault(false);
        button->setDefault(false);
    }
    // Both as wide as the wider text needs, so a long translation never gets cut.
    const int width = std::max(m_preview->sizeHint().width(), m_close->sizeHint().width());
    m_preview->setMinimumWidth(width);
    m_close->setMinimumWidth(width);
    connect(m_preview, &QPushButton::clicked, this, &CMarshfieldPropertySheet::preview);
    connect(m_close, &QPushButton::clicked, this, &QDialog::accept);
}

QWidget* CMarshfieldPropertySheet::lastActiveWindow() const
{
    if (QWidget* modal = QApplication::activeModalWidget(); modal && modal != this)
        return modal;
    return const_cast<CMarshfieldPropertySheet*>(this);
}

void CMarshfieldPropertySheet::showEvent(QShowEvent* event)
{
    const bool first = !m_shown;
    if (first) {
        m_shown = true;
        FitWindowToScreen(this);
        RestoreWindowPlacement(m_profile, PlacementSection, this, false);
    }
    QDialog::showEvent(event);
    if (first)
        emit firstShown();
}

void CMarshfieldPropertySheet::closeEvent(QCloseEvent* event)
{
    // Only closing by the close box (or the window menu) remembers the page.
    m_profile.WriteProfileInt(QString(), ActivePageEntry, m_tabs->currentIndex());
    QDialog::closeEvent(event);
}

void CMarshfieldPropertySheet::keyPressEvent(QKeyEvent* event)
{
    // Escape would cancel a dialog; the main window has nothing to cancel and stays open.
    if (event->key() == Qt::Key_Escape) {
        event->accept();
        return;
    }
    // Ctrl+Tab switches pages wherever the focus is, the bottom buttons included (the tab
    // widget only sees the keys while the focus is inside it).
    if ((event->key() == Qt::Key_Tab || event->key() == Qt::Key_Backtab) &&
        (event->modifiers() & Qt::ControlModifier)) {
        const bool back = event->key() == Qt::Key_Backtab || (event->modifiers() & Qt::ShiftModifier);
        const int count = m_tabs->count();
        m_tabs->setCurrentIndex((m_tabs->currentIndex() + (back ? count - 1 : 1)) % count);
        event->accept();
        return;
    }
    // Enter presses the focused button, as Space does; no button here is a default one, so that
    // Enter in a list or a box never presses a button elsewhere.
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) &&
        (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
        if (auto* button = qobject_cast<QAbstractButton*>(QApplication::focusWidget());
            button && button->window() == this && button->isEnabled()) {
            button->click();
            event->accept();
            return;
        }
    }
    QDialog::keyPressEvent(event);
}

void CMarshfieldPropertySheet::done(int result)
{
    savePlacement();
    QDialog::done(result);
}

void CMarshfieldPropertySheet::savePlacement()
{
    if (m_shown && !m_placementSaved) {
        m_placementSaved = true;
        SaveWindowPlacement(m_profile, PlacementSection, this);
    }
}

void CMarshfieldPropertySheet::preview()
{
    // The pages may show defaults standing in for settings that could not be read; a schedule
    // of those would look right and be wrong.
    if (const QString problem = m_profile.readProblem(); !problem.isEmpty()) {
        Prompts::tell(this, Prompts::Icon::Warning,
                      tr("The schedule cannot be made, because the rotas could not be read.") + QStringLiteral("\n\n") +
                          problem);
        return;
    }
    const QString folder = GetUserDataFolder();
    const QString report = MakeTempFilePath(folder, QStringLiteral("VRE"), QStringLiteral("XML"));
    if (report.isEmpty()) {
        Prompts::tell(this, Prompts::Icon::Error,
                      tr("Marshfield cannot make a report file in %1.").arg(QDir::toNativeSeparators(folder)));
        return;
    }
    const MessageSink messages = UserMessages::defaultSink();
    bool written = false;
    if (m_tabs->currentIndex() == 0) {
        ElderlyInfirmScheduleRequest request = m_elderlyInfirm->scheduleRequest();
        request.stylesheetHref = StylesheetReference(folder + m_elderlyInfirm->GetStylesheetFileName());
        request.outputPath = report;
        request.congregation = CongregationName::load(m_profile);
        request.issued = m_today();
        written = WriteElderlyInfirmSchedule(request, messages);
    } else {
        ShepherdingScheduleRequest request = shepherdingPage()->scheduleRequest();
        request.stylesheetHref = StylesheetReference(folder + shepherdingPage()->GetStylesheetFileName());
        request.outputPath = report;
        request.congregation = CongregationName::load(m_profile);
        request.issued = m_today();
        request.year = m_today().year();
        written = WriteShepherdingSchedule(request, messages);
    }
    if (!written)
        return; // the generator has said why
    QString error;
    if (ReportViewer* viewer = LoadReportViewer(&error))
        viewer->preview(this, m_profile, report);
    else
        Prompts::tell(this, Prompts::Icon::Error,
                      WithReason(tr("The report preview cannot be started. Installing Marshfield again puts back "
                                    "what it needs."),
                                 error));
    QFile::remove(report);
}

void CMarshfieldPropertySheet::editCongregationName()
{
    CEditTextDlg dialog(this, kCongregationPrompt);
    dialog.setMaxLength(CongregationName::MaxLength);
    dialog.setText(CongregationName::load(m_profile));
    if (dialog.exec() == QDialog::Accepted)
        CongregationName::store(m_profile, dialog.text()); // a failed write has said why
}

void CMarshfieldPropertySheet::importNames()
{
    // Into the page the user is looking at.
    if (m_tabs->currentIndex() == 0)
        m_elderlyInfirm->importNames();
    else
        shepherdingPage()->importNames();
}

void CMarshfieldPropertySheet::exportNames()
{
    if (m_tabs->currentIndex() == 0)
        m_elderlyInfirm->exportNames();
    else
        shepherdingPage()->exportNames();
}

void CMarshfieldPropertySheet::backupSettings()
{
    SettingsBackupCommands::BackupSettings(this, m_profile);
}

void CMarshfieldPropertySheet::restoreSettings()
{
    // The newest automatic backup is then two clicks away.
    const QString backups = AutomaticBackups::defaultFolder();
    if (!SettingsBackupCommands::RestoreSettings(this, m_profile, QFileInfo(backups).isDir() ? backups : QString()))
        return;
    if (m_restart && m_restart()) {
        done(ProgramRestart::ExitCode);
        return;
    }
    // The pages still show the settings from before; a change made now would write those back
    // over the restored ones, so this run ends here.
    Prompts::tell(this, Prompts::Icon::Information,
                  tr("Marshfield could not start again by itself. Start it again to work with the restored settings."));
    done(QDialog::Accepted);
}

void CMarshfieldPropertySheet::checkForUpdate()
{
    // The installer has started: the program closes as when its window is closed.
    if (CheckForUpdate(this, m_profile))
        close();
}

void CMarshfieldPropertySheet::showAbout()
{
    CAboutDlg about(this, m_helpFolder);
    about.exec();
}

void CMarshfieldPropertySheet::showHelp()
{
    const QString topic = m_helpFolder + QStringLiteral("Overview.htm");
    if (!QFileInfo::exists(topic)) {
        Prompts::tell(this, Prompts::Icon::Warning,
                      tr("The help pages are not installed: %1 was not found.").arg(QDir::toNativeSeparators(topic)));
        return;
    }
    if (!QDesktopServices::openUrl(QUrl::fromLocalFile(topic)))
        Prompts::tell(this, Prompts::Icon::Information,
                      tr("No program to show web pages was found. The help is in %1.")
                          .arg(QDir::toNativeSeparators(m_helpFolder)));
}
