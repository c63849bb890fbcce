#!/usr/bin/env bash
# Installiert, baut und führt alle Tests aus (kopflos, Qt-Plattform offscreen): einmal unter der Locale C,
# einmal unter de_DE.UTF-8, der Locale der Nutzer, denn keine Zahl darf über die Locale gelesen werden.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/abhaengigkeiten.sh
bash scripts/bauen.sh
export QT_QPA_PLATFORM=offscreen
fehler=0
for locale in C de_DE.UTF-8; do
  echo "== Tests unter LANG=LC_ALL=$locale"
  LANG=$locale LC_ALL=$locale ctest --test-dir build --output-on-failure -j "$(nproc)" --timeout 300 || fehler=1
done
exit $fehler
