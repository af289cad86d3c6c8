#!/usr/bin/env bash
# Installs what is missing, builds, and starts frazol on the example portal
# frame (under Xvfb when there is no display).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/instala.sh
bash scripts/compila.sh
programa=build/app/frazol
modelo=examples/portico.xml
[ -f "$modelo" ] || modelo=""
if [ -x "$programa" ]; then
  if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
    exec xvfb-run -a "$programa" $modelo
  fi
  exec "$programa" $modelo
fi
echo "frazol is not built yet; the core and its tests are."
