/*
 * Drives the Elderly & Infirm page. It holds two name lists, elders and publishers, each with Add,
 * Edit and Delete buttons and keys, plus report-setting drop-downs, a year box and a template
 * picker. All of these mirror the m_rota member. Each handler changes m_rota, then saves the
 * affected part to the profile. The show methods redraw widgets from m_rota with their signals
 * blocked, so a redraw is never taken for a user choice. After a modal dialog, catchUpWithProfile
 * tells whether another program wrote the profile, and the handler then finds its entry again by
 * name before acting.
 */
#include "CElderlyInfirmPage.h"

#include "HeadingMnemonic.h"
#include "VisibleFocus.h"

#include "CEditTextDlg.h"
#include "NameListFiles.h"
#include "Prompts.h"
#include "ReturnFocus.h"
#include "StylePicker.h"

#include "core/AppProfile.h"
#include "core/MonthNames.h"
#include "core/ResourceSource.h"
#include "platform/KnownFolders.h"
#include "report/DataFolders.h"
#include "report/TemplateStyles.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QPainter>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QVBoxLayout>

namespace {

// Prompt numbers handed to CEditTextDlg, which loads the prompt text from the string table.
constexpr int kElderPrompt = 5000;
constexpr int kPublisherPrompt = 5001;

QPushButton* commandButton(const QString& text, const QString& accessibleName, const QString& name, QWidget* parent)
{
    auto* button = new QPushButton(text, parent);
    button->setObjectName(name);
    button->setAccessibleName(accessibleName);
    // Enter in a list must not press a button of the page.
    button->setAutoDefault(false);
    return button;
}

// Gives the combo box a fixed object name and spoken name; its items are added by the caller.
QComboBox* dropDown(const QString& name, const QString& accessibleName, QWidget* parent)
{
    auto* combo = new QComboBox(parent);
    combo->setObjectName(name);
    // On Linux a combo box is otherwise named by its current text, or not at all when it has none.
    combo->setAccessibleName(accessibleName);
    return combo;
}

// A list that says what to do while it is empty, where the names would be.
class NameListWidget : public QListWidget {
public:
    // The description is set at once because a new list is empty and should announce the hint.
    NameListWidget(const QString& emptyHint, QWidget* parent)
        : QListWidget(parent)
        , m_emptyHint(emptyHint)
    {
        ShowFocusClearly(this);
        updateDescription();
    }
    // The hint is the accessible description only while the list has no items; anything that
    // changes the items must call this again, as showList does.
    void updateDescription() { setAccessibleDescription(count() == 0 ? m_emptyHint : QString()); }

protected:
    // The base class paints first; the hint is then drawn over the empty viewport, inset 8 pixels
    // on every side and word-wrapped so it fits a narrow column.
    void paintEvent(QPaintEvent* event) override
    {
        QListWidget::paintEvent(event);
        if (count() > 0)
            return;
        QPainter painter(viewport());
        painter.setPen(palette().color(QPalette::PlaceholderText));
        painter.drawText(viewport()->rect().adjusted(8, 8, -8, -8), Qt::AlignCenter | Qt::TextWordWrap, m_emptyHint);
    }

private:
    QString m_emptyHint;
};

} // namespace

CElderlyInfirmPage::CElderlyInfirmPage(AppProfile& profile, Clock today, QWidget* parent)
    : QWidget(parent)
    , m_profile(profile)
    , m_today(std::move(today))
{
    setObjectName(QStringLiteral("elderlyInfirmPage"));
    buildLayout();
    initialize();
}

