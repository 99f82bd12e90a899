/*
 * Edits the rota's two sorted name lists and moves the rota to and from the profile. Each change
 * to the publishers rebuilds the starting-publisher choices, so the chosen start follows its name
 * rather than its old position. Loading refills both lists from numbered entries, then restores
 * the start, the count indexes and the template, whose titles must already be set through
 * setAvailableStyles. Saving writes the requested lists and the stylesheet inside one
 * ProfileTransaction.
 */
#include "ElderlyInfirmRota.h"

#include "AppProfile.h"
#include "ElderlyInfirmProfileKeys.h"
#include "ListChoice.h"
#include "StyleChoice.h"

#include <algorithm>

using namespace ElderlyInfirmKeys;

int ElderlyInfirmRota::rename(SortedNameList& list, int position, const QString& typed)
{
    const QString name = TidyName(typed);
    // All checks come before the removal, so a refused rename leaves the list untouched.
    if (name.isEmpty() || !list.isValidPosition(position) || list.at(position) == name || list.find(name) >= 0)
        return -1;
    // Removing first lets insert report the new sorted place: renaming Adams to Young in Adams,
    // Brown, Clark returns 2.
    list.removeAt(position);
    return list.insert(name);
}

int ElderlyInfirmRota::remove(SortedNameList& list, int position)
{
    if (!list.isValidPosition(position))
        return -1;
    list.removeAt(position);
    // Selects the entry that slid into the gap, or the new last one: removing position 2 of three
    // gives 1, and removing the only entry gives -1.
    return std::min(position, list.size() - 1);
}

int ElderlyInfirmRota::addPublisher(const QString& name)
{
    const int position = m_publishers.insert(TidyName(name));
    RefreshStartingPublishers();
    return position;
}

int ElderlyInfirmRota::renamePublisher(int position, const QString& name)
{
    const int newPosition = rename(m_publishers, position, name);
    if (newPosition >= 0)
        RefreshStartingPublishers();
    return newPosition;
}

int ElderlyInfirmRota::removePublisher(int position)
{
    // Checked here so that an invalid position returns without rebuilding the choices.
    if (!m_publishers.isValidPosition(position))
        return -1;
    const int next = remove(m_publishers, position);
    RefreshStartingPublishers();
    return next;
}

void ElderlyInfirmRota::setStartPublisher(int position)
{
    m_startPublisher = position >= 0 && position < m_startChoices.size() ? position : -1;
}

void ElderlyInfirmRota::RefreshStartingPublishers()
{
    // The chosen name is taken from the old choices before they are replaced.
    const QString chosen = m_startPublisher >= 0 ? m_startChoices.at(m_startPublisher) : QString();
    const bool wasChosen = m_startPublisher >= 0;
    m_startChoices = m_publishers.names();
    if (m_startChoices.isEmpty()) {
        m_startPublisher = -1;
        return;
    }
    // Found by name in the new list: with Brown chosen at 0, adding Adams moves the choice to 1. A
    // name that is gone, or no earlier choice, falls back to 0.
    const int found = wasChosen ? m_publishers.find(chosen) : -1;
    m_startPublisher = found >= 0 ? found : 0;
}

void ElderlyInfirmRota::setAvailableStyles(const QStringList& titles)
{
    m_styles = titles;
    m_styleIndex = m_styles.isEmpty() ? -1 : 0;
}

void ElderlyInfirmRota::chooseStyle(int index)
{
    m_styleIndex = index >= 0 && index < m_styles.size() ? index : -1;
}

QString ElderlyInfirmRota::stylesheet() const
{
    return m_styleIndex >= 0 ? m_styles.at(m_styleIndex) : QString();
}

void ElderlyInfirmRota::loadList(SortedNameList& list, const AppProfile& profile, const QString& section,
                                 const QString& countEntry, const QString& stem)
{
    list.clear();
    const int count = BoundedListCount(profile.GetProfileInt(section, countEntry, 0));
    for (int i = 0; i < count; ++i) {
        const QString entry = numberedName(stem, i);
        // A missing entry loads as its own entry name, and insert sorts, so the stored order does
        // not matter.
        list.insert(profile.GetProfileString(section, entry, entry));
    }
}

void ElderlyInfirmRota::saveList(const SortedNameList& list, AppProfile& profile, const QString& section,
                                 const QString& countEntry, const QString& stem)
{
    // Entries past the new count stay in the profile, but loading reads only up to the count.
    profile.WriteProfileInt(section, countEntry, list.size());
    for (int i = 0; i < list.size(); ++i)
        profile.WriteProfileString(section, numberedName(stem, i), list.at(i));
}

void ElderlyInfirmRota::LoadElderlyInfirmRota(const AppProfile& profile)
{
    const ProfileReading reading(profile);
    loadList(m_elders, profile, ElderSection, ElderCount, ElderStem);
    loadList(m_publishers, profile, PublisherSection, PublisherCount, PublisherStem);
    // Cleared first so the refresh carries no name over from before. setStartPublisher then
    // replaces the refresh's choice of 0 with the stored position, or with -1 when that is out of
    // range.
    m_startPublisher = -1;
    RefreshStartingPublishers();
    setStartPublisher(profile.GetProfileInt(SettingsSection, StartPublisher, DefaultStartPublisher));
    m_pubPerMonthIndex = profile.GetProfileInt(SettingsSection, PubPerMonth, DefaultPubPerMonthIndex);
    m_numMonthsIndex = profile.GetProfileInt(SettingsSection, NumMonths, DefaultNumMonthsIndex);

    chooseStyle(ChooseStyle(m_styles, profile.GetProfileString(SettingsSection, Stylesheet, QString())));
}

bool ElderlyInfirmRota::SaveElderlyInfirmRota(AppProfile& profile, bool withElders, bool withPublishers) const
{
    ProfileTransaction transaction(profile);
    if (withElders)
        saveList(m_elders, profile, ElderSection, ElderCount, ElderStem);
    if (withPublishers)
        saveList(m_publishers, profile, PublisherSection, PublisherCount, PublisherStem);
    profile.WriteProfileString(SettingsSection, Stylesheet, stylesheet());
    return transaction.commit();
}

bool ElderlyInfirmRota::SavePublisherChange(AppProfile& profile) const
{
    ProfileTransaction transaction(profile);
    // The inner save's result is not used; the outer commit decides what is returned.
    SaveElderlyInfirmRota(profile, false, true);
    SaveStartPublisher(profile);
    return transaction.commit();
}

bool ElderlyInfirmRota::SaveStartPublisher(AppProfile& profile) const
{
    return profile.WriteProfileInt(SettingsSection, StartPublisher, m_startPublisher);
}

bool ElderlyInfirmRota::SavePubPerMonth(AppProfile& profile) const
{
    return profile.WriteProfileInt(SettingsSection, PubPerMonth, m_pubPerMonthIndex);
}

bool ElderlyInfirmRota::SaveNumMonths(AppProfile& profile) const
{
    return profile.WriteProfileInt(SettingsSection, NumMonths, m_numMonthsIndex);
}
