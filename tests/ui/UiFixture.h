/*
 * Gives UI tests a fixed starting state and answers every dialog the program opens through
 * Prompts. ScriptedPrompts records each call and answers from queues a test fills beforehand. When
 * a queue is empty, the call fails the test, except for messages whose only button is Ok.
 * UiFixture installs ScriptedPrompts in SetUp, after isolating the folders, loading language
 * library 0 and writing the two .xsl templates, and puts the earlier Prompts back in TearDown.
 * whenShown acts on a modal dialog from a timer, so a test can reach a dialog that is opened by a
 * command it has started.
 */
#pragma once

#include "core/AppProfile.h"
#include "core/ResourceSource.h"
#include "ui/Prompts.h"

#include "tests/support/IsolatedEnvironment.h"

#include <QApplication>
#include <QTest>
#include <QTimer>

#include <deque>
#include <functional>
#include <vector>

// Prompts that answer from a script and remember what they were asked.
class ScriptedPrompts : public Prompts {
public:
    // One message as it was asked; all of them are kept in order in shown.
    struct Shown {
        Icon icon;
        QString text;
        Buttons buttons;
    };

    Answer message(QWidget*, Icon icon, const QString& text, Buttons buttons) override
    {
        shown.push_back({icon, text, buttons});
        // A message whose only button is Ok asks nothing, so it is answered without taking from
        // the answers queue.
        if (buttons == Buttons::Ok)
            return Answer::Ok;
        // An unexpected question fails the test but still returns No, so the code under test goes
        // down its declining path instead of waiting.
        if (answers.empty()) {
            ADD_FAILURE() << "unexpected question: " << text.toStdString();
            return Answer::No;
        }
        const Answer answer = answers.front();
        answers.pop_front();
        return answer;
    }
    std::optional<int> choose(QWidget*, const QString& question, const QStringList& options) override
    {
        // The question and its options are joined with | into one string, so a test can compare
        // the whole prompt with one literal.
        questions.push_back(question + QLatin1Char('|') + options.join(QLatin1Char('|')));
        if (choices.empty()) {
            ADD_FAILURE() << "unexpected choice: " << question.toStdString();
            return std::nullopt;
        }
        // A queued nullopt is returned as it is, as a cancelled choice.
        const std::optional<int> answer = choices.front();
        choices.pop_front();
        return answer;
    }
    std::optional<QStringList> openFiles(QWidget*, const QString& filter, const QString&) override
    {
        filters.push_back(filter);
        if (files.empty()) {
            ADD_FAILURE() << "unexpected file dialog";
            return std::nullopt;
        }
        auto answer = files.front();
        files.pop_front();
        return answer;
    }
    std::optional<QString> openFile(QWidget*, const QString& title, const QString& filter, const QString&,
                                    const QString& folder) override
    {
        // openFile takes its answers from saveNames, the same queue as saveFile. A test that
        // expects both dialogs queues the names in the order the dialogs open.
        filters.push_back(title + QLatin1Char('|') + filter);
        openFolders.push_back(folder);
        if (saveNames.empty()) {
            ADD_FAILURE() << "unexpected open dialog";
            return std::nullopt;
        }
        auto answer = saveNames.front();
        saveNames.pop_front();
        return answer;
    }
    std::optional<QString> saveFile(QWidget*, const QString& title, const QString& filter, const QString&, bool,
                                    const QString& suggestion) override
    {
        filters.push_back(title + QLatin1Char('|') + filter);
        suggestions.push_back(suggestion);
        if (saveNames.empty()) {
            ADD_FAILURE() << "unexpected save dialog";
            return std::nullopt;
        }
        auto answer = saveNames.front();
        saveNames.pop_front();
        return answer;
    }
    std::optional<QString> chooseFolder(QWidget*, const QString& title, const QString& folder) override
    {
        // The folder dialog's title also goes into filters, so filters lists every file and folder
        // dialog in the order they came.
        filters.push_back(title);
        openFolders.push_back(folder);
        if (folders.empty()) {
            ADD_FAILURE() << "unexpected folder dialog";
            return std::nullopt;
        }
        auto answer = folders.front();
        folders.pop_front();
        return answer;
    }

