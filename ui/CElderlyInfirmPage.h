#pragma once

#include "core/ElderlyInfirmRota.h"
#include "core/ElderlyInfirmSchedule.h"

#include <QDate>
#include <QWidget>

#include <array>
#include <functional>

class AppProfile;
class QComboBox;
class QListWidget;
class QPushButton;
class QSpinBox;
class StylePicker;

using Clock = std::function<QDate()>;

// The Elderly & Infirm page: elders, publishers, the report settings and the report template.
// It shows the rota one to one and writes every change to the profile before a handler returns.
class CElderlyInfirmPage : public QWidget {
    Q_OBJECT
public:
    CElderlyInfirmPage(AppProfile& profile, Clock today, QWidget* parent = nullptr);

    // The chosen template's file name ("ElderlyInfirm-Schedule-v1.xsl").
    QString GetStylesheetFileName() const;
    // What the generator needs for the rota as it stands.
    ElderlyInfirmScheduleRequest scheduleRequest() const;
    const ElderlyInfirmRota& rota() const { return m_rota; }
    // Reads the rota again (another program changed the profile), keeping the selections.
    void reloadFromProfile();

public slots:
    void addElder();
    void editElder();
    void deleteElder();
    void addPublisher();
    void editPublisher();
    void deletePublisher();
    // Options > Import Names / Export Names on this page: the elders or the publishers, as CSV.
    void importNames();
    void exportNames();

signals:
    // Another program wrote the profile while a dialog of this page was open; the window reads
    // every page again before the page goes on.
    void profileChangedElsewhere();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    enum class List { Elders, Publishers };

    // True when another program wrote the profile (the window then read every page again).
    bool catchUpWithProfile();

    void buildLayout();
    void initialize();
    void add(List list);
    void edit(List list);
    void remove(List list);
    void listChanged(List list, int select);
    void showList(List list, int select);
    void showStartingPublishers();
    void showCountSelections();
    QListWidget* listWidget(List list) const;

    void startPublisherChosen(int index);
    void pubPerMonthChosen(int index);
    void numMonthsChosen(int index);
    void styleChosen(int index);

    AppProfile& m_profile;
    Clock m_today;
    ElderlyInfirmRota m_rota;
    QStringList m_monthNames;

    QListWidget* m_elders = nullptr;
    QListWidget* m_publishers = nullptr;
    QComboBox* m_startMonth = nullptr;
    QSpinBox* m_year = nullptr;
    QComboBox* m_numMonths = nullptr;
    QComboBox* m_pubPerMonth = nullptr;
    QComboBox* m_startPublisher = nullptr;
    StylePicker* m_style = nullptr;
};
