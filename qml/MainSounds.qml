import QtQuick
import QtMultimedia
import Trivion.Sound

// The music and the sound effects, read from the folder beside the
// executable. Qt 6.4's GStreamer player can deadlock when the GUI thread
// works on its pipeline while a streaming thread is still wiring up the file
// it opened (a lock-order fault inside the back end): so the music gets its
// output first and its file once, as a device where that back end is used
// (SoundFiles), and is started only after the file is loaded, when the
// streaming threads are done with the set-up.
Item {
    id: root

    required property string folder
    property alias click: clickSound
    property alias win: winSound
    property alias lose: loseSound
    property alias tick: tickSound
    property alias music: music

    // Starts the music as soon as its file is ready; the track plays once.
    function playMusic() {
        music.wanted = true
        music.startIfReady()
    }

    MediaPlayer {
        id: music

        property bool wanted: false

        function startIfReady() {
            if (music.wanted && music.mediaStatus === MediaPlayer.LoadedMedia) {
                music.wanted = false
                music.play()
            }
        }

        audioOutput: AudioOutput {}
        onMediaStatusChanged: music.startIfReady()
        Component.onCompleted: {
            // A player type that is not a QMediaPlayer takes its file by address.
            if (!SoundFiles.setSource(music, root.folder + "/music.mp3"))
                music.source = root.folder + "/music.mp3"
        }
    }

    SoundEffect {
        id: clickSound

        source: root.folder + "/clickSoundEffect.wav"
    }

    SoundEffect {
        id: winSound

        source: root.folder + "/win.wav"
    }

    SoundEffect {
        id: loseSound

        source: root.folder + "/lose.wav"
    }

    SoundEffect {
        id: tickSound

        source: root.folder + "/tick.wav"
    }
}
