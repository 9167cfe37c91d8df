// SPDX-License-Identifier: MIT
// A numbers-floor source that reaches where that floor may not: the floor
// check names each of the last four includes, and neither of the first two.
#include "GeneralFormat.h"
#include <QString>
#include "TGroupBox.h"
#include "../../../../frontpanel/controls/TLabel.h"
#include <QWidget>
#include <QtWidgets/QLineEdit>
