#!/usr/bin/env bash
# Installiert, baut und startet Zalvano.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/abhaengigkeiten.sh
# nur das Programm und die Komplettliste, die es öffnet; die Tests baut scripts/testen.sh
bash scripts/bauen.sh zalvano formelliste
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  echo "Keine Anzeige gefunden (DISPLAY ist leer). Starten Sie Zalvano z. B. so:" >&2
  echo "  xvfb-run -s '-screen 0 1280x1024x24' build/zalvano" >&2
  exit 2
fi
exec build/zalvano "$@"
