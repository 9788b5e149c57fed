#pragma once

#include <QString>

class ApplicationBridge;
class QQmlEngine;

// The start-up steps around the bridge, shared by the game and the tools that
// start it the same way. Call them in this order, with the bridge created
// between the two and the engine after it.

// Identity, the Quick Controls style and the embedded fonts. Needs the
// application object and must run before any QML engine exists.
void setUpApplication();

// Publishes the application directory as AppDir, the bridge as Bridge and
// the pictures (addPictures()).
void publishToDocuments(QQmlEngine &engine, ApplicationBridge &bridge);

// Starts reading the game's background, for the size its window opens at, on
// a thread of its own: call it right after publishToDocuments() and before
// loading main.qml, so that the window's first frame does not wait for it.
void readBackgroundAhead(QQmlEngine &engine, const ApplicationBridge &bridge);

// Serves the pictures of <appDir>/resources/images as image://pictures/
// (PictureProvider).
void addPictures(QQmlEngine &engine, const QString &appDir);
