#!/bin/sh
# Builds the Debian package from the build tree, unpacks it into a fresh root and checks what
# it carries: its files, the icons' real sizes, the computed dependencies, and that the
# program there answers --version, as the built one does, without a display or a session bus.
# Usage: check_deb.sh BUILD_DIR APP_ID BUILT_PROGRAM
set -eu
build=$1 app_id=$2 built=$3
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

fail() { echo "FAIL: $*" >&2; exit 1; }

cpack --config "$build/CPackConfig.cmake" -B "$work/out" >"$work/cpack.log" 2>&1 ||
    { cat "$work/cpack.log" >&2; fail "cpack"; }
deb=$(find "$work/out" -maxdepth 1 -name '*.deb')
[ -n "$deb" ] || fail "no .deb made"

root="$work/root"
dpkg -x "$deb" "$root"
for path in usr/bin/veltora \
        "usr/share/applications/$app_id.desktop" \
        "usr/share/metainfo/$app_id.metainfo.xml" \
        "usr/share/icons/hicolor/scalable/apps/$app_id.svg"; do
    [ -f "$root/$path" ] || fail "missing /$path"
done
for size in 16 32 48 64 128 256; do
    icon="$root/usr/share/icons/hicolor/${size}x${size}/apps/$app_id.png"
    file "$icon" | grep -q "PNG image data, $size x $size," || fail "$icon is not ${size}px: $(file "$icon")"
done
[ ! -e "$root/usr/bin/veltora-service" ] || fail "the stand-in service is installed by default"

depends=$(dpkg-deb -f "$deb" Depends)
for package in libqt6core6 libqt6quick6 libqt6dbus6 libqt6keychain1 libc6 qml6-module-qtquick-controls \
        libqt6sql6-sqlite; do
    echo "$depends" | grep -q "$package" || fail "Depends lacks $package: $depends"
done

export QT_QPA_PLATFORM=no-such-platform DBUS_SESSION_BUS_ADDRESS=unix:path=/nonexistent
version=$("$root/usr/bin/veltora" --version) || fail "veltora --version from the package failed"
expected=$("$built" --version)
case $version in "veltora "*) ;; *) fail "version line '$version'" ;; esac
[ "$version" = "$expected" ] || fail "version line '$version', expected '$expected'"
echo "ok: $(basename "$deb")"
