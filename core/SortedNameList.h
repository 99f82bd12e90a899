#pragma once

#include <QStringList>

// A name as it is kept: without the blanks typed or pasted around it.
QString TidyName(const QString& typed);
// Whether two names are the same person's: equal once case and surrounding blanks are ignored.
bool IsSameName(const QString& a, const QString& b);
// The first of `names` that is the same name as `name`; -1 when there is none.
int FindSameName(const QStringList& names, const QString& name);

// A list of names kept in the order a sorted list box shows them: alphabetical without regard to
// case. A name equal to others (ignoring case) goes after them.
class SortedNameList {
public:
    const QStringList& names() const { return m_names; }
    int size() const { return static_cast<int>(m_names.size()); }
    bool isEmpty() const { return m_names.isEmpty(); }
    const QString& at(int position) const { return m_names.at(position); }
    bool isValidPosition(int position) const { return position >= 0 && position < size(); }

    // Returns the position the name went to.
    int insert(const QString& name);
    void removeAt(int position);
    void clear() { m_names.clear(); }
    // First position of the same name (IsSameName); -1 when there is none.
    int find(const QString& name) const { return FindSameName(m_names, name); }

    static bool lessIgnoringCase(const QString& a, const QString& b);

private:
    QStringList m_names;
};
