#pragma once

#include "SortedNameList.h"

#include <QStringList>

class AppProfile;

// The Elderly & Infirm rota as the page shows it: the elders and the publishers in sorted-list
// order, the choice of starting publisher (a position in its own list, which mirrors the
// publishers), the two count indexes and the report template chosen from the available titles.
class ElderlyInfirmRota {
public:
    const QStringList& elders() const { return m_elders.names(); }
    const QStringList& publishers() const { return m_publishers.names(); }

    // Adds a name, without its surrounding blanks, at its sorted place; returns that place. Whether
    // the list may hold it twice is the caller's question to ask.
    int addElder(const QString& name) { return m_elders.insert(TidyName(name)); }
    int addPublisher(const QString& name);
    // Renames the entry at `position` unless the new name (without surrounding blanks) is blank, the
    // same text, or the same name as one the list holds (IsSameName); returns the new place, or -1
    // when nothing changed.
    int renameElder(int position, const QString& name) { return rename(m_elders, position, name); }
    int renamePublisher(int position, const QString& name);
    // Removes the entry; returns the position to select next (-1 when the list is empty).
    int removeElder(int position) { return remove(m_elders, position); }
    int removePublisher(int position);

    // The starting publisher: a position in startingPublisherChoices(), or -1 for none.
    const QStringList& startingPublisherChoices() const { return m_startChoices; }
    int startPublisher() const { return m_startPublisher; }
    void setStartPublisher(int position);
    // Rebuilds the choices from the publishers and keeps the chosen name chosen when it is still
    // there; otherwise the first publisher is chosen (none when there are no publishers).
    void RefreshStartingPublishers();

    int pubPerMonthIndex() const { return m_pubPerMonthIndex; }
    void setPubPerMonthIndex(int index) { m_pubPerMonthIndex = index; }
    int numMonthsIndex() const { return m_numMonthsIndex; }
    void setNumMonthsIndex(int index) { m_numMonthsIndex = index; }

    // Report templates: the titles offered and the one chosen.
    const QStringList& styles() const { return m_styles; }
    // Replaces the titles and chooses the first.
    void setAvailableStyles(const QStringList& titles);
    void chooseStyle(int index);
    // Offers one more title (an imported template); the choice stays.
    void addStyle(const QString& title) { m_styles.append(title); }
    int styleIndex() const { return m_styleIndex; }
    // The chosen title, "" when none.
    QString stylesheet() const;

    void LoadElderlyInfirmRota(const AppProfile& profile);
    // Writes the lists asked for and the stylesheet, as one change.
    bool SaveElderlyInfirmRota(AppProfile& profile, bool withElders, bool withPublishers) const;
    // After a change to the publishers: the list, the stylesheet and the starting publisher.
    bool SavePublisherChange(AppProfile& profile) const;
    bool SaveStartPublisher(AppProfile& profile) const;
    bool SavePubPerMonth(AppProfile& profile) const;
    bool SaveNumMonths(AppProfile& profile) const;

private:
    static int rename(SortedNameList& list, int position, const QString& name);
    static int remove(SortedNameList& list, int position);
    static void loadList(SortedNameList& list, const AppProfile& profile, const QString& section,
                         const QString& countEntry, const QString& stem);
    static void saveList(const SortedNameList& list, AppProfile& profile, const QString& section,
                         const QString& countEntry, const QString& stem);

    SortedNameList m_elders;
    SortedNameList m_publishers;
    QStringList m_startChoices;
    int m_startPublisher = -1;
    int m_pubPerMonthIndex = 1;
    int m_numMonthsIndex = 11;
    QStringList m_styles;
    int m_styleIndex = -1;
};
