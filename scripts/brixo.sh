#!/usr/bin/env bash
# Brixo's one entry for people and CI:
#   scripts/brixo.sh run [--vuota]   install what is missing, build, prepare the installation
#                                     on first use (install/programma, install/dati), start Brixo
#   scripts/brixo.sh test            install what is missing, build, run every test
#   scripts/brixo.sh test --giorni "AAAA-MM-GG ..."
#                                     the same, every test run once at each day given (libfaketime)
#   scripts/brixo.sh build           install what is missing and build
# The builds and the tests run on every core; CMAKE_BUILD_PARALLEL_LEVEL and CTEST_PARALLEL_LEVEL
# set fewer.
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
  cmake --build "$build" -j "${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc)}" \
    || fail "compilazione non riuscita: vedi gli errori del compilatore qui sopra."
}

# The suite at other days: each day's run starts at 10:00 of that day and its clock goes on from
# there. Only the calendar moves (libfaketime's offset, the same in every process the tests start):
# the monotonic clock stays real, so that timers, timeouts and the waits between processes keep
# their lengths. One line per day; each day's ctest output is kept in build/giorni/.
elenco=()
leggiGiorni() {
  local g parti=()
  read -r -a parti <<<"$1"
  for g in "${parti[@]}"; do
    [[ "$g" =~ ^[0-9]{4}-[0-9]{2}-[0-9]{2}$ ]] && [ "$(date -d "$g" +%F 2>/dev/null)" = "$g" ] \
      || fail "giorno non valido: \"$g\" (scrivi AAAA-MM-GG, un giorno che esiste)."
    elenco+=("$g")
  done
  [ ${#elenco[@]} -gt 0 ] || fail "nessun giorno dato: scrivi --giorni \"AAAA-MM-GG AAAA-MM-GG ...\"."
}

provaGiorni() {
  local nomi=(lunedì martedì mercoledì giovedì venerdì sabato domenica)
  local log="$build/giorni" esito=0 g scarto falliti
  mkdir -p "$log"
  for g in "${elenco[@]}"; do
    scarto=$(( $(date -d "$g 10:00:00" +%s) - $(date +%s) ))
    if (cd "$build" && QT_QPA_PLATFORM=offscreen faketime --exclude-monotonic -f "$(printf '%+d' "$scarto")" \
          ctest --output-on-failure --timeout 900 -j "${CTEST_PARALLEL_LEVEL:-$(nproc)}") >"$log/$g.log" 2>&1; then
      printf '%s (%s): tutte riuscite\n' "$g" "${nomi[$(date -d "$g" +%u) - 1]}"
    else
      falliti=$(sed -n '/The following tests FAILED:/,$ s/^[[:space:]]*[0-9]* - \([^ ]*\) (.*)$/\1/p' "$log/$g.log" \
                | tr '\n' ' ')
      printf '%s (%s): NON RIUSCITE %s(build/giorni/%s.log)\n' "$g" "${nomi[$(date -d "$g" +%u) - 1]}" \
        "${falliti:-}" "$g"
      esito=1
    fi
  done
  [ $esito -eq 0 ] || fail "alcune prove non sono riuscite in qualche giorno: vedi le righe qui sopra."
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
    if [ "${2:-}" = "--giorni" ]; then
      [ $# -eq 3 ] || fail "uso: scripts/brixo.sh test --giorni \"AAAA-MM-GG AAAA-MM-GG ...\""
      leggiGiorni "$3"
      packages+=(faketime)
      deps; compile
      provaGiorni
      exit 0
    fi
    [ $# -le 1 ] || fail "uso: scripts/brixo.sh test [--giorni \"AAAA-MM-GG ...\"]"
    deps; compile
    cd "$build"
    QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j "${CTEST_PARALLEL_LEVEL:-$(nproc)}" \
      || fail "alcune prove non sono riuscite: vedi l'elenco qui sopra."
    ;;
  build)
    deps; compile
    ;;
  *)
    echo "uso: scripts/brixo.sh run [--vuota] | test [--giorni \"AAAA-MM-GG ...\"] | build" >&2
    exit 2
    ;;
esac
