#pragma once

#include "CElderlyInfirmPage.h"
#include "CShepherdingPage.h"

#include <QDialog>

#include <functional>

class AppProfile;
class QMenu;
class QMenuBar;
class QPushButton;
class QTabWidget;

// The main window: the two rota pages as tabs, the menu, Preview and Close at the bottom right.
// It reopens where it was left and on the page that was showing when it was closed by its
// close box.
class CMarshfieldPropertySheet : public QDialog {
    Q_OBJECT
public:
    CMarshfieldPropertySheet(AppProfile& profile, Clock today, QWidget* parent = nullptr);
    ~CMarshfieldPropertySheet() override;

    CElderlyInfirmPage* elderlyInfirmPage() const { return m_elderlyInfirm; }
    // Made when first shown, as it may hold many groups.
    CShepherdingPage* shepherdingPage();
    QTabWidget* tabs() const { return m_tabs; }
    QMenuBar* menuBar() const { return m_menuBar; }
    // The window to bring forward when the program is started again: a dialog it shows, or
    // itself.
    QWidget* lastActiveWindow() const;
    // Where Help finds its pages (the application knows).
    void setHelpFolder(const QString& folder) { m_helpFolder = folder; }
    // What restarts the program (RestartProgram); true when a new instance was started, and
    // the window then closes with the restart's exit code.
    void setRestart(std::function<bool()> restart) { m_restart = std::move(restart); }

    void done(int result) override;

    // What the window remembers of itself in the profile: its place (a section) and its page (a
    // value of the profile root).
    static inline const QString PlacementSection = QStringLiteral("Marshfield");
    static inline const QString ActivePageEntry = QStringLiteral("ActivePage");

signals:
    // Emitted once the window has been shown for the first time.
    void firstShown();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void changeEvent(QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

public slots:
    void preview();

    // A language command: stores the choice and restarts into it.
    void chooseLanguage(int number);
    void importNames();
    void exportNames();
    void editCongregationName();
    void backupSettings();
    void restoreSettings();
    void checkForUpdate();

private slots:
    void showAbout();
    void showHelp();

private:
    void buildMenu();
    void showLanguageChecks();
    void arrangeBottomButtons();
    void savePlacement();
    // Reads the pages again when another program (the command line, a restore) has written the
    // profile since the window last looked, so that what the window writes next does not undo it.
    void catchUpWithProfile();
    void reloadPages();

    AppProfile& m_profile;
    QMenuBar* m_menuBar = nullptr;
    QMenu* m_languageMenu = nullptr;
    QTabWidget* m_tabs = nullptr;
    CElderlyInfirmPage* m_elderlyInfirm = nullptr;
    QWidget* m_shepherdingTab = nullptr;
    CShepherdingPage* m_shepherding = nullptr;
    Clock m_today;
    QString m_helpFolder;
    std::function<bool()> m_restart;
    QPushButton* m_preview = nullptr;
    QPushButton* m_close = nullptr;
    QPushButton* m_cancel = nullptr;
    bool m_shown = false;
    bool m_placementSaved = false;
};
