#!/usr/bin/env bash
# Runs the installed game under a private Xvfb with data folders it cannot use: HOME unset, HOME
# read-only, XDG_DATA_HOME naming a file, a data folder owned by someone else. Each time the
# game must show its window, say once on standard error that results will not be kept, leave on
# SIGTERM with status 0, and leave every file that was there as it was. On a usable folder it
# says nothing, and its window has the class that the installed desktop entry names.
#
#   data-folders.sh PREFIX WORKDIR
set -uo pipefail
prefix=$1
work=$2
game=$prefix/bin/tarvelon
rm -rf "$work"
mkdir -p "$work"
chmod 755 "$work"
failures=0
fail() {
    echo "FAIL: $*"
    failures=$((failures + 1))
}

# Root may write anywhere: the cases of folders the player may not write run the game as nobody.
# Nobody must reach the program, the folders and the sanitizers' suppressions, which a build
# tree under /root hides: they are copied to a folder of their own under /tmp then.
other=()
shared=
if [ "$(id -u)" -eq 0 ]; then
    other=(setpriv --reuid=nobody --regid=nogroup --clear-groups --)
    shared=$(mktemp -d /tmp/tarvelon-data-folders.XXXXXX)
    chmod 755 "$shared"
    cp "$game" "$shared/tarvelon"
    game=$shared/tarvelon
    work=$shared/cases
    mkdir -p "$work"
fi

display=
for n in $(seq 120 160); do
    [ -e "/tmp/.X11-unix/X$n" ] || [ -e "/tmp/.X$n-lock" ] || { display=:$n; break; }
done
Xvfb "$display" -noreset -nolisten tcp -screen 0 1024x768x24 >"$work/xvfb.log" 2>&1 &
xvfb=$!
trap 'kill $xvfb 2>/dev/null; [ -n "$shared" ] && rm -rf "$shared"' EXIT
for _ in $(seq 100); do
    [ -e "/tmp/.X11-unix/X${display#:}" ] && break
    sleep 0.1
done

# A sanitizer build keeps its settings (leak suppressions) through the cleared environment.
sanitizers=()
for name in ASAN_OPTIONS LSAN_OPTIONS UBSAN_OPTIONS; do
    value=${!name:-}
    [ -n "$value" ] || continue
    if [ -n "$shared" ] && [[ $value =~ suppressions=([^:]+) ]]; then
        cp "${BASH_REMATCH[1]}" "$shared/$name.supp"
        value=${value/${BASH_REMATCH[1]}/$shared/$name.supp}
    fi
    sanitizers+=("$name=$value")
done

# Every file under a folder with its size, time and mode, to compare before and after.
snapshot() { find "$1" -printf '%P %s %T@ %m %u\n' | sort; }

# play CASE [--other] VAR=VALUE...: starts the game in CASE/cwd with only these variables, waits
# for its window, stops it with SIGTERM. Sets $class (the window's WM_CLASS) and $status.
play() {
    local name=$1
    shift
    local who=()
    if [ "${1:-}" = --other ]; then
        who=("${other[@]}")
        shift
    fi
    mkdir -p "$work/$name/cwd"
    chmod 777 "$work/$name/cwd"
    (cd "$work/$name/cwd" &&
        exec "${who[@]}" env -i DISPLAY="$display" SDL_AUDIODRIVER=dummy "${sanitizers[@]}" \
            "$@" "$game") 2>"$work/$name.err" &
    local pid=$! id=
    class=
    status=
    for _ in $(seq 150); do
        for id in $(DISPLAY=$display xwininfo -root -tree 2>/dev/null |
            awk '/"Tarvelon 1.1"/ {print $1}'); do
            DISPLAY=$display xwininfo -id "$id" 2>/dev/null | grep -q 'IsViewable' && break 2
        done
        id=
        kill -0 "$pid" 2>/dev/null || break
        sleep 0.2
    done
    if [ -z "$id" ]; then
        fail "$name: no window ($(tr '\n' ' ' <"$work/$name.err"))"
        kill -KILL "$pid" 2>/dev/null
        wait "$pid" 2>/dev/null
        return
    fi
    class=$(DISPLAY=$display xprop -id "$id" WM_CLASS | sed -n 's/.*= "\([^"]*\)".*/\1/p')
    sleep 0.5
    kill -TERM "$pid"
    for _ in $(seq 50); do
        kill -0 "$pid" 2>/dev/null || break
        sleep 0.2
    done
    kill -KILL "$pid" 2>/dev/null && fail "$name: still running 10 s after SIGTERM"
    wait "$pid"
    status=$?
    [ "$status" -eq 0 ] || fail "$name: left with status $status"
}

# check CASE: the game said once that results will not be kept and changed no file.
check() {
    local said
    said=$(grep -c 'results will not be kept' "$work/$1.err")
    [ "$said" -eq 1 ] || fail "$1: said $said times that results will not be kept"
    [ "$(snapshot "$work/$1")" = "$before" ] || fail "$1: files changed:
$(diff <(echo "$before") <(snapshot "$work/$1"))"
}

# A usable folder: nothing said, and the window class is the desktop entry's.
mkdir -p "$work/usable/home"
play usable HOME="$work/usable/home"
wanted=$(sed -n 's/^StartupWMClass=//p' "$prefix"/share/applications/*.desktop)
[ -n "$class" ] && [ "$class" = "$wanted" ] ||
    fail "the window's class is '$class'; the desktop entry names '$wanted'"
! grep -q 'will not be kept' "$work/usable.err" || fail "usable: $(cat "$work/usable.err")"

mkdir -p "$work/no-home/cwd"
chmod 777 "$work/no-home/cwd"
before=$(snapshot "$work/no-home")
play no-home
check no-home

mkdir -p "$work/read-only-home/home" "$work/read-only-home/cwd"
chmod 777 "$work/read-only-home/cwd"
chmod 555 "$work/read-only-home/home"
before=$(snapshot "$work/read-only-home")
play read-only-home --other HOME="$work/read-only-home/home"
check read-only-home

mkdir -p "$work/xdg-file/home" "$work/xdg-file/cwd"
chmod 777 "$work/xdg-file/cwd" "$work/xdg-file/home"
echo "not a folder" >"$work/xdg-file/data"
before=$(snapshot "$work/xdg-file")
play xdg-file HOME="$work/xdg-file/home" XDG_DATA_HOME="$work/xdg-file/data"
check xdg-file

# Someone else's folder with results in it: to nobody as root, read-only to anyone else.
mkdir -p "$work/other-owner/data/tarvelon" "$work/other-owner/cwd"
chmod 777 "$work/other-owner/cwd"
printf '# Tarvelon saved values, format 1\n[Software\\Tarvelon]\nName1=Անի\nRG1=%s\n# end\n' \
    '1.000.000' >"$work/other-owner/data/tarvelon/values.txt"
[ ${#other[@]} -eq 0 ] && chmod 555 "$work/other-owner/data/tarvelon"
before=$(snapshot "$work/other-owner")
play other-owner --other HOME="$work/other-owner/cwd" XDG_DATA_HOME="$work/other-owner/data"
check other-owner

[ $failures -eq 0 ] && echo "all data folder cases pass"
exit $((failures > 0))
