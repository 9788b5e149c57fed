#pragma once

#include <QObject>
#include <QUrl>

class QMediaPlayer;

// Hands a media player its file. Qt 6.4's GStreamer player, given a file by
// address, opens it on a streaming thread that wires the file's streams to
// the audio output while the GUI thread, still inside setting the address,
// starts and seeks the pipeline: the two take the pipeline's locks in
// opposite orders and the window can hang. Given the file as an open device,
// the player reads it through the GUI thread's event loop instead, so no
// stream can appear before the file has been set. Other back ends get the
// address, as before, and so does a player's second file (that back end
// cannot read a second device).
class SoundFiles : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

    // Sets `file` (a file URL) as the player's source; false if `player` is
    // not a media player. A file that cannot be opened is set by address, so
    // that the player reports it missing as it would any other.
    Q_INVOKABLE bool setSource(QObject *player, const QUrl &file);

    // Whether the player is given its files as devices here.
    static bool readsThroughDevice();

    // The same for a player in C++.
    static void setSource(QMediaPlayer &player, const QUrl &file);
};
