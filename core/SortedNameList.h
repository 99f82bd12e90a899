#pragma once

#include <QStringList>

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
    // First position of a name equal to `name` without regard to case; -1 when there is none.
    int find(const QString& name) const;

    static bool lessIgnoringCase(const QString& a, const QString& b);

private:
    QStringList m_names;
};