void CElderlyInfirmPage::buildLayout()
{
    // Elders and publishers: a list with Add, Edit and Delete below it. The mnemonics are all
    // different in the window, so each reaches its control at the first press.
    struct ListTexts {
        QString title, listName, add, edit, remove, addName, editName, removeName;
    };
    const QString emptyHint = tr("Add the elders and the publishers they visit.");
    // Builds one column and writes the new list into `list`, which is m_elders or m_publishers,
    // through the reference. Object names take the prefix: "elder" gives "elderGroup",
    // "elderList", "elderAdd" and so on. The event filter installed on the list sends Insert, F2,
    // Delete and Enter to this page's eventFilter.
    const auto listColumn = [this, &emptyHint](const ListTexts& texts, const QString& prefix, QListWidget*& list,
                                               void (CElderlyInfirmPage::*add)(), void (CElderlyInfirmPage::*edit)(),
                                               void (CElderlyInfirmPage::*remove)()) {
        auto* box = new QGroupBox(texts.title, this);
        box->setObjectName(prefix + QStringLiteral("Group"));
        list = new NameListWidget(emptyHint, box);
        HeadingMnemonic::sendTo(box, list);
        list->setObjectName(prefix + QStringLiteral("List"));
        list->setAccessibleName(texts.listName);
        list->installEventFilter(this);
        list->setToolTip(tr("Insert adds, F2 renames and Delete deletes the selected entry."));
        auto* addButton = commandButton(texts.add, texts.addName, prefix + QStringLiteral("Add"), box);
        auto* editButton = commandButton(texts.edit, texts.editName, prefix + QStringLiteral("Edit"), box);
        auto* deleteButton = commandButton(texts.remove, texts.removeName, prefix + QStringLiteral("Delete"), box);
        // The member-function pointers given for the column are the slots its three buttons call.
        connect(addButton, &QPushButton::clicked, this, add);
        connect(editButton, &QPushButton::clicked, this, edit);
        connect(deleteButton, &QPushButton::clicked, this, remove);
        auto* buttons = new QHBoxLayout;
        buttons->addWidget(addButton, 1);
        buttons->addWidget(editButton, 1);
        buttons->addWidget(deleteButton, 1);
        auto* layout = new QVBoxLayout(box);
        layout->addWidget(list, 1);
        layout->addLayout(buttons);
        return box;
    };
    QGroupBox* elders = listColumn({tr("Elder&s ..."), tr("Elders"), tr("&Add"), tr("Ed&it"), tr("De&lete"),
                                    tr("Add elder"), tr("Edit elder"), tr("Delete elder")},
                                   QStringLiteral("elder"), m_elders, &CElderlyInfirmPage::addElder,
                                   &CElderlyInfirmPage::editElder, &CElderlyInfirmPage::deleteElder);
    QGroupBox* publishers = listColumn({tr("P&ublishers ..."), tr("Publishers"), tr("A&dd"), tr("&Edit"), tr("Dele&te"),
                                        tr("Add publisher"), tr("Edit publisher"), tr("Delete publisher")},
                                       QStringLiteral("publisher"), m_publishers, &CElderlyInfirmPage::addPublisher,
                                       &CElderlyInfirmPage::editPublisher, &CElderlyInfirmPage::deletePublisher);

    // Report settings.
    auto* settings = new QGroupBox(tr("Report Settin&gs ..."), this);
    settings->setObjectName(QStringLiteral("settingsGroup"));
    auto* startMonthLabel = new QLabel(tr("Starting &month:"), settings);
    auto* yearLabel = new QLabel(tr("Yea&r:"), settings);
    auto* numMonthsLabel = new QLabel(tr("Number of mo&nths:"), settings);
    auto* pubPerMonthLabel = new QLabel(tr("Number of publishers to &visit each month:"), settings);
    auto* startPublisherLabel = new QLabel(tr("Starting pu&blisher:"), settings);
    // Made in the order they are read on the screen, which is the order Tab visits them.
    m_startMonth = dropDown(QStringLiteral("startMonth"), SpokenText(startMonthLabel->text()), settings);
    m_year = new QSpinBox(settings);
    m_numMonths = dropDown(QStringLiteral("numMonths"), SpokenText(numMonthsLabel->text()), settings);
    m_pubPerMonth = dropDown(QStringLiteral("pubPerMonth"), SpokenText(pubPerMonthLabel->text()), settings);
    m_startPublisher = dropDown(QStringLiteral("startPublisher"), SpokenText(startPublisherLabel->text()), settings);
    // Sized for names as people have them, not by the longest one: a name of any length must not
    // push the page wider than the screen.
    m_startPublisher->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    m_startPublisher->setMinimumContentsLength(16);
    // The item at index n − 1 shows the count n, so "1" sits at index 0 and "12" at index 11; the
    // rota stores the index, not the count.
    for (int n = 1; n <= 12; ++n)
        m_numMonths->addItem(QString::number(n));
    for (int n = 1; n <= 5; ++n)
        m_pubPerMonth->addItem(QString::number(n));
    // The year is never stored: each start offers this year, as before there was a choice.
    m_year->setObjectName(QStringLiteral("year"));
    m_year->setAccessibleName(SpokenText(yearLabel->text()));
    // QSpinBox clamps a value outside the range, so a clock year beyond the allowed years shows
    // the nearest end.
    m_year->setRange(MinScheduleYear, MaxScheduleYear);
    m_year->setValue(m_today().year());
    yearLabel->setBuddy(m_year);
    pubPerMonthLabel->setWordWrap(true);
    startMonthLabel->setBuddy(m_startMonth);
    numMonthsLabel->setBuddy(m_numMonths);
    pubPerMonthLabel->setBuddy(m_pubPerMonth);
    startPublisherLabel->setBuddy(m_startPublisher);
    auto* grid = new QGridLayout(settings);
    grid->addWidget(startMonthLabel, 0, 0);
    grid->addWidget(yearLabel, 0, 1);
    grid->addWidget(m_startMonth, 1, 0);
    grid->addWidget(m_year, 1, 1);
    grid->addWidget(numMonthsLabel, 2, 0);
    grid->addWidget(m_numMonths, 2, 1);
    grid->addWidget(pubPerMonthLabel, 3, 0);
    grid->addWidget(m_pubPerMonth, 3, 1, Qt::AlignTop);
    grid->addWidget(startPublisherLabel, 4, 0, 1, 2);
    grid->addWidget(m_startPublisher, 5, 0, 1, 2);
    grid->setColumnStretch(0, 1);
    // Row 6 holds nothing and takes the spare height, keeping the settings at the top of the box.
    // Row 4 is given 8 pixels more than its label to set the starting publisher apart.
    grid->setRowStretch(6, 1);
    grid->setRowMinimumHeight(4, startPublisherLabel->sizeHint().height() + 8);

    auto* columns = new QHBoxLayout;
    columns->addWidget(elders, 1);
    columns->addWidget(publishers, 1);
    columns->addWidget(settings, 1);

    m_style = new StylePicker(TemplatePatterns::ElderlyInfirmImportPrefix, this);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(columns, 1);
    layout->addWidget(m_style);

    // currentIndexChanged also fires for changes made in code; the show methods block these combos
    // while they set them, so only user choices reach the save handlers.
    connect(m_startPublisher, &QComboBox::currentIndexChanged, this, &CElderlyInfirmPage::startPublisherChosen);
    connect(m_pubPerMonth, &QComboBox::currentIndexChanged, this, &CElderlyInfirmPage::pubPerMonthChosen);
    connect(m_numMonths, &QComboBox::currentIndexChanged, this, &CElderlyInfirmPage::numMonthsChosen);
    connect(m_style, &StylePicker::styleChosen, this, &CElderlyInfirmPage::styleChosen);
    // Newly imported template titles are added to the rota's styles, so an imported template can
    // be chosen and saved by index.
    connect(m_style, &StylePicker::stylesImported, this, [this](const QStringList& titles) {
        for (const QString& title : titles)
            m_rota.addStyle(title);
    });
}

