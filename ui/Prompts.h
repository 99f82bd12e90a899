#pragma once

#include <QString>
#include <QStringList>

#include <optional>

class QWidget;

// Every message box and file dialog of the program goes through here, so that tests can answer
// them. The real implementation shows QMessageBox and QFileDialog.
class Prompts {
public:
    enum class Icon { None, Information, Warning, Error, Question };
    // YesNoDefaultNo: for questions where Yes does something that cannot be undone or is rarely
    // meant, so that Enter pressed out of habit answers No.
    enum class Buttons { Ok, YesNo, OkCancel, YesNoDefaultNo };
    enum class Answer { Ok, Yes, No, Cancel };

    virtual ~Prompts() = default;

    // A message box titled with the program's name.
    virtual Answer message(QWidget* parent, Icon icon, const QString& text, Buttons buttons) = 0;
    // A question answered by one of `choices` (a button each, in order) or Cancel; the index of the
    // choice, nothing when cancelled.
    virtual std::optional<int> choose(QWidget* parent, const QString& question, const QStringList& choices) = 0;
    // Existing files to open; nothing when cancelled.
    virtual std::optional<QStringList> openFiles(QWidget* parent, const QString& nameFilter,
                                                 const QString& defaultSuffix) = 0;
    // One existing file to open; nothing when cancelled.
    virtual std::optional<QString> openFile(QWidget* parent, const QString& title, const QString& nameFilter,
                                            const QString& defaultSuffix, const QString& folder) = 0;
    // A file to write; nothing when cancelled. With confirmOverwrite the user is asked before an
    // existing file is chosen. `suggestion` (a path, or a file name alone) is what the dialog
    // offers first; empty for the dialog's own choice.
    virtual std::optional<QString> saveFile(QWidget* parent, const QString& title, const QString& nameFilter,
                                            const QString& defaultSuffix, bool confirmOverwrite,
                                            const QString& suggestion) = 0;
    // An existing folder; nothing when cancelled.
    virtual std::optional<QString> chooseFolder(QWidget* parent, const QString& title, const QString& folder) = 0;

    // A filter as the string table writes it ("ZIP Archive (*.ZIP)|*.ZIP||": a label, then its
    // patterns) as a Qt name filter that also finds lower-case names ("ZIP Archive (*.ZIP *.zip)").
    static QString nameFilterFromTable(const QString& tableFilter);

    // The prompts in use: the real ones unless a test installed others.
    static Prompts& current();
    // Installs `prompts` (not owned) until the returned previous ones are installed again;
    // nullptr means the real ones.
    static Prompts* install(Prompts* prompts);

    // Shortcuts for the common cases.
    static void tell(QWidget* parent, Icon icon, const QString& text)
    {
        current().message(parent, icon, text, Buttons::Ok);
    }
    static bool ask(QWidget* parent, const QString& question)
    {
        return current().message(parent, Icon::Question, question, Buttons::YesNo) == Answer::Yes;
    }
    static bool askDefaultNo(QWidget* parent, const QString& question)
    {
        return current().message(parent, Icon::Question, question, Buttons::YesNoDefaultNo) == Answer::Yes;
    }
};

// The real dialogs.
class DialogPrompts : public Prompts {
public:
    Answer message(QWidget* parent, Icon icon, const QString& text, Buttons buttons) override;
    std::optional<int> choose(QWidget* parent, const QString& question, const QStringList& choices) override;
    std::optional<QStringList> openFiles(QWidget* parent, const QString& nameFilter,
                                         const QString& defaultSuffix) override;
    std::optional<QString> openFile(QWidget* parent, const QString& title, const QString& nameFilter,
                                    const QString& defaultSuffix, const QString& folder) override;
    std::optional<QString> saveFile(QWidget* parent, const QString& title, const QString& nameFilter,
                                    const QString& defaultSuffix, bool confirmOverwrite,
                                    const QString& suggestion) override;
    std::optional<QString> chooseFolder(QWidget* parent, const QString& title, const QString& folder) override;
};
