#!/usr/bin/env bash
# Installs what is missing, builds Brevik and runs every test headless: the engine's unit tests,
# the scripted sessions and the window tests; then the engine tests and scripted sessions again
# under AddressSanitizer and UndefinedBehaviorSanitizer, and a short run of the fuzz target.
set -euo pipefail
cd "$(dirname "$0")"
./setup.sh
jobs="$(nproc)"
export QT_QPA_PLATFORM=offscreen

cmake --preset dev >/dev/null
cmake --build build -j"$jobs"
ctest --test-dir build --output-on-failure -j"$jobs"

# The desktop files pass the distribution's own validators; an installation into a scratch
# prefix holds the programs, and the installed driver runs.
desktop-file-validate packaging/org.brevik.Brevik.desktop
appstreamcli validate --no-net --pedantic packaging/org.brevik.Brevik.metainfo.xml
prefix="$(mktemp -d)"
trap 'rm -rf "$prefix"' EXIT
cmake --install build --prefix "$prefix" >/dev/null
"$prefix/bin/brevik-script" --version
for f in bin/brevik share/applications/org.brevik.Brevik.desktop share/metainfo/org.brevik.Brevik.metainfo.xml \
         share/icons/hicolor/scalable/apps/org.brevik.Brevik.svg share/icons/hicolor/16x16/apps/org.brevik.Brevik.png \
         share/icons/hicolor/256x256/apps/org.brevik.Brevik.png share/man/man1/brevik.1.gz share/man/man1/brevik-script.1.gz \
         share/brevik/model-answers/static-routes.brevik share/brevik/model-answers/static-vlan.brevik; do
  [ -e "$prefix/$f" ] || { echo "not installed: $f" >&2; exit 1; }
done
# The installed model answers grade with the installed driver.
"$prefix/bin/brevik-script" --report "$prefix"/share/brevik/model-answers/*.brevik | tail -n 12

# The Debian packages, built as the README tells an administrator: an optimised build without
# the tests, then cpack. lintian, pedantic, finds no remark of any level in either (each one that is
# left is overridden with its reason in packaging/debian/); the headless package needs no
# toolkit library.
cmake --preset package >/dev/null
cmake --build build-package -j"$jobs"
rm -f build-package/*.deb
(cd build-package && cpack -G DEB >/dev/null)
lintian -I --pedantic --fail-on error,warning,info,pedantic --tag-display-limit 0 build-package/brevik_3.0-1_*.deb build-package/brevik-script_3.0-1_*.deb
if dpkg-deb -f build-package/brevik-script_3.0-1_*.deb Depends | grep -qi qt; then
  echo "brevik-script depends on a toolkit library" >&2
  exit 1
fi
dpkg-deb -f build-package/brevik_3.0-1_*.deb Depends | grep -q fonts-liberation

# A short run of the fuzz target: the scripted sessions as seeds, every console invariant
# checked after each event, under both sanitizers.
./fuzz/run.sh 60

cmake --preset sanitize >/dev/null
cmake --build build-sanitize -j"$jobs"
ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
  ctest --test-dir build-sanitize --output-on-failure -j"$jobs"
