#!/usr/bin/env bash
# Builds the Debian package with cpack and checks its control data and files,
# then has lintian check it as Debian checks every package it ships.
#   deb_check.sh BUILD_DIR VERSION
set -euo pipefail
build=$1
version=$2

for tool in cpack dpkg-deb dpkg-shlibdeps; do
  if ! command -v "$tool" >/dev/null; then
    echo "brak narzędzia $tool: pakiet Debiana nie jest sprawdzany"
    exit 77
  fi
done
# On a system that builds Debian packages, lintian is no option.
command -v lintian >/dev/null || { echo "brak narzędzia lintian (scripts/install-deps.sh je instaluje)" >&2; exit 1; }

out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
cpack --config "$build/CPackConfig.cmake" -G DEB -B "$out" >"$out/cpack.log" 2>&1 || { cat "$out/cpack.log" >&2; exit 1; }
deb=$(ls "$out"/lorqa_"$version"_*.deb)

failures=0
fail() { echo "BŁĄD: $*" >&2; failures=$((failures + 1)); }

field() { dpkg-deb --field "$deb" "$1"; }
[ "$(field Package)" = lorqa ] || fail "nazwa pakietu $(field Package)"
[ "$(field Version)" = "$version" ] || fail "wersja pakietu $(field Version)"
depends=$(field Depends)
# What the programs link, found by dpkg-shlibdeps, and what they load at run time.
for needed in libqt6widgets6 libqt6printsupport6 libqt6svg6 libqt6gui6 libqt6core6 libstdc++6 \
              fonts-liberation qt6-translations-l10n; do
  [[ ", $depends," == *", $needed"[\ ,]* ]] || fail "zależności nie zawierają $needed: $depends"
done
# The long description: every line indented by one space, paragraphs parted
# by " .", nothing of a CMake list left in it.
description=$(field Description)
[ "$(wc -l <<<"$description")" -ge 5 ] || fail "brak długiego opisu: $description"
if tail -n +2 <<<"$description" | grep -qv -e '^ [^ ;]' -e '^ \.$'; then
  fail "długi opis nie w formacie Debiana: $(tail -n +2 <<<"$description" | grep -v -e '^ [^ ;]' -e '^ \.$' | head -1)"
fi
# Stripped programs keep the package small; Installed-Size is in KiB. A
# build with the sanitizers is never shipped, and its code is several times
# larger, so its size says nothing.
size=$(field Installed-Size)
if [ "${LORQA_SANITIZED:-OFF}" != ON ]; then
  [ "$size" -lt 5120 ] || fail "pakiet zajmuje po instalacji $size KiB, ponad 5 MiB"
fi

files=$(dpkg-deb --contents "$deb" | awk '{print $6}')
for f in ./usr/bin/lorqa ./usr/bin/lorqa-cli \
         ./usr/share/applications/example.lorqa.Lorqa.desktop \
         ./usr/share/metainfo/example.lorqa.Lorqa.metainfo.xml \
         ./usr/share/mime/packages/lorqa.xml \
         ./usr/share/icons/hicolor/48x48/apps/lorqa.png \
         ./usr/share/icons/hicolor/scalable/apps/lorqa.svg \
         ./usr/share/man/man1/lorqa.1.gz ./usr/share/man/man1/lorqa-cli.1.gz \
         ./usr/share/doc/lorqa/README.md ./usr/share/doc/lorqa/copyright \
         ./usr/share/doc/lorqa/changelog.gz; do
  grep -qxF "$f" <<<"$files" || fail "pakiet nie zawiera $f"
done
# Nothing of the build's own folders, and no test programs.
if grep -q -e '/build' -e '_test$' <<<"$files"; then
  fail "pakiet zawiera pliki kompilacji: $(grep -e '/build' -e '_test$' <<<"$files" | head -3)"
fi

# No error and no warning; the informational tags that stay are explained in
# the README.
# (Run as root, lintian only notes on stderr that it would rather not be.)
if ! lintian --fail-on error,warning "$deb" >"$out/lintian.log" 2>"$out/lintian.err"; then
  fail "lintian: $(cat "$out/lintian.log" "$out/lintian.err")"
fi

[ "$failures" -eq 0 ] || exit 1
echo "pakiet $(basename "$deb") w porządku"
