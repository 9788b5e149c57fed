#pragma once

#include <QSize>
#include <QString>

class ApplicationBridge;
class QQmlEngine;

// The start-up steps around the bridge, shared by the game and the tools that
// start it the same way. Call them in this order, with the bridge created
// between the two and the engine after it.

// Identity, the Quick Controls style and the embedded fonts. Needs the
// application object and must run before any QML engine exists.
void setUpApplication();

// Publishes the application directory as AppDir and the bridge as Bridge, and
// the pictures (addPictures()), the background read ahead for the window the
// game opens.
void publishToDocuments(QQmlEngine &engine, ApplicationBridge &bridge);

// Serves the pictures of <appDir>/resources/images as image://pictures/
// (PictureProvider); with `firstWindowPixels`, starts reading the background
// for a window of that size at once.
void addPictures(QQmlEngine &engine, const QString &appDir, QSize firstWindowPixels = {});
