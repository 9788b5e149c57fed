# Sourced by the test scripts: starts a private PulseAudio server with a silent
# sink for the rest of the script, so that the game's music and sounds play
# somewhere on a machine without a sound card or session. Without any server,
# Qt 6.4's GStreamer media player can deadlock when a window closes while the
# music is still being set up (its pad-added handler waits for a lock the GUI
# thread holds), which the QML tests do all the time.
stop_silent_sound_server() { :; }
if command -v pulseaudio >/dev/null; then
    XDG_RUNTIME_DIR=$(mktemp -d)
    export XDG_RUNTIME_DIR
    chmod 700 "$XDG_RUNTIME_DIR"
    pulseaudio -n --daemonize=no --exit-idle-time=-1 --load=module-null-sink \
        --load=module-native-protocol-unix >/dev/null 2>&1 &
    silent_sound_server=$!
    stop_silent_sound_server() {
        kill "$silent_sound_server" 2>/dev/null
        # The server writes into the folder until it has exited.
        wait "$silent_sound_server" 2>/dev/null || true
        rm -rf "$XDG_RUNTIME_DIR"
    }
    # A script that sets its own exit trap calls stop_silent_sound_server in it.
    trap stop_silent_sound_server EXIT
    for _ in $(seq 50); do
        [ -S "$XDG_RUNTIME_DIR/pulse/native" ] && break
        sleep 0.1
    done
fi
