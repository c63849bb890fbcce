#!/usr/bin/env bash
# Installiert, baut und startet Zalvano. Gebaut wird im build/ des Projekts; das Programm läuft im
# Verzeichnis, aus dem dieses Skript aufgerufen wird, und legt dort "zalv.ini", "notizen.txt" und
# "zalv_log.log" an.
set -euo pipefail
PROJEKT="$(cd "$(dirname "$0")/.." && pwd)"
bash "$PROJEKT/scripts/abhaengigkeiten.sh"
# nur das Programm und die Komplettliste, die es öffnet; die Tests baut scripts/testen.sh
bash "$PROJEKT/scripts/bauen.sh" zalvano formelliste
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  echo "Keine Anzeige gefunden (DISPLAY ist leer). Starten Sie Zalvano z. B. so:" >&2
  printf "  xvfb-run -s '-screen 0 1280x1024x24' %q\n" "$PROJEKT/build/zalvano" >&2
  exit 2
fi
exec "$PROJEKT/build/zalvano" "$@"
