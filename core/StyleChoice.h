#pragma once

#include <QStringList>

// Which of the offered template titles a stored title chooses: the one equal to it ignoring
// case, else the first; -1 when nothing is offered.
int ChooseStyle(const QStringList& titles, const QString& stored);
