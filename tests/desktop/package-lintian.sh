#!/usr/bin/env bash
# Makes the Debian package of the build BUILD in OUT and checks it: lintian finds no error, the
# dependencies were worked out from the program's libraries, and the files are the install tree's.
set -euo pipefail
build=$1
out=$2
rm -rf "$out"
mkdir -p "$out"
cpack -G DEB --config "$build/CPackConfig.cmake" -B "$out" >"$out/cpack.log" 2>&1 ||
    { cat "$out/cpack.log"; exit 1; }
deb=$(ls "$out"/tarvelon_*.deb)

status=0
lintian --fail-on error "$deb" >"$out/lintian.log" 2>&1 || status=$?
grep -v 'running with root privileges' "$out/lintian.log" || true
[ $status -eq 0 ] || { echo "lintian finds errors in $deb"; exit 1; }

depends=$(dpkg-deb -f "$deb" Depends)
for library in libsdl2-2.0-0 libfreetype6 libpng16-16 libc6; do
    [[ $depends == *"$library "* ]] || { echo "Depends lacks $library: $depends"; exit 1; }
done

files=$(dpkg-deb -c "$deb" | awk '$1 !~ /^d/ {print $6}' | sort)
for file in ./usr/bin/tarvelon ./usr/share/applications/am.tarvelon.Tarvelon.desktop \
    ./usr/share/metainfo/am.tarvelon.Tarvelon.metainfo.xml \
    ./usr/share/icons/hicolor/scalable/apps/am.tarvelon.Tarvelon.svg \
    ./usr/share/doc/tarvelon/copyright ./usr/share/doc/tarvelon/NotoSerif-OFL.txt; do
    grep -qx -- "$file" <<<"$files" || { echo "the package lacks $file"; exit 1; }
done
echo "$deb: no lintian errors; Depends: $depends"
