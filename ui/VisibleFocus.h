#pragma once

#include <QAbstractItemView>

// Frames a list or tree while it has the focus and greys its selection while it has not, so that
// a keyboard user can tell where the focus is, also in an empty list or one whose current item is
// the selected one.
inline void ShowFocusClearly(QAbstractItemView* view)
{
    view->setStyleSheet(QStringLiteral("QAbstractItemView { border: 2px solid palette(mid); }"
                                       "QAbstractItemView:focus { border: 2px solid palette(highlight); }"
                                       "QAbstractItemView::item:selected:!focus { background: palette(midlight);"
                                       " color: palette(text); }"));
}