void CElderlyInfirmPage::initialize()
{
    const ReportStyles styles = ListReportStyles(GetUserDataFolder(), TemplatePatterns::ElderlyInfirmStyles);
    // The rota learns which styles exist, then loads from the profile, and only then is the picker
    // filled, so it opens on the loaded style index.
    m_rota.setAvailableStyles(TitlesOf(styles));
    m_rota.LoadElderlyInfirmRota(m_profile);
    m_style->setStyles(styles, m_rota.styleIndex());

    // Both lists start with nothing selected, so Edit and Delete do nothing until the user picks
    // an entry.
    showList(List::Elders, -1);
    showList(List::Publishers, -1);
    showStartingPublishers();
    showCountSelections();

    m_monthNames = MonthNames(ResourceSource::CurrentLanguage(), KnownFolders::programDataFolder());
    m_startMonth->addItems(m_monthNames);
    // The starting month is not loaded from the profile: each start selects the clock's month, so
    // a day in March selects index 2.
    m_startMonth->setCurrentIndex(m_today().month() - 1);
}

// Returns whether a change from elsewhere was seen, so callers know the rota may have been read
// again and their row may be stale.
bool CElderlyInfirmPage::catchUpWithProfile()
{
    if (!m_profile.changedElsewhere())
        return false;
    emit profileChangedElsewhere();
    return true;
}

