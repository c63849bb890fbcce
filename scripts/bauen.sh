#!/usr/bin/env bash
# Baut nach build/ (Aufruf aus dem Wurzelverzeichnis oder von überall): ohne Argumente alles, sonst nur
# die genannten Ziele und was sie brauchen, z. B. `bash scripts/bauen.sh zalvano`.
set -euo pipefail
cd "$(dirname "$0")/.."
EXTRA=()
[ "${CI:-}" = "true" ] && EXTRA+=(-DZV_WERROR=ON)
command -v clang++ >/dev/null && [ -e /usr/lib/llvm-14/lib/clang/14.0.6/lib/linux/libclang_rt.fuzzer-x86_64.a ] && EXTRA+=(-DZV_FUZZ=ON)
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo "${EXTRA[@]}" >/dev/null
ZIELE=()
[ $# -gt 0 ] && ZIELE=(--target "$@")
cmake --build build -j "$(nproc)" "${ZIELE[@]}"
