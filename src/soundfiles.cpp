#include "soundfiles.h"

#include <QFile>
#include <QMediaPlayer>

bool SoundFiles::readsThroughDevice()
{
#if QT_VERSION < QT_VERSION_CHECK(6, 5, 0) && defined(Q_OS_UNIX) && !defined(Q_OS_DARWIN)
    // The GStreamer back end of 6.4; later versions wire streams differently.
    return true;
#else
    return false;
#endif
}

bool SoundFiles::setSource(QObject *player, const QUrl &file)
{
    auto *mediaPlayer = qobject_cast<QMediaPlayer *>(player);
    if (!mediaPlayer)
        return false;
    setSource(*mediaPlayer, file);
    return true;
}

void SoundFiles::setSource(QMediaPlayer &player, const QUrl &file)
{
    // The device the player was reading so far, if it was one of ours.
    const QIODevice *previous = player.sourceDevice();
    if (previous && previous->parent() != &player)
        previous = nullptr;

    // Qt 6.4's back end reads every device through the one source element it
    // made for the first, and cannot read a second one (the player reports
    // it invalid and hangs when destroyed): a player's later files go by
    // address.
    const bool firstFile = player.source().isEmpty() && !previous;
    auto device =
            readsThroughDevice() && firstFile && file.isLocalFile() ? new QFile(file.toLocalFile(), &player) : nullptr;
    if (device && device->open(QIODevice::ReadOnly)) {
        player.setSourceDevice(device, file);
    } else {
        delete device;
        player.setSource(file);
    }
    // Only now: the player let go of it while taking the new source.
    delete previous;
}
