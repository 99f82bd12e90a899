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
// a damaged or hostile one in the millions would make loading exhaust memory; no congregation
// comes near this many elders, publishers, groups or families in a group.
constexpr int MaxListEntries = 1000;

// A stored count as the number of entries to load: none when negative, at most MaxListEntries.
constexpr int BoundedListCount(int count)
{
    return count < 0 ? 0 : count > MaxListEntries ? MaxListEntries : count;
}
