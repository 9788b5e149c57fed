#pragma once

#include <QString>
#include <QStringList>

// The scene-graph back end a host can pick on the command line with
// "--graphics <name>" or "--graphics=<name>": "direct3d11" (Qt's default on
// Windows), "opengl" or "software". Needed where Direct3D 11 draws nothing,
// as under Wine, where the window stays blank.

// The back-end name given in arguments, empty when none is given.
QString graphicsBackendOption(const QStringList &arguments);

// Applies the back end named in the application's arguments. Must run before
// the first window exists. Returns false (with a warning) for an unknown name.
bool applyGraphicsBackendOption(const QStringList &arguments);
