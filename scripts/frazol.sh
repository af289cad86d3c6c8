#!/usr/bin/env bash
# Installs what is missing, builds, and starts frazol on the example portal
# frame, or dremix on the example space frame with "dremix" as first argument
# (under Xvfb when there is no display). A model file may follow.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/instala.sh
bash scripts/compila.sh
programa=frazol
if [ "${1:-}" = dremix ] || [ "${1:-}" = frazol ]; then
  programa=$1
  shift
fi
if [ "$programa" = dremix ]; then
  ejecutable=build/dremix/dremix
  modelo=${1:-examples/espacial.xml}
else
  ejecutable=build/frazol/frazol
  modelo=${1:-examples/portico.xml}
fi
[ -f "$modelo" ] || modelo=""
if [ -x "$ejecutable" ]; then
  if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
    exec xvfb-run -a "$ejecutable" $modelo
  fi
  exec "$ejecutable" $modelo
fi
echo "$programa is not built yet; the core and its tests are."
