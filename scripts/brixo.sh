#!/usr/bin/env bash
# Brixo's one entry for people and CI:
#   scripts/brixo.sh run [--vuota]   install what is missing, build, prepare the installation
#                                     on first use (install/programma, install/dati), start Brixo
#   scripts/brixo.sh test            install what is missing, build, run every test
#   scripts/brixo.sh build           install what is missing and build
set -euo pipefail
cd "$(dirname "$0")/.."
root=$(pwd)
build="$root/build"

packages=(build-essential cmake ninja-build pkg-config qt6-base-dev qt6-charts-dev libqt6sql6-sqlite
          qt6-translations-l10n libgl1-mesa-dev libcurl4-openssl-dev libarchive-dev libsodium-dev
          libgtest-dev poppler-utils)

deps() {
  local missing=()
  for p in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  echo "Installo: ${missing[*]}"
  local sudo=""
  [ "$(id -u)" -ne 0 ] && sudo="sudo"
  $sudo env DEBIAN_FRONTEND=noninteractive apt-get update -q
  $sudo env DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends "${missing[@]}"
}

compile() {
  cmake -G Ninja -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
  cmake --build "$build" -j "$(nproc)"
}

case "${1:-}" in
  run)
    deps; compile
    if [ ! -f "$root/install/dati/dbBrixo.mdb" ]; then
      "$build/app/brixo-setup" "$root/install/programma" "$root/install/dati" ${2:-}
    fi
    cd "$root/install/programma"
    exec "$build/app/brixo"
    ;;
  test)
    deps; compile
    cd "$build"
    QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j "$(nproc)"
    ;;
  build)
    deps; compile
    ;;
  *)
    echo "uso: scripts/brixo.sh run [--vuota] | test | build" >&2
    exit 2
    ;;
esac
