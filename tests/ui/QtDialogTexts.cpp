/*
 * Collects every distinct text that Qt's own dialogs show: a message box, the save file dialog,
 * print preview, the print dialog, page setup and a text box's context menu. Each collector builds
 * and shows its dialog. addVisibleTexts then reads labels, buttons, titles, combo items, tabs,
 * headers, list rows, tooltips and actions from the visible widgets. addTextsOfEveryPage turns
 * each stacked and tabbed page so that hidden pages are read too. dialogs() pairs each collector
 * with the translation contexts under which Qt files those texts. addText drops duplicates, so a
 * text seen on several pages is listed once, at its first place.
 */
#include "QtDialogTexts.h"

#include "ui/Prompts.h"

#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QFileDialog>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPageSetupDialog>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QPushButton>
#include <QStackedWidget>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>

#include <algorithm>
#include <memory>

namespace QtDialogTexts {
namespace {

// "&Copy\tCtrl+C" is kept as "&Copy": the & stays, since catalogs hold the text with it. Empty
// texts and texts already listed add nothing.
void addText(QStringList& texts, const QString& text)
{
    // A menu action shows its shortcut after a tab; only the text before it is translated.
    const QString trimmed = text.section(QLatin1Char('\t'), 0, 0).trimmed();
    if (!trimmed.isEmpty() && !texts.contains(trimmed))
        texts.append(trimmed);
}

void addActionTexts(QStringList& texts, const QList<QAction*>& actions)
{
    for (const QAction* action : actions) {
        addText(texts, action->text());
        // Tooltips are collected as well, since they are also texts a catalog translates.
        addText(texts, action->toolTip());
    }
}

// The checks are separate ifs, so a widget that is of several of these types adds its texts for
// each.
void addWidgetTexts(QStringList& texts, QWidget* widget)
{
    if (const auto* label = qobject_cast<QLabel*>(widget))
        addText(texts, label->text());
    if (const auto* button = qobject_cast<QAbstractButton*>(widget))
        addText(texts, button->text());
    if (const auto* group = qobject_cast<QGroupBox*>(widget))
        addText(texts, group->title());
    if (const auto* combo = qobject_cast<QComboBox*>(widget)) {
        for (int i = 0; i < combo->count(); ++i)
            addText(texts, combo->itemText(i));
    }
    if (const auto* tabs = qobject_cast<QTabBar*>(widget)) {
        for (int i = 0; i < tabs->count(); ++i)
            addText(texts, tabs->tabText(i));
    }
    // QHeaderView is itself a QAbstractItemView. The else keeps a header from also being read as a
    // list of rows.
    if (const auto* header = qobject_cast<QHeaderView*>(widget); header && header->model()) {
        for (int section = 0; section < header->count(); ++section)
            addText(texts, header->model()->headerData(section, header->orientation()).toString());
    } else if (const auto* view = qobject_cast<QAbstractItemView*>(widget); view && view->model()) {
        // What the rows say: the file dialog's places ("Computer") and each file's kind ("Folder").
        const QAbstractItemModel* model = view->model();
        const QModelIndex root = view->rootIndex();
        // At most 50 rows are read, each across every column.
        for (int row = 0; row < std::min(model->rowCount(root), 50); ++row) {
            for (int column = 0; column < model->columnCount(root); ++column)
                addText(texts, model->index(row, column, root).data().toString());
        }
    }
    addText(texts, widget->toolTip());
    addActionTexts(texts, widget->actions());
}

void addVisibleTexts(QStringList& texts, QWidget* dialog)
{
    // Lets pending events run so that visibility and the widgets' contents are current before they
    // are read.
    QApplication::processEvents();
    addText(texts, dialog->windowTitle());
    for (QWidget* widget : dialog->findChildren<QWidget*>()) {
        // Only shown widgets count here, but the dialog's actions below are taken whether or not
        // anything shows them.
        if (widget->isVisible())
            addWidgetTexts(texts, widget);
    }
    // Context menus build themselves from the dialog's actions when they open.
    addActionTexts(texts, dialog->findChildren<QAction*>());
}

// Every page of every tab and stack is one the user can turn to.
void addTextsOfEveryPage(QStringList& texts, QWidget* dialog)
{
    addVisibleTexts(texts, dialog);
    // Stacks are turned before tabs, and each is left on its last page. Rereading the whole dialog
    // each time adds only texts not yet listed.
    for (QStackedWidget* stack : dialog->findChildren<QStackedWidget*>()) {
        for (int page = 0; page < stack->count(); ++page) {
            stack->setCurrentIndex(page);
            addVisibleTexts(texts, dialog);
        }
    }
    for (QTabWidget* tabs : dialog->findChildren<QTabWidget*>()) {
        for (int page = 0; page < tabs->count(); ++page) {
            tabs->setCurrentIndex(page);
            addVisibleTexts(texts, dialog);
        }
    }
}

QStringList textsOf(QWidget& dialog)
{
    // A dialog that is not shown reports no widget as visible, so it is shown before reading and
    // closed after.
    dialog.show();
    QStringList texts;
    addTextsOfEveryPage(texts, &dialog);
    dialog.close();
    return texts;
}

QStringList messageBoxTexts()
{
    // Every set of buttons the program's prompts use, in one box.
    QMessageBox box(QMessageBox::Question, QStringLiteral("Marshfield"), QStringLiteral("?"),
                    QMessageBox::Yes | QMessageBox::No | QMessageBox::Ok | QMessageBox::Cancel);
    return textsOf(box);
}

QStringList saveFileDialogTexts()
{
    // As the program's save prompt builds it.
    // In a folder that holds a folder, so that the list shows the kind of an entry.
    QDir(QDir::homePath()).mkpath(QStringLiteral("Documents"));
    QFileDialog dialog(nullptr, QStringLiteral("Marshfield"), QDir::homePath());
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setNameFilter(Prompts::nameFilterFromTable(QStringLiteral("PDF (*.pdf)|*.pdf")));
    dialog.setDefaultSuffix(QStringLiteral("pdf"));
    dialog.show();
    // The folder is read on a thread of its own.
    const auto* list = dialog.findChild<QAbstractItemView*>(QStringLiteral("listView"));
    // Waits up to five seconds for the first rows to appear. The wait's result is not checked:
    // texts are read either way, and a missing list never satisfies the condition.
    QTest::qWaitFor([list] { return list && list->model()->rowCount(list->rootIndex()) > 0; }, 5000);
    return textsOf(dialog);
}

QStringList printPreviewTexts()
{
    // The printer is declared before the dialog, so it outlives it.
    QPrinter printer(QPrinter::HighResolution);
    QPrintPreviewDialog dialog(&printer);
    return textsOf(dialog);
}

QStringList printDialogTexts()
{
    QPrinter printer(QPrinter::HighResolution);
    QPrintDialog dialog(&printer);
    dialog.show();
    QStringList texts;
    // The options are read once as the dialog opens, then again after the options button has
    // opened them.
    addVisibleTexts(texts, &dialog);
    // The options open below the printer: the button that opens them shows ">>".
    for (QPushButton* button : dialog.findChildren<QPushButton*>()) {
        if (button->isVisible() && button->text().contains(QLatin1String(">>"))) {
            button->click();
            addVisibleTexts(texts, &dialog);
        }
    }
    // Then every stacked and tabbed page, with the options already open.
    addTextsOfEveryPage(texts, &dialog);
    dialog.close();
    return texts;
}

QStringList pageSetupTexts()
{
    QPrinter printer(QPrinter::HighResolution);
    QPageSetupDialog dialog(&printer);
    return textsOf(dialog);
}

QStringList lineEditMenuTexts()
{
    QLineEdit edit(QStringLiteral("text"));
    edit.show();
    edit.selectAll();
    // The caller owns the menu that createStandardContextMenu returns, so the unique_ptr deletes
    // it when the function returns.
    const std::unique_ptr<QMenu> menu(edit.createStandardContextMenu());
    QStringList texts;
    addActionTexts(texts, menu->actions());
    return texts;
}

} // namespace

const std::vector<Dialog>& dialogs()
{
    // Built once, on the first call. Each entry holds a name, the function that collects its
    // texts, and the contexts in which a catalog files those texts.
    static const std::vector<Dialog> all = {
        {"message box", messageBoxTexts, {"QPlatformTheme", "QMessageBox", "QDialogButtonBox"}},
        {"save file dialog",
         saveFileDialogTexts,
         {"QFileDialog", "QFileSystemModel", "QAbstractFileIconProvider", "QPlatformTheme"}},
        {"print preview", printPreviewTexts, {"QPrintPreviewDialog"}},
        {"print dialog",
         printDialogTexts,
         {"QPrintDialog", "QUnixPrintWidget", "QPrintWidget", "QPrintSettingsOutput", "QPrintPropertiesWidget",
          "QCupsJobWidget", "QPageSize", "QPlatformTheme"}},
        {"page setup dialog",
         pageSetupTexts,
         {"QPageSetupDialog", "QPageSetupWidget", "QPrintPreviewDialog", "QPrintDialog", "QPageSize",
          "QPlatformTheme"}},
        {"text box menu", lineEditMenuTexts, {"QLineEdit", "QWidgetTextControl"}},
    };
    return all;
}

} // namespace QtDialogTexts
