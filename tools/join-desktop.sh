#!/usr/bin/env bash
# A second desktop host at the local server that tools/run-desktop.sh runs in
# another terminal: the second player of the server's players file
# (host/desktop-rival.conf), with its own data folder and log
# (build/desktop-data-2/, desktop.log in it), so the two hosts never write
# each other's files. Arguments go to the host (for example --auto 7 to let
# the automatic player play this side). Only one plays the second player at a
# time: while another join-desktop.sh, or the automatic opponent of a run
# without --alone, plays it, this one says so and stops (a second login of
# the same player would log the first out). JUNQI_BUILD_DIR names the build
# folder as for tools/run-desktop.sh.
set -euo pipefail
build=$(realpath -m "${JUNQI_BUILD_DIR:-$(dirname "$0")/../build}")
cd "$(dirname "$0")/.."
root=$(pwd)
shown=${build#"$root"/}
ready_file="$build/localserver.ready"
host=$build/host/junqi-desktop
[ -x "$host" ] || { echo "build and start the first host first: bash tools/run-desktop.sh"; exit 1; }
# The lock goes with the host (exec keeps it open) and with it.
exec {join_lock}>>"$build/join-desktop.lock"
flock -n "$join_lock" || {
  echo "join-desktop: the second player (Rival) plays already, as the automatic opponent of" \
    "tools/run-desktop.sh or from another join-desktop.sh; for a second person start the game" \
    "with bash tools/run-desktop.sh --alone"
  exit 1
}
[ -s "$ready_file" ] || { echo "no local server runs: start one with bash tools/run-desktop.sh"; exit 1; }
http_port=$(sed -E 's/.*http 127\.0\.0\.1:([0-9]+).*/\1/' "$ready_file")
data="$build/desktop-data-2"
mkdir -p "$data/assets"
sed "s/127\.0\.0\.1:8080/127.0.0.1:$http_port/g" assets/game_config.xml >"$data/assets/game_config.xml"
echo "joining the local server ($(cat "$ready_file")); this host's log: $shown/desktop-data-2/desktop.log"
exec "$host" --config host/desktop-rival.conf --writable "$data" --assets "$data/assets" "$@"
