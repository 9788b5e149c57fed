#!/usr/bin/env bash
# Installs the Windows package under Wine and plays a little of it:
#
#   tools/windows/smoke-test.sh <setup.exe> [<manifest>] [--screenshots <dir>]
#
# In a Wine prefix and on an X server of its own (Xvfb), it installs silently,
# checks the installed files against the manifest, the Start-menu shortcut and
# the uninstaller, starts the game, waits for its window and a drawn home page
# (not blank, the home page's colours), then adds a family through the
# settings screen with mouse and keyboard and checks data/families.json.
# Finally it uninstalls silently and checks that data/ was kept.
# Needs wine64, xvfb, xdotool and imagemagick (tools/windows/setup.sh).
#
# Under Wine, Qt Quick's Direct3D 11 back end leaves the window blank: the game
# is started with "--graphics opengl" (drawn by Mesa through Wine).
set -euo pipefail

setup=${1:?usage: $0 <setup.exe> [<manifest>] [--screenshots <dir>]}
shift
manifest=
shots=
while (($#)); do
    case $1 in
        --screenshots) shots=$2; shift 2 ;;
        *) manifest=$1; shift ;;
    esac
done
setup=$(realpath "$setup")
[ -z "$shots" ] || { mkdir -p "$shots"; shots=$(realpath "$shots"); }

title="تریویون"
family="Wine Smoke $$"
wine=$(command -v wine64 || echo /usr/lib/wine/wine64)
wineserver=$(command -v wineserver || echo /usr/lib/wine/wineserver)
for tool in "$wine" "$wineserver" Xvfb xdotool convert import; do
    command -v "$tool" >/dev/null || { echo "smoke: $tool is missing (run tools/windows/setup.sh)" >&2; exit 1; }
done

