#!/usr/bin/env bash
# A second desktop host at the local server that tools/run-desktop.sh runs in
# another terminal: the second player of the server's players file
# (host/desktop-rival.conf), with its own data folder and log
# (build/desktop-data-2/, desktop.log in it), so the two hosts never write
# each other's files. Arguments go to the host (for example --auto 7 to let
# the automatic player play this side).
set -euo pipefail
cd "$(dirname "$0")/.."
root=$(pwd)
ready_file="$root/build/localserver.ready"
host=build/host/junqi-desktop
[ -x "$host" ] || { echo "build and start the first host first: bash tools/run-desktop.sh"; exit 1; }
[ -s "$ready_file" ] || { echo "no local server runs: start one with bash tools/run-desktop.sh"; exit 1; }
http_port=$(sed -E 's/.*http 127\.0\.0\.1:([0-9]+).*/\1/' "$ready_file")
data="$root/build/desktop-data-2"
mkdir -p "$data/assets"
sed "s/127\.0\.0\.1:8080/127.0.0.1:$http_port/g" assets/game_config.xml >"$data/assets/game_config.xml"
echo "joining the local server ($(cat "$ready_file")); this host's log: build/desktop-data-2/desktop.log"
exec "$host" --config host/desktop-rival.conf --writable "$data" --assets "$data/assets" "$@"
