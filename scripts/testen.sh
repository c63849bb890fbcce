#!/usr/bin/env bash
# Installiert, baut und führt alle Tests aus (kopflos, Qt-Plattform offscreen).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/abhaengigkeiten.sh
bash scripts/bauen.sh
export QT_QPA_PLATFORM=offscreen
ctest --test-dir build --output-on-failure -j "$(nproc)" --timeout 300
