#!/usr/bin/env bash
# Lays out the Windows game as a folder that runs on its own:
#
#   tools/windows/deploy.sh <Qt for Windows prefix> <cross build folder> <output folder> [<manifest>]
#
# What ships is derived, not listed by hand:
#   - QML modules: those the game's documents import, plus the Controls style the
#     start-up code picks, plus what their qmldir files import or depend on
#     ("optional import" lines, i.e. the other Controls styles, are left out);
#   - plugins: the Windows platform plugin and the Windows Media Foundation
#     multimedia back end (PNG is built into QtGui, so no image-format plugin);
#   - DLLs: every DLL the executable and those plugins import, followed
#     recursively through the Qt prefix and the MinGW runtime folders.
# Writes the manifest (default <output folder>.manifest.txt): every shipped
# file with its size and why it is there. Fails if a module or DLL cannot be found.
set -euo pipefail

[ $# -eq 3 ] || [ $# -eq 4 ] || { echo "usage: $0 <qt prefix> <cross build folder> <output folder> [<manifest>]" >&2; exit 2; }
qt=$(cd "$1" && pwd)
build=$(cd "$2" && pwd)
out=$3
here=$(cd "$(dirname "$0")" && pwd)
source_dir=$(cd "$here/../.." && pwd)
objdump=${OBJDUMP:-x86_64-w64-mingw32-objdump}
strip=${STRIP:-x86_64-w64-mingw32-strip}
# Where the MinGW runtime DLLs (libgcc_s_seh-1, libstdc++-6, libwinpthread-1) live.
mingw_dirs=(/usr/lib/gcc/x86_64-w64-mingw32/*-posix /usr/x86_64-w64-mingw32/lib)

fail() { echo "deploy: $*" >&2; exit 1; }
[ -f "$build/TrivionTVQt.exe" ] || fail "$build/TrivionTVQt.exe is missing: cross-build the game first"
[ -d "$build/resources" ] || fail "$build has no laid-out resources/"

rm -rf "$out"
mkdir -p "$out"
out=$(cd "$out" && pwd)
manifest=${4:-$out.manifest.txt}
reasons=$(mktemp)
trap 'rm -f "$reasons"' EXIT

# ship <source> <destination relative to out> <reason>
ship() {
    mkdir -p "$(dirname "$out/$2")"
    cp "$1" "$out/$2"
    case $2 in *.exe | *.dll) "$strip" --strip-unneeded "$out/$2" ;; esac
    printf '%s\t%s\n' "$2" "$3" >>"$reasons"
}

ship "$build/TrivionTVQt.exe" TrivionTVQt.exe "the game"

# --- QML modules -------------------------------------------------------------
# Direct imports of the game's documents (quoted imports are its own folders),
# then what those modules import in their qmldir files and documents.
mapfile -t roots < <(grep -rhoE '^[[:space:]]*import[[:space:]]+[A-Za-z][A-Za-z0-9_.]*' "$source_dir/qml" \
    --include='*.qml' --include='*.js' | awk '{print $2}' | grep -v '^Trivion\(\.\|$\)' | sort -u)
# (Trivion.* are the game's own modules, compiled into the executable.)
# The Controls style is chosen in C++ before the engine starts.
style=$(grep -rhoE 'QQuickStyle::setStyle\(QStringLiteral\("[A-Za-z]+"\)' "$source_dir/src" | grep -oE '"[A-Za-z]+"' | tr -d '"' | head -1)
[ -n "$style" ] && roots+=("QtQuick.Controls.$style")

declare -A seen=()
queue=("${roots[@]}")
declare -A why=()
for m in "${roots[@]}"; do why[$m]="imported by the game's documents"; done
[ -n "$style" ] && why[QtQuick.Controls.$style]="the Controls style set at start-up"
while ((${#queue[@]})); do
    module=${queue[0]}
    queue=("${queue[@]:1}")
    [ -n "${seen[$module]:-}" ] && continue
    seen[$module]=1
    [ "$module" = Trivion ] && continue   # the game's own module is compiled in
    dir=$qt/qml/${module//.//}
    [ -f "$dir/qmldir" ] || fail "QML module $module (${why[$module]}) is not in $qt/qml"
    modules+=("$module")
    while read -r kind rest; do
        case $kind in
            import | depends) dep=${rest%% *} ;;
            default) [ "${rest%% *}" = import ] || continue; dep=$(awk '{print $2}' <<<"$rest") ;;
            *) continue ;;   # "optional import": the other styles, chosen at run time only
        esac
        [ -n "${why[$dep]:-}" ] || why[$dep]="needed by $module"
        queue+=("$dep")
    done <"$dir/qmldir"
    # The module's own documents (beside its qmldir or in its qml/ folder)
    # import further modules (a style its impl module, for instance), even
    # when compiled into its plugin.
    docs=("$dir")
    [ -d "$dir/qml" ] && [ ! -f "$dir/qml/qmldir" ] && docs+=("$dir/qml")
    while read -r dep; do
        [ -n "${why[$dep]:-}" ] || why[$dep]="imported by $module"
        queue+=("$dep")
    done < <(find "${docs[@]}" -maxdepth 1 -name '*.qml' -exec grep -hoE '^import[[:space:]]+[A-Za-z][A-Za-z0-9_.]*' {} + |
        awk '{print $2}' | sort -u)
    # Implementation modules nested in it are loaded at run time, e.g. the
    # Qt Quick dialogs used where Windows has no native one.
    for sub in impl quickimpl; do
        [ -f "$dir/$sub/qmldir" ] || continue
        [ -n "${why[$module.$sub]:-}" ] || why[$module.$sub]="implementation of $module, loaded at run time"
        queue+=("$module.$sub")
    done
done

# A module's folder without the folders of nested modules (which ship only if
# needed themselves). QML sources are kept: a qmldir may name them.
for module in "${modules[@]}"; do
    rel=qml/${module//.//}
    while IFS= read -r -d '' file; do
        sub=${file#"$qt/$rel/"}
        # Skip anything inside a nested folder that is a module of its own.
        d=$(dirname "$sub")
        nested=
        while [ "$d" != . ]; do
            [ -f "$qt/$rel/$d/qmldir" ] && nested=1 && break
            d=$(dirname "$d")
        done
        [ -n "$nested" ] && continue
        case $sub in *.qmltypes | */designer/* | designer/*) continue ;; esac   # tooling only
        ship "$file" "$rel/$sub" "QML module $module (${why[$module]})"
    done < <(find "$qt/$rel" -type f -print0 | sort -z)
done

# --- plugins -----------------------------------------------------------------
ship "$qt/plugins/platforms/qwindows.dll" platforms/qwindows.dll "the Windows platform (windows, input, screens)"
ship "$qt/plugins/multimedia/windowsmediaplugin.dll" multimedia/windowsmediaplugin.dll \
    "Qt Multimedia back end: Windows Media Foundation (music MP3, sound effects)"

# --- DLLs --------------------------------------------------------------------
find_dll() {
    local name=$1 d
    for d in "$qt/bin" "${mingw_dirs[@]}"; do
        [ -f "$d/$name" ] && { echo "$d/$name"; return 0; }
    done
    return 0
}
declare -A dll_done=()
pending=()
while IFS= read -r f; do pending+=("$f"); done < <(cd "$out" && find . -name '*.exe' -o -name '*.dll' | sed 's|^\./||')
while ((${#pending[@]})); do
    binary=${pending[0]}
    pending=("${pending[@]:1}")
    while read -r name; do
        [ -n "${dll_done[$name]:-}" ] && continue
        dll_done[$name]=1
        path=$(find_dll "$name")
        [ -n "$path" ] || continue   # not Qt or MinGW: a Windows system DLL
        case $name in
            Qt6*) reason="Qt library, needed by $binary" ;;
            *) reason="MinGW runtime, needed by $binary" ;;
        esac
        ship "$path" "$name" "$reason"
        pending+=("$name")
    done < <("$objdump" -p "$out/$binary" | awk '/DLL Name:/ {print $3}')
done

# --- the game's own files ----------------------------------------------------
while IFS= read -r -d '' file; do
    ship "$file" "${file#"$build/"}" "game picture or sound, read from beside the executable"
done < <(find "$build/resources" -type f -print0 | sort -z)
ship "$source_dir/data/questions.json" data/questions.json "the bundled question bank"
ship "$source_dir/resources/templates/questions-template.csv" questions-template.csv \
    "example rows for a host filling the bank in a spreadsheet"

# --- manifest ----------------------------------------------------------------
{
    echo "# Files of the Windows game folder: path, bytes, why it ships."
    while IFS=$'\t' read -r path reason; do
        printf '%s\t%s\t%s\n' "$path" "$(stat -c %s "$out/$path")" "$reason"
    done < <(sort "$reasons")
} >"$manifest"
echo "deploy: $(grep -vc '^#' "$manifest") files, $(du -sh "$out" | cut -f1) in $out"