void CElderlyInfirmPage::reloadFromProfile()
{
    // Names are kept rather than rows because reloading can reorder or drop entries. A name no
    // longer present gives indexOf −1 and shows no selection. A current item that is not selected
    // counts as no selection too.
    const auto selectedName = [this](List list) {
        const QListWidgetItem* item = listWidget(list)->currentItem();
        return item && item->isSelected() ? item->text() : QString();
    };
    const QString elder = selectedName(List::Elders);
    const QString publisher = selectedName(List::Publishers);
    m_rota.LoadElderlyInfirmRota(m_profile);
    showList(List::Elders, elder.isEmpty() ? -1 : static_cast<int>(m_rota.elders().indexOf(elder)));
    showList(List::Publishers, publisher.isEmpty() ? -1 : static_cast<int>(m_rota.publishers().indexOf(publisher)));
    showStartingPublishers();
    showCountSelections();
    m_style->setCurrentIndex(m_rota.styleIndex());
}

QListWidget* CElderlyInfirmPage::listWidget(List list) const
{
    return list == List::Elders ? m_elders : m_publishers;
}

void CElderlyInfirmPage::showList(List list, int select)
{
    QListWidget* widget = listWidget(list);
    // Blocking the list's signals keeps clear() and the refill from reaching anything connected to
    // it.
    const QSignalBlocker block(widget);
    widget->clear();
    widget->addItems(list == List::Elders ? m_rota.elders() : m_rota.publishers());
    // The cast is valid because buildLayout makes both lists as NameListWidget.
    static_cast<NameListWidget*>(widget)->updateDescription();
    // With select −1 no row is current, and clearSelection also drops any leftover selection.
    widget->setCurrentRow(select);
    if (select < 0)
        widget->clearSelection();
}

void CElderlyInfirmPage::showStartingPublishers()
{
    const QSignalBlocker block(m_startPublisher);
    m_startPublisher->clear();
    m_startPublisher->addItems(m_rota.startingPublisherChoices());
    m_startPublisher->setCurrentIndex(m_rota.startPublisher());
}

void CElderlyInfirmPage::showCountSelections()
{
    // A count from a hand-edited profile that the list does not offer shows no selection.
    const QSignalBlocker blockNum(m_numMonths);
    const QSignalBlocker blockPer(m_pubPerMonth);
    const int months = m_rota.numMonthsIndex();
    const int perMonth = m_rota.pubPerMonthIndex();
    // The range check maps any index the combo does not hold to −1; for example, index 12 in the
    // twelve-item month list shows nothing selected.
    m_numMonths->setCurrentIndex(months >= 0 && months < m_numMonths->count() ? months : -1);
    m_pubPerMonth->setCurrentIndex(perMonth >= 0 && perMonth < m_pubPerMonth->count() ? perMonth : -1);
}

