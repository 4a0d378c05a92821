#pragma once
#include <QtCore/QString>
#include <QtCore>
#include <QtWidgets/qwidget.h>
#include <qstring.h>
// No Qt header, for all its first letter.
#include <queue>
