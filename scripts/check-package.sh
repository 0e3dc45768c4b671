#!/usr/bin/env bash
# Checks the Debian package as a user's machine meets it: Debian's linters,
# what apt makes of it, its contents unpacked into a scratch root, and the
# installed game run headless from a folder of its own for a screenshot,
# which must match the one the build's own program takes.
#   scripts/check-package.sh [DEB]    without DEB, scripts/package.sh makes it
set -euo pipefail
cd "$(dirname "$0")/.."
deb="${1:-$(scripts/package.sh)}"
deb="$(realpath "$deb")"
root="$(mktemp -d)"
work="$(mktemp -d)"
trap 'rm -rf "$root" "$work"' EXIT
fail() {
  echo "check-package.sh: $*" >&2
  exit 1
}

echo "== lintian, desktop-file-validate, appstreamcli"
status=0
lintian --fail-on error "$deb" >"$work/lintian" 2>&1 || status=$?
grep -v '^running with root privileges' "$work/lintian" || true
[ "$status" -eq 0 ] || fail "lintian found errors"
dpkg-deb -x "$deb" "$root"
desktop-file-validate "$root"/usr/share/applications/*.desktop
appstreamcli validate --no-net "$root"/usr/share/metainfo/*.metainfo.xml

echo "== dependencies"
depends="$(dpkg-deb -f "$deb" Depends)"
echo "$depends"
for lib in libsdl2-2.0-0 libsdl2-image-2.0-0 libsdl2-mixer-2.0-0 libsdl2-ttf-2.0-0; do
  grep -q "\b$lib\b" <<<"$depends" || fail "Depends does not name $lib"
done
apt-get install --simulate "$deb" >/dev/null || fail "apt cannot install $deb"

echo "== contents"
for f in usr/games/sweet-rings usr/share/man/man6/sweet-rings.6.gz \
  usr/share/doc/sweet-rings/copyright usr/share/doc/sweet-rings/changelog.gz \
  usr/share/icons/hicolor/scalable/apps/sweet-rings.svg \
  usr/share/icons/hicolor/48x48/apps/sweet-rings.png \
  usr/share/sweet-rings/fonts/Quicksand-Bold.ttf; do
  [ -f "$root/$f" ] || fail "the package has no $f"
done
grep -q '^Exec=sweet-rings' "$root"/usr/share/applications/*.desktop ||
  fail "the desktop entry does not start sweet-rings"

echo "== the installed game, run from elsewhere"
shot() { printf '90 screenshot %s\n' "$1" | "${@:2}" --headless --scene level35 --seed 1 --script -; }
(cd "$work" && shot installed.png "$root/usr/games/sweet-rings" 2>"$work/stderr")
[ ! -s "$work/stderr" ] || fail "the installed game complained: $(head -3 "$work/stderr")"
"$root/usr/games/sweet-rings" --version
build="$(dirname "$deb")"
shot "$work/built.png" "$build/sweet-rings" --assets "$build/assets"
cmp -s "$work/installed.png" "$work/built.png" ||
  fail "the installed game's screenshot differs from the build's"
# With a file gone, the installed game names its folder and stops.
rm "$root/usr/share/sweet-rings/images/circle1.png"
status=0
"$root/usr/games/sweet-rings" --headless --frames 1 2>"$work/stderr" || status=$?
[ "$status" -eq 1 ] && grep -q "missing from $root/usr/share/sweet-rings.*images/circle1.png" \
  "$work/stderr" || fail "a broken install went unnoticed: $(cat "$work/stderr")"
echo "check-package.sh: $(basename "$deb") is good"