void CElderlyInfirmPage::listChanged(List list, int select)
{
    showList(list, select);
    // Only a publisher change redraws the starting-publisher choices before saving; an elder
    // change saves the rota alone.
    if (list == List::Elders) {
        m_rota.SaveElderlyInfirmRota(m_profile, true, false);
    } else {
        showStartingPublishers();
        m_rota.SavePublisherChange(m_profile);
    }
}

void CElderlyInfirmPage::add(List list)
{
    const ReturnFocus returnFocus;
    CEditTextDlg dialog(this, list == List::Elders ? kElderPrompt : kPublisherPrompt);
    const QStringList& names = list == List::Elders ? m_rota.elders() : m_rota.publishers();
    // The check runs inside the dialog's OK. A name matching one already listed asks, with No as
    // the default, whether to add it as a second entry; No keeps the dialog open. `names` refers
    // to the rota's own list.
    dialog.askForName([&dialog, &names](const QString& name) {
        const int same = FindSameName(names, name);
        return same < 0 || Prompts::askDefaultNo(
                               &dialog, tr("%1 is already in the list. Add %2 as well?").arg(names.at(same), name));
    });
    if (dialog.exec() != QDialog::Accepted)
        return;
    // The result is ignored: the new name is added to the rota as it now is, and the position
    // addElder or addPublisher returns becomes the selection.
    catchUpWithProfile();
    const int position = list == List::Elders ? m_rota.addElder(dialog.text()) : m_rota.addPublisher(dialog.text());
    listChanged(list, position);
}

void CElderlyInfirmPage::edit(List list)
{
    const ReturnFocus returnFocus;
    int row = listWidget(list)->currentRow();
    // Acts only on a row that is both current and selected; after a redraw with no selection the
    // key or button does nothing.
    if (row < 0 || !listWidget(list)->currentItem()->isSelected())
        return;
    const QStringList& names = list == List::Elders ? m_rota.elders() : m_rota.publishers();
    CEditTextDlg dialog(this, list == List::Elders ? kElderPrompt : kPublisherPrompt);
    const QString old = names.at(row);
    dialog.setText(old);
    dialog.askForName();
    if (dialog.exec() != QDialog::Accepted)
        return;
    // Found again by its name should the list have been read again meanwhile.
    if (catchUpWithProfile() && (row = static_cast<int>(names.indexOf(old))) < 0)
        return;
    const int position =
        list == List::Elders ? m_rota.renameElder(row, dialog.text()) : m_rota.renamePublisher(row, dialog.text());
    // Only a non-negative position redraws and saves; otherwise neither the list nor the profile
    // is touched.
    if (position >= 0)
        listChanged(list, position);
}

void CElderlyInfirmPage::remove(List list)
{
    const ReturnFocus returnFocus;
    int row = listWidget(list)->currentRow();
    if (row < 0 || !listWidget(list)->currentItem()->isSelected())
        return;
    const QStringList& names = list == List::Elders ? m_rota.elders() : m_rota.publishers();
    const QString old = names.at(row);
    // The question comes before the catch-up, so the deletion uses the row found again by name
    // after the answer.
    if (!Prompts::askDefaultNo(this, tr("Delete %1?").arg(old)))
        return;
    if (catchUpWithProfile() && (row = static_cast<int>(names.indexOf(old))) < 0)
        return;
    // The row returned by the removal becomes the new selection.
    const int next = list == List::Elders ? m_rota.removeElder(row) : m_rota.removePublisher(row);
    listChanged(list, next);
}

void CElderlyInfirmPage::addElder()
{
    add(List::Elders);
}

void CElderlyInfirmPage::editElder()
{
    edit(List::Elders);
}

void CElderlyInfirmPage::deleteElder()
{
    remove(List::Elders);
}

void CElderlyInfirmPage::addPublisher()
{
    add(List::Publishers);
}

void CElderlyInfirmPage::editPublisher()
{
    edit(List::Publishers);
}

void CElderlyInfirmPage::deletePublisher()
{
    remove(List::Publishers);
}

