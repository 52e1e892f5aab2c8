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

# Everything configuring, building, running and testing need on a minimal Debian 12.
# Qt 6 Charts needs the CMake files of Qt 6 OpenGL (libqt6opengl6-dev) to be found. The tests
# of the downloads run a local HTTPS server (python3) with a certificate made by openssl; the
# tests of the uploads run a local FTP server over TLS (python3-pyftpdlib with python3-openssl).
# Zip archives with comments are written with libzip (libzip-dev). The database layer ends idle
# read transactions through SQLite's own interface (libsqlite3-dev, the library Qt's driver uses).
# The archive of the database goes to support by mail through the desktop's mail program
# (xdg-email, of xdg-utils).
packages=(build-essential cmake ninja-build pkg-config ca-certificates
          qt6-base-dev qt6-charts-dev libqt6opengl6-dev libqt6sql6-sqlite qt6-translations-l10n
          libgl1-mesa-dev libcurl4-openssl-dev libarchive-dev libsodium-dev libzip-dev libsqlite3-dev
          libgtest-dev poppler-utils python3 openssl python3-pyftpdlib python3-openssl
          xdg-utils)

fail() {
  echo "brixo.sh: $1" >&2
  exit 1
}

deps() {
  local missing=()
  for p in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  echo "Installo: ${missing[*]}"
  local sudo=""
  [ "$(id -u)" -ne 0 ] && sudo="sudo"
  $sudo env DEBIAN_FRONTEND=noninteractive apt-get update -q \
    || fail "aggiornamento dell'elenco dei pacchetti non riuscito: controlla la rete e le sorgenti di apt (/etc/apt)."
  $sudo env DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends "${missing[@]}" \
    || fail "installazione dei pacchetti non riuscita (${missing[*]}): controlla la rete, le sorgenti di apt e i diritti di amministratore."
}

compile() {
  cmake -G Ninja -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null \
    || fail "configurazione non riuscita: controlla che i pacchetti di sviluppo elencati in scripts/brixo.sh siano installati (messaggi di CMake qui sopra)."
  cmake --build "$build" -j "$(nproc)" \
    || fail "compilazione non riuscita: vedi gli errori del compilatore qui sopra."
}

case "${1:-}" in
  run)
    deps; compile
    if [ ! -f "$root/install/dati/dbBrixo.mdb" ]; then
      "$build/app/brixo-setup" "$root/install/programma" "$root/install/dati" ${2:-} \
        || fail "preparazione dell'installazione non riuscita: controlla i diritti di scrittura sulla cartella install/."
    fi
    cd "$root/install/programma"
    exec "$build/app/brixo"
    ;;
  test)
    deps; compile
    cd "$build"
    QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j "$(nproc)" \
      || fail "alcune prove non sono riuscite: vedi l'elenco qui sopra."
    ;;
  build)
    deps; compile
    ;;
  *)
    echo "uso: scripts/brixo.sh run [--vuota] | test | build" >&2
    exit 2
    ;;
esac
