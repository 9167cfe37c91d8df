// SPDX-License-Identifier: MIT
// What a platform leaves to the program and what it keeps.
#pragma once

#include <QGuiApplication>
#include <QString>

// On Wayland the compositor alone activates, places and restores windows:
// a program only asks (and weston's headless compositor, which has no seat,
// activates none). Checks of those are skipped there, and say so.
inline bool compositorOwnsWindows()
{
    return QGuiApplication::platformName() == QLatin1String("wayland");
}
