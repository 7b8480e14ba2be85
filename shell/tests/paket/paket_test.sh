#!/usr/bin/env bash
# Builds the Debian package with scripts/deb.sh and the install tree with `cmake --install`
# and checks both: the control fields, the dependencies (no development packages, and the
# GStreamer plugin that decodes the voice's MP3), the exact file list, the desktop entry
# and AppStream data named by the application id, and lintian without any finding, pedantic
# ones included.
#   paket_test.sh <builddir> <workdir>
set -euo pipefail
build=$1
work=$2
here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/../../.." && pwd)
app_id=de.klackerlo.Klackerlo
fehler=0
fail() {
  echo "FAIL: $*" >&2
  fehler=1
}

rm -rf "$work"
mkdir -p "$work"
deb=$("$root/scripts/deb.sh" "$build" "$work/deb" | tail -n 1)
[[ -f $deb ]] || { echo "FAIL: no package built" >&2; exit 1; }
echo "package: $deb"

field() { dpkg-deb -f "$deb" "$1"; }
[[ $(field Package) == klackerlo ]] || fail "Package is $(field Package)"
[[ $(field Version) == 1.0.0 ]] || fail "Version is $(field Version)"
[[ $(field Architecture) == "$(dpkg --print-architecture)" ]] || fail "Architecture is $(field Architecture)"
[[ -n $(field Maintainer) ]] || fail "no Maintainer"
[[ $(field Section) == education ]] || fail "Section is $(field Section)"

depends=$(field Depends)
echo "Depends: $depends"
IFS=',' read -r -a wanted <<<"$depends"
names=()
for d in "${wanted[@]}"; do
  d=${d# }
  names+=("${d%% *}")
done
for lib in libwebkit2gtk-4.1-0 libjavascriptcoregtk-4.1-0 libgtk-3-0 libglib2.0-0 libsoup-3.0-0 \
  libbrotli1 libstdc++6 libc6 gstreamer1.0-plugins-base gstreamer1.0-plugins-good; do
  printf '%s\n' "${names[@]}" | grep -qx "$lib" || fail "Depends lacks $lib"
done
if printf '%s\n' "${names[@]}" | grep -q -- '-dev$'; then fail "Depends names a development package"; fi
# The voice plays MP3 through GStreamer, which the program never links: the packages of the
# MP3 parser and decoder must be named by hand.
for plugin in libgstmpg123.so libgstaudioparsers.so libgstplayback.so libgstautodetect.so; do
  owner=$(dpkg -S "/usr/lib/$(dpkg-architecture -qDEB_HOST_MULTIARCH)/gstreamer-1.0/$plugin" | cut -d: -f1)
  printf '%s\n' "${names[@]}" | grep -qx "$owner" || fail "$plugin comes from $owner, which Depends lacks"
done

expected=$(cat <<LIST
usr/bin/klackerlo
usr/share/applications/$app_id.desktop
usr/share/doc/klackerlo/changelog.gz
usr/share/doc/klackerlo/copyright
usr/share/icons/hicolor/128x128/apps/$app_id.png
usr/share/icons/hicolor/16x16/apps/$app_id.png
usr/share/icons/hicolor/256x256/apps/$app_id.png
usr/share/icons/hicolor/32x32/apps/$app_id.png
usr/share/icons/hicolor/48x48/apps/$app_id.png
usr/share/icons/hicolor/64x64/apps/$app_id.png
usr/share/icons/hicolor/scalable/apps/$app_id.svg
usr/share/lintian/overrides/klackerlo
usr/share/man/man6/klackerlo.6.gz
usr/share/metainfo/$app_id.metainfo.xml
LIST
)
in_deb=$(dpkg-deb -c "$deb" | awk '$1 !~ /^d/ {print $6}' | sed 's|^\./||' | sort)
[[ $in_deb == "$expected" ]] || fail "package files differ:
$(diff <(echo "$expected") <(echo "$in_deb"))"

# cmake --install puts the same files under any prefix.
cmake --install "$build" --prefix "$work/prefix/usr" >/dev/null
in_prefix=$(cd "$work/prefix" && find . -type f | sed 's|^\./||' | sort)
[[ $in_prefix == "$expected" ]] || fail "installed files differ:
$(diff <(echo "$expected") <(echo "$in_prefix"))"

dpkg-deb -x "$deb" "$work/x"
desktop=$work/x/usr/share/applications/$app_id.desktop
for line in "Name=Klackerlo" "Icon=$app_id" "StartupWMClass=$app_id" "Exec=klackerlo" \
  "Categories=Education;Game;"; do
  grep -qx "$line" "$desktop" || fail "desktop entry lacks $line"
done
# The icon sizes are what their folders say.
for size in 16 32 48 64 128 256; do
  got=$(file -b "$work/x/usr/share/icons/hicolor/${size}x${size}/apps/$app_id.png")
  [[ $got == *"$size x $size"* ]] || fail "icon ${size}x${size} is $got"
done
grep -q "<id>$app_id</id>" "$work/x/usr/share/metainfo/$app_id.metainfo.xml" || fail "metainfo has another id"
# Errors and warnings fail; pedantic remarks (an id with capitals) are the usual style.
appstreamcli validate --no-net "$work/x/usr/share/metainfo/$app_id.metainfo.xml" || fail "appstreamcli validate"
if ldd "$work/x/usr/bin/klackerlo" | grep -q "not found"; then fail "the program lacks a library"; fi

if command -v lintian >/dev/null; then
  # Pedantic: also the hardening of the program (fortified functions, symbols bound at
  # start) and sections it does not need.
  lintian --fail-on error,warning,info,pedantic --pedantic "$deb" || fail "lintian reports findings"
else
  fail "lintian is not installed (scripts/deps.sh installs it)"
fi
exit $fehler