    std::vector<Shown> shown;
    // Each queue is consumed from the front, one entry for each question, in the order the
    // questions come.
    std::deque<Answer> answers;
    std::deque<std::optional<int>> choices;
    // Only recorded; no answer is taken from these vectors.
    std::vector<QString> questions;
    std::deque<std::optional<QStringList>> files;
    std::deque<std::optional<QString>> saveNames;
    std::vector<QString> filters;
    std::vector<QString> openFolders;
    std::vector<QString> suggestions;
    std::deque<std::optional<QString>> folders;
};

// A fresh profile, English, scripted prompts, and the default templates in the data folder.
class UiFixture : public IsolatedEnvironment {
protected:
    void SetUp() override
    {
        IsolatedEnvironment::SetUp();
        // Opens the profile under the program's company key, so storedInt and storedText read what
        // the program wrote.
        m_profile.SetRegistryKey(AppProfile::companyName());
        ResourceSource::LoadLanguageLibrary(0, QString());
        // Keeps the Prompts installed before, so TearDown can put it back.
        m_previousPrompts = Prompts::install(&m_prompts);
        // Only the .xsl templates are written here. Tests that start the whole program write the
        // default templates into the common folder themselves.
        for (const char* name : {"ElderlyInfirm-Schedule-v1.xsl", "Shepherd-Schedule-v1.xsl"})
            writeFile(QStringLiteral("data/Marshfield/") + QString::fromUtf8(name), "<xsl/>");
    }
    void TearDown() override
    {
        // Nothing modal may outlive the test.
        for (QWidget* widget : QApplication::topLevelWidgets())
            widget->close();
        // Restores the state in reverse order of SetUp.
        Prompts::install(m_previousPrompts);
        ResourceSource::LoadLanguageLibrary(0, QString());
        IsolatedEnvironment::TearDown();
    }

    // Runs `action` on the next modal dialog of type T as soon as it is up, then returns; the
    // caller starts the command that opens the dialog.
    template <class T>
    static void whenShown(std::function<void(T*)> action)
    {
        // The attempt is shared with every timer it queues, so it lives until the last retry.
        // Setting it to nullptr breaks the lambda's hold on itself and makes any pending retry do
        // nothing.
        auto attempt = std::make_shared<std::function<void(int)>>();
        *attempt = [action, attempt](int triesLeft) {
            // Looks only at the active modal widget, so a window of type T that is not modal is
            // never picked.
            if (auto* dialog = qobject_cast<T*>(QApplication::activeModalWidget())) {
                action(dialog);
                *attempt = nullptr;
                return;
            }
            if (triesLeft == 0) {
                ADD_FAILURE() << "the dialog did not open";
                *attempt = nullptr;
                return;
            }
            // Retries every 10 ms, so the 3000 tries come to the 30 seconds.
            QTimer::singleShot(10, [attempt, triesLeft] {
                if (*attempt)
                    (*attempt)(triesLeft - 1);
            });
        };
        // Up to 30 seconds: a loaded machine can take a while to lay out a report for printing,
        // and a dialog that opens after the test gave up would block it for good.
        QTimer::singleShot(0, [attempt] { (*attempt)(3000); });
    }

    // The odd fallback lets a test tell a missing entry from any value the program stores.
    int storedInt(const QString& section, const QString& entry, int fallback = -12345) const
    {
        return m_profile.GetProfileInt(section, entry, fallback);
    }
    QString storedText(const QString& section, const QString& entry) const
    {
        return m_profile.GetProfileString(section, entry, QStringLiteral("<none>"));
    }

    AppProfile m_profile;
    ScriptedPrompts m_prompts;
    Prompts* m_previousPrompts = nullptr;
};