void CElderlyInfirmPage::importNames()
{
    const ReturnFocus returnFocus;
    // Returns nothing on Cancel, otherwise true for elders and false for publishers. The steps
    // are: choose the list, open the file, plan, confirm, plan again if the profile changed,
    // apply, then save and redraw with no selection.
    const std::optional<bool> elders = NameListFiles::askElders(this, true);
    if (!elders)
        return;
    const std::optional<std::vector<CsvRow>> rows = NameListFiles::open(this);
    if (!rows)
        return;
    CsvError error;
    std::optional<NameLists::NamesPlan> plan =
        NameLists::PlanNames(*rows, *elders ? m_rota.elders() : m_rota.publishers(), &error);
    // A plan that cannot be made is refused with the reader's message, and nothing is changed.
    if (!plan) {
        NameListFiles::refuse(this, error.message);
        return;
    }
    if (!NameListFiles::confirmNames(this, *elders, *plan))
        return;
    // Planned again against the list as it is now, should another program have changed it.
    if (catchUpWithProfile())
        plan = NameLists::PlanNames(*rows, *elders ? m_rota.elders() : m_rota.publishers(), &error);
    if (!plan) {
        NameListFiles::refuse(this, error.message);
        return;
    }
    // ApplyNames changes only m_rota; listChanged then writes it to the profile and redraws the
    // list.
    NameLists::ApplyNames(m_rota, *elders, *plan);
    listChanged(*elders ? List::Elders : List::Publishers, -1);
}

void CElderlyInfirmPage::exportNames()
{
    const ReturnFocus returnFocus;
    const std::optional<bool> elders = NameListFiles::askElders(this, false);
    // Exporting only writes the chosen file; the rota and profile stay as they are.
    if (elders)
        NameListFiles::save(this, NameLists::NameRows(*elders ? m_rota.elders() : m_rota.publishers()));
}

// Called only by the user's choice in the drop-down, since showStartingPublishers blocks the
// combo; the chosen index is saved at once.
void CElderlyInfirmPage::startPublisherChosen(int index)
{
    m_rota.setStartPublisher(index);
    m_rota.SaveStartPublisher(m_profile);
}

void CElderlyInfirmPage::pubPerMonthChosen(int index)
{
    m_rota.setPubPerMonthIndex(index);
    m_rota.SavePubPerMonth(m_profile);
}

void CElderlyInfirmPage::numMonthsChosen(int index)
{
    m_rota.setNumMonthsIndex(index);
    m_rota.SaveNumMonths(m_profile);
}

// The flags given here differ from those an elder change gives the same save call.
void CElderlyInfirmPage::styleChosen(int index)
{
    m_rota.chooseStyle(index);
    m_rota.SaveElderlyInfirmRota(m_profile, false, false);
}

QString CElderlyInfirmPage::GetStylesheetFileName() const
{
    return m_style->stylesheetFileName();
}

ElderlyInfirmScheduleRequest CElderlyInfirmPage::scheduleRequest() const
{
    // The starting month and year are read from the widgets at call time; neither is kept in the
    // rota.
    return MakeElderlyInfirmScheduleRequest(m_rota, m_startMonth->currentIndex(), m_year->value(), m_monthNames);
}

bool CElderlyInfirmPage::eventFilter(QObject* watched, QEvent* event)
{
    // Handled keys return true so the list never sees them. Modifiers are not checked here, so
    // Shift+Delete also deletes.
    if (event->type() == QEvent::KeyPress && (watched == m_elders || watched == m_publishers)) {
        const List list = watched == m_elders ? List::Elders : List::Publishers;
        switch (static_cast<QKeyEvent*>(event)->key()) {
        case Qt::Key_Delete:
            remove(list);
            return true;
        case Qt::Key_Insert:
            add(list);
            return true;
        case Qt::Key_F2:
            edit(list);
            return true;
        case Qt::Key_Return:
        case Qt::Key_Enter:
            return true; // nothing to confirm in a list
        default:
            break;
        }
    }
    return QWidget::eventFilter(watched, event);
}
