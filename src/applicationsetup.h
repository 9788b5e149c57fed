#pragma once

class ApplicationBridge;
class QQmlEngine;

// The start-up steps around the bridge, shared by the game and the tools that
// start it the same way. Call them in this order, with the bridge created
// between the two and the engine after it.

// Identity, the Quick Controls style and the embedded fonts. Needs the
// application object and must run before any QML engine exists.
void setUpApplication();

// Publishes the application directory as AppDir and the bridge as Bridge.
void publishToDocuments(QQmlEngine &engine, ApplicationBridge &bridge);
