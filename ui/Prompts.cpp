/*
 * Routes every message box and file dialog through one replaceable object. Prompts::current()
 * hands out whatever install() last set, or a function-local DialogPrompts when nothing is
 * installed, and DialogPrompts turns each call into a modal QMessageBox or QFileDialog. Message
 * boxes take their title from a string-table entry and, when no parent is given, attach to the
 * active window. Cancelling shows up as an empty optional, or as Cancel or No, so callers never
 * see Qt's own result codes. nameFilterFromTable turns the string table's filter notation into a
 * Qt name filter.
 */
#include "Prompts.h"

#include "core/ResourceSource.h"

#include <QApplication>
#include <QFileDialog>
#include <QMessageBox>
#include <QPushButton>

#include <algorithm>
#include <vector>

namespace {

// Not owned; null means the real dialogs are used. install swaps it and returns the old pointer so
// a test can put it back.
Prompts* g_installed = nullptr;

QString programName()
{
    return ResourceSource::LoadString(57344);
}

QMessageBox::Icon boxIcon(Prompts::Icon icon)
{
    switch (icon) {
    case Prompts::Icon::Information:
        return QMessageBox::Information;
    case Prompts::Icon::Warning:
        return QMessageBox::Warning;
    case Prompts::Icon::Error:
        return QMessageBox::Critical;
    case Prompts::Icon::Question:
        return QMessageBox::Question;
    case Prompts::Icon::None:
        break;
    }
    return QMessageBox::NoIcon;
}

} // namespace

QString Prompts::nameFilterFromTable(const QString& tableFilter)
{
    // For example, "ZIP Archive (*.ZIP)|*.ZIP||" splits into "ZIP Archive (*.ZIP)" and "*.ZIP",
    // and the empty parts after the double bar are dropped. Fewer than two parts means there is no
    // pattern section, and the text is used unchanged.
    const QStringList parts = tableFilter.split(QLatin1Char('|'), Qt::SkipEmptyParts);
    if (parts.size() < 2)
        return tableFilter;
    QStringList patterns = parts[1].split(QLatin1Char(';'), Qt::SkipEmptyParts);
    // Iterates a copy because patterns grows inside the loop. A lower-case form is added only when
    // it is not already there, so "*.ZIP;*.zip" ends as "*.ZIP *.zip" and not with a second
    // "*.zip".
    for (const QString& pattern : QStringList(patterns)) {
        if (!patterns.contains(pattern.toLower()))
            patterns.append(pattern.toLower());
    }
    QString label = parts[0];
    // Keeps the label up to its first parenthesis, dropping the old pattern list. When there is no
    // parenthesis, indexOf gives -1 and left(-1) keeps the whole label.
    label = label.left(label.indexOf(QLatin1Char('('))).trimmed();
    return QStringLiteral("%1 (%2)").arg(label, patterns.join(QLatin1Char(' ')));
}

Prompts& Prompts::current()
{
    // Built on first use and kept for the rest of the run, so callers that never install anything
    // get the real dialogs.
    static DialogPrompts real;
    return g_installed ? *g_installed : real;
}

Prompts* Prompts::install(Prompts* prompts)
{
    Prompts* previous = g_installed;
    g_installed = prompts;
    return previous;
}

Prompts::Answer DialogPrompts::message(QWidget* parent, Icon icon, const QString& text, Buttons buttons)
{
    // YesNoDefaultNo shows the same two buttons as YesNo; only the default button differs, so
    // Enter answers No.
    const bool yesNo = buttons == Buttons::YesNo || buttons == Buttons::YesNoDefaultNo;
    const QMessageBox::StandardButtons shown = yesNo                          ? QMessageBox::Yes | QMessageBox::No
                                               : buttons == Buttons::OkCancel ? QMessageBox::Ok | QMessageBox::Cancel
                                                                              : QMessageBox::Ok;
    QMessageBox box(boxIcon(icon), programName(), text, shown, parent ? parent : QApplication::activeWindow());
    if (yesNo)
        box.setDefaultButton(buttons == Buttons::YesNo ? QMessageBox::Yes : QMessageBox::No);
    const int result = box.exec();
    // The answer comes from the buttons asked for, not only from exec's code. With Ok alone, Ok is
    // returned even when the box was closed with Escape. For the yes/no kinds, anything but Yes,
    // including closing the box, counts as No.
    switch (buttons) {
    case Buttons::Ok:
        return Answer::Ok;
    case Buttons::OkCancel:
        return result == QMessageBox::Ok ? Answer::Ok : Answer::Cancel;
    case Buttons::YesNo:
    case Buttons::YesNoDefaultNo:
        break;
    }
    return result == QMessageBox::Yes ? Answer::Yes : Answer::No;
}

std::optional<int> DialogPrompts::choose(QWidget* parent, const QString& question, const QStringList& choices)
{
    QMessageBox box(QMessageBox::Question, programName(), question, QMessageBox::NoButton,
                    parent ? parent : QApplication::activeWindow());
    std::vector<QAbstractButton*> buttons;
    for (const QString& choice : choices)
        buttons.push_back(box.addButton(choice, QMessageBox::AcceptRole));
    box.addButton(QMessageBox::Cancel);
    if (!buttons.empty())
        box.setDefaultButton(qobject_cast<QPushButton*>(buttons.front()));
    box.exec();
    // clickedButton is Cancel, or null when the box was closed another way; neither is in buttons,
    // so both give nothing.
    const auto chosen = std::find(buttons.begin(), buttons.end(), box.clickedButton());
    if (chosen == buttons.end())
        return std::nullopt;
    return static_cast<int>(chosen - buttons.begin());
}

std::optional<QStringList> DialogPrompts::openFiles(QWidget* parent, const QString& nameFilter,
                                                    const QString& defaultSuffix)
{
    QFileDialog dialog(parent);
    dialog.setFileMode(QFileDialog::ExistingFiles);
    dialog.setNameFilter(nameFilter);
    dialog.setDefaultSuffix(defaultSuffix);
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return dialog.selectedFiles();
}

std::optional<QString> DialogPrompts::openFile(QWidget* parent, const QString& title, const QString& nameFilter,
                                               const QString& defaultSuffix, const QString& folder)
{
    QFileDialog dialog(parent, title, folder);
    dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.setNameFilter(nameFilter);
    dialog.setDefaultSuffix(defaultSuffix);
    // An accepted dialog with no selected file also counts as cancelled, so front() below always
    // has an element.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    return dialog.selectedFiles().front();
}

std::optional<QString> DialogPrompts::saveFile(QWidget* parent, const QString& title, const QString& nameFilter,
                                               const QString& defaultSuffix, bool confirmOverwrite,
                                               const QString& suggestion)
{
    QFileDialog dialog(parent, title, suggestion);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setNameFilter(nameFilter);
    dialog.setDefaultSuffix(defaultSuffix);
    // Qt's option asks for no confirmation, so it is set to the opposite of confirmOverwrite.
    dialog.setOption(QFileDialog::DontConfirmOverwrite, !confirmOverwrite);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    return dialog.selectedFiles().front();
}

std::optional<QString> DialogPrompts::chooseFolder(QWidget* parent, const QString& title, const QString& folder)
{
    QFileDialog dialog(parent, title, folder);
    dialog.setFileMode(QFileDialog::Directory);
    dialog.setOption(QFileDialog::ShowDirsOnly, true);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    return dialog.selectedFiles().front();
}
