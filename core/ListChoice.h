#pragma once

#include <limits>

// A choice from a fixed list ("1" to "5", "1" to "12") is stored as its zero-based position.
// The count a stored position stands for: one more, except that a hand-edited position at the
// integer limit stands for the largest count instead of overflowing.
constexpr int CountFromChoiceIndex(int index)
{
    return index < std::numeric_limits<int>::max() ? index + 1 : index;
}

// The most entries a stored list count is taken to mean. A count is a hand-editable number, and
// a damaged or hostile one in the millions would make loading exhaust memory or take hours; no
// congregation comes near this many elders, publishers or families in a group, nor near this
// many groups (every group may hold the most families, so their product stays in bounds too).
constexpr int MaxListEntries = 1000;
constexpr int MaxGroups = 100;

// A stored count as the number of entries to load: none when negative, at most `limit`.
constexpr int BoundedListCount(int count, int limit = MaxListEntries)
{
    return count < 0 ? 0 : count > limit ? limit : count;
}
