#!/usr/bin/env bash
# Installs with apt-get whatever the build, the tests and the programs need and
# the machine does not have yet.
set -euo pipefail
paquetes=(cmake g++ make pkg-config qt6-base-dev qt6-svg-dev libexpat1-dev libgtest-dev
          libbenchmark-dev fonts-dejavu-core xvfb xauth qt6-translations-l10n)
faltan=()
for p in "${paquetes[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || faltan+=("$p")
done
if [ ${#faltan[@]} -gt 0 ]; then
  sudo=""
  [ "$(id -u)" -ne 0 ] && sudo="sudo"
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq "${faltan[@]}"
fi
