/*
 * Lays out a label, a combo box of report templates and an import button in one row. Each combo
 * item keeps the template's title as its text and the template's file name as its data. setStyles,
 * setCurrentIndex and the adding of imported templates all block the combo's signals, so
 * styleChosen fires only when the user picks an item. importTemplates passes the listed styles to
 * ImportTemplates, which may add to them, and announces the titles of the added ones through
 * stylesImported.
 */
#include "StylePicker.h"

#include "Icons.h"
#include "Prompts.h"

#include "platform/FileError.h"
#include "report/ReportTemplates.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QSignalBlocker>
#include <QToolButton>

StylePicker::StylePicker(const QString& importPrefix, QWidget* parent)
    : QWidget(parent)
    , m_importPrefix(importPrefix)
{
    auto* label = new QLabel(tr("St&yle:"), this);
    m_combo = new QComboBox(this);
    m_combo->setObjectName(QStringLiteral("style"));
    // The page decides the width; a template's long file name must not.
    m_combo->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    // With AdjustToMinimumContentsLengthWithIcon, the combo asks for the width of 24 characters,
    // however long its items are.
    m_combo->setMinimumContentsLength(24);
    label->setBuddy(m_combo);
    // On Linux a combo box is otherwise named by its current text, which says nothing of its role.
    m_combo->setAccessibleName(tr("Style"));
    m_import = new QToolButton(this);
    m_import->setObjectName(QStringLiteral("importTemplates"));
    m_import->setIcon(Icons::importTemplate());
    m_import->setToolTip(tr("Import report templates"));
    m_import->setAccessibleName(m_import->toolTip());
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(label);
    layout->addWidget(m_combo, 1);
    layout->addWidget(m_import);
    // The combo's new index becomes styleChosen's argument unchanged.
    connect(m_combo, &QComboBox::currentIndexChanged, this, &StylePicker::styleChosen);
    connect(m_import, &QToolButton::clicked, this, &StylePicker::importTemplates);
}

void StylePicker::setStyles(const ReportStyles& styles, int current)
{
    // Blocked so that refilling the list, which passes through -1 when it is cleared, does not
    // report a choice the user never made.
    const QSignalBlocker block(m_combo);
    m_combo->clear();
    for (const ReportStyle& style : styles)
        m_combo->addItem(style.title, style.fileName);
    m_combo->setCurrentIndex(current);
}

void StylePicker::setCurrentIndex(int index)
{
    const QSignalBlocker block(m_combo);
    m_combo->setCurrentIndex(index);
}

QStringList StylePicker::titles() const
{
    QStringList titles;
    for (int i = 0; i < m_combo->count(); ++i)
        titles.append(m_combo->itemText(i));
    return titles;
}

int StylePicker::currentIndex() const
{
    return m_combo->currentIndex();
}

QString StylePicker::stylesheetFileName() const
{
    // The file name that addItem stored as the item's data; empty when nothing is chosen.
    return m_combo->currentData().toString();
}

void StylePicker::importTemplates()
{
    ReportStyles styles;
    for (int i = 0; i < m_combo->count(); ++i)
        styles.append(ReportStyle{m_combo->itemText(i), m_combo->itemData(i).toString()});
    // Anything ImportTemplates adds lies past this count. The list is rebuilt from the combo, so
    // it starts out matching what is shown.
    const qsizetype before = styles.size();
    try {
        // The callback lets ImportTemplates ask for files with a given filter and suffix through
        // Prompts, so a test can answer it. An empty optional means the user cancelled.
        ImportTemplates(m_importPrefix, styles, [this](const QString& filter, const QString& suffix) {
            return Prompts::current().openFiles(this, filter, suffix);
        });
    } catch (const FileError&) {
        // A failed import is not reported; what was copied before the failure is listed.
    }
    const ReportStyles added = styles.mid(before);
    if (added.isEmpty())
        return;
    {
        // The new items are added without signals, so the current choice stays and styleChosen
        // does not fire.
        const QSignalBlocker block(m_combo);
        for (const ReportStyle& style : added)
            m_combo->addItem(style.title, style.fileName);
    }
    emit stylesImported(TitlesOf(added));
}
