#!/usr/bin/env bash
# Installiert, was zum Bauen und Testen fehlt (Debian 12). Bereits Vorhandenes wird übersprungen.
set -euo pipefail
PAKETE=(build-essential cmake ninja-build pkg-config
        qt6-base-dev qt6-base-dev-tools qt6-svg-dev qt6-multimedia-dev libqt6svg6 qt6-qpa-plugins
        qt6-translations-l10n
        libgl1-mesa-dev libgtest-dev libgmock-dev libbenchmark-dev
        fonts-dejavu-core fonts-dejavu-extra fonts-liberation2 poppler-utils xvfb xauth xdotool openbox libfontconfig-dev
        clang libclang-rt-14-dev libfuzzer-14-dev
        chromium locales)
SUDO=""; [ "$(id -u)" -ne 0 ] && SUDO="sudo"
FEHLT=()
for p in "${PAKETE[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || FEHLT+=("$p")
done
if [ ${#FEHLT[@]} -gt 0 ]; then
  $SUDO apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq --no-install-recommends "${FEHLT[@]}" >/dev/null
fi
# Die Tests laufen ein zweites Mal unter der deutschen Locale der Nutzer: sie muss erzeugt sein.
if ! locale -a 2>/dev/null | grep -qix 'de_DE\.utf-\?8'; then
  if grep -q '^# *de_DE\.UTF-8 UTF-8' /etc/locale.gen; then
    $SUDO sed -i 's/^# *\(de_DE\.UTF-8 UTF-8\)/\1/' /etc/locale.gen
  elif ! grep -q '^de_DE\.UTF-8 UTF-8' /etc/locale.gen; then
    echo 'de_DE.UTF-8 UTF-8' | $SUDO tee -a /etc/locale.gen >/dev/null
  fi
  $SUDO locale-gen >/dev/null
fi
