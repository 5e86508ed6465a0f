#!/usr/bin/env bash
# The program's main job on this machine: installs what is missing, builds,
# starts the local server (every server the client talks to, on 127.0.0.1)
# and a desktop host in this terminal. Arguments go to the host (for example
# --script FILE, --verbose, --in-process). The server stops when the host ends.
set -euo pipefail
cd "$(dirname "$0")/.."
root=$(pwd)

source tools/deps.sh
install_missing_packages

mkdir -p build
cmake -S "$root" -B build -G Ninja >build/configure.log 2>&1 || { cat build/configure.log; exit 1; }
cmake --build build -j "$(nproc)" --target junqi-desktop junqi-localserver >build/desktop-build.log 2>&1 ||
  { tail -n 60 build/desktop-build.log; exit 1; }

data="$root/build/desktop-data"
mkdir -p "$data"
server_log="$root/build/localserver.log"

start_server() { # game port, http port
  coproc SERVER { exec build/tools/localserver/junqi-localserver --game-port "$1" \
    --http-port "$2" 2>"$server_log"; }
  server_pid=$SERVER_PID
  # The server prints its ready line once it listens, or ends at once.
  read -r server_ready <&"${SERVER[0]}"
}

host_args=()
# The default ports are those assets/game_config.xml names; when another
# program holds one, free ports are taken and the host gets a configuration
# that names them.
if ! start_server 9000 8080; then
  start_server 0 0 || { cat "$server_log"; exit 1; }
  http_port=$(sed -E 's/.*http 127\.0\.0\.1:([0-9]+).*/\1/' <<<"$server_ready")
  mkdir -p build/desktop-assets
  sed "s/127\.0\.0\.1:8080/127.0.0.1:$http_port/g" assets/game_config.xml \
    >build/desktop-assets/game_config.xml
  host_args+=(--assets "$root/build/desktop-assets")
fi
trap 'kill "$server_pid" 2>/dev/null || true; wait "$server_pid" 2>/dev/null || true' EXIT
echo "$server_ready (its log: build/localserver.log; the host's: build/desktop-data/desktop.log)"

build/host/junqi-desktop --writable "$data" "${host_args[@]}" "$@"