work=$(mktemp -d)
xvfb_pid=
cleanup() {
    [ -z "${WINEPREFIX:-}" ] || "$wineserver" -k 2>/dev/null || true
    [ -z "$xvfb_pid" ] || kill "$xvfb_pid" 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT
fail() {
    echo "smoke: FAILED: $*" >&2
    if [ -s "$work/game.log" ]; then
        echo "smoke: the game's output:" >&2
        grep -v '^ALSA lib' "$work/game.log" | tail -40 >&2
    fi
    exit 1
}
step() { echo "smoke: $*"; }

# An X server of our own: -displayfd picks a free display number.
Xvfb -displayfd 3 -screen 0 1920x1080x24 -nolisten tcp 3>"$work/display" >"$work/xvfb.log" 2>&1 &
xvfb_pid=$!
for _ in $(seq 50); do [ -s "$work/display" ] && break; sleep 0.1; done
[ -s "$work/display" ] || fail "Xvfb did not start: $(cat "$work/xvfb.log")"
export DISPLAY=:$(cat "$work/display")

export WINEPREFIX=$work/prefix WINEARCH=win64 WINEDEBUG=-all
# No Mono or Gecko prompts: the game needs neither.
export WINEDLLOVERRIDES="mscoree,mshtml="
step "Wine prefix ($($wine --version 2>/dev/null || echo wine))"
"$wine" wineboot -i >"$work/wineboot.log" 2>&1 || true
"$wineserver" -w

step "installing $(basename "$setup") silently"
"$wine" "$setup" /S >"$work/install.log" 2>&1 || fail "the installer failed: $(cat "$work/install.log")"
"$wineserver" -w
exe=$(find "$WINEPREFIX/drive_c/users" -path '*/AppData/Local/Programs/TrivionTVQt/TrivionTVQt.exe' | head -1)
[ -n "$exe" ] || fail "TrivionTVQt.exe is not under %LOCALAPPDATA%\\Programs\\TrivionTVQt"
app=$(dirname "$exe")
[ -f "$app/uninstall.exe" ] || fail "no uninstaller"
[ -f "$app/data/questions.json" ] || fail "no data/questions.json"
find "$WINEPREFIX/drive_c" -name "$title.lnk" -path '*Start Menu*' | grep -q . || fail "no Start-menu shortcut"
if [ -n "$manifest" ]; then
    missing=$(grep -v '^#' "$manifest" | cut -f1 | while IFS= read -r f; do [ -e "$app/$f" ] || echo "$f"; done)
    [ -z "$missing" ] || fail "not installed: $missing"
fi

step "starting the game"
(cd "$app" && exec "$wine" "$exe" --graphics opengl >"$work/game.log" 2>&1) &
game=$!
disown
window=
for _ in $(seq 120); do
    window=$(xdotool search --name "^$title\$" 2>/dev/null | head -1 || true)
    [ -n "$window" ] && break
    # Qt's own messages do not reach this terminal under Wine; a game that
    # cannot load main.qml (a QML module or DLL missing) just ends.
    kill -0 "$game" 2>/dev/null || fail "the game ended before showing a window: is a QML module, plugin or DLL missing from the package?"
    sleep 0.5
done
[ -n "$window" ] || fail "no window titled $title within 60 s"

# home_page_drawn <png>: many colours, the indigo of the home buttons and the
# violet background, so neither a blank nor a half-drawn window passes.
home_page_drawn() {
    convert "$1" -sample 320x200! -depth 8 txt:- | awk '
        NR > 1 {
            n++
            if (!($3 in seen)) { seen[$3] = 1; colours++ }
            split(substr($2, 2, length($2) - 2), c, ",")
            r = c[1]; g = c[2]; b = c[3]
            if (r >= 70 && r <= 78 && g <= 4 && b >= 126 && b <= 134) buttons++
            if (b >= 100 && b > r + 30 && r > g) background++
        }
        END {
            printf "%d colours, %.1f%% buttons, %.1f%% background\n", colours, 100 * buttons / n, 100 * background / n
            exit !(colours > 500 && buttons / n > 0.03 && background / n > 0.4)
        }'
}
step "waiting for the home page to be drawn"
drawn=
for _ in $(seq 30); do
    sleep 1
    import -window "$window" "$work/home.png" 2>/dev/null || continue
    if verdict=$(home_page_drawn "$work/home.png"); then drawn=1; break; fi
done
[ -n "$drawn" ] || fail "the home page was not drawn (${verdict:-no screenshot})"
step "home page: $verdict"
[ -z "$shots" ] || cp "$work/home.png" "$shots/windows-home.png"

# Settings, "add family", type a name, submit: the family must reach the data file.
# Positions are those of the 1280 x 800 window the game opens with.
step "adding a family through the settings screen"
click() { xdotool mousemove --window "$window" "$1" "$2" click 1; sleep "${3:-1.5}"; }
click 640 592          # "تنظیمات" on the home page
click 47 132           # the add-family button of the families tab
click 640 322 0.5      # the name field of the dialog
xdotool type --delay 40 "$family"
sleep 0.5
click 792 526          # "ثبت"
for _ in $(seq 20); do
    grep -q "\"$family\"" "$app/data/families.json" 2>/dev/null && break
    sleep 0.5
done
grep -q "\"$family\"" "$app/data/families.json" 2>/dev/null ||
    { import -window "$window" "$work/settings.png" 2>/dev/null || true
      [ -z "$shots" ] || cp "$work/settings.png" "$shots/windows-failed-settings.png" 2>/dev/null || true
      fail "data/families.json does not hold the family added on screen"; }
step "data/families.json holds \"$family\""

step "closing the game and uninstalling silently"
xdotool windowclose "$window" 2>/dev/null || true
sleep 2
"$wineserver" -k 2>/dev/null || true
"$wine" "$app/uninstall.exe" /S >"$work/uninstall.log" 2>&1 || true
"$wineserver" -w
# The uninstaller copies itself away and returns at once: wait for it.
for _ in $(seq 40); do [ -e "$exe" ] || break; sleep 0.5; done
[ ! -e "$exe" ] || fail "the uninstaller left TrivionTVQt.exe"
[ ! -e "$app/qml" ] || fail "the uninstaller left qml/"
grep -q "\"$family\"" "$app/data/families.json" 2>/dev/null || fail "the uninstaller removed the players' data/"
find "$WINEPREFIX/drive_c" -name "$title.lnk" | grep -q . && fail "the uninstaller left a shortcut"
step "uninstalled; data/ kept"
echo "smoke: PASSED"
