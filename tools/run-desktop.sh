#!/usr/bin/env bash
# The program's main job on this machine: installs what is missing, builds,
# starts the local server (every server the client talks to, on 127.0.0.1)
# and a desktop host in this terminal. Arguments go to the host (for example
# --script FILE, --verbose, --in-process; --help lists them). The server stops
# when the host ends.
set -euo pipefail
cd "$(dirname "$0")/.."
root=$(pwd)

source tools/deps.sh
install_missing_packages

# Ninja's "[n/N]" lines as one progress line, rewritten in place on a
# terminal and printed every tenth of the way elsewhere.
show_progress() {
  local tty=0
  [ -t 1 ] && tty=1
  awk -v tty="$tty" '
    /^\[[0-9]+\/[0-9]+\]/ {
      split(substr($1, 2, length($1) - 2), step, "/")
      done = step[1] + 0; total = step[2] + 0
      if (tty) printf "\r  step %d of %d", done, total
      else if (int(done * 10 / total) > tenth) { tenth = int(done * 10 / total); printf "  step %d of %d\n", done, total }
      fflush()
    }
    END { if (tty && done) printf "\n" }'
}

mkdir -p build
if [ ! -f build/build.ninja ]; then
  echo "configuring the build (its log: build/configure.log)"
fi
cmake -S "$root" -B build -G Ninja >build/configure.log 2>&1 || { cat build/configure.log; exit 1; }
echo "building the host and the local server (the first build takes a few minutes; its log: build/desktop-build.log)"
if ! cmake --build build -j "$(nproc)" --target junqi-desktop junqi-localserver 2>&1 |
  tee build/desktop-build.log | show_progress; then
  tail -n 60 build/desktop-build.log
  exit 1
fi

data="$root/build/desktop-data"
mkdir -p "$data"
server_log="$root/build/localserver.log"
server_pid=""

# Starts the server on the ports and reads its ready line; false when it ended
# instead (its reason is then in the log). Its output comes through a process
# substitution, so nothing of the attempt lingers when it fails.
start_server() { # game port, http port
  exec {server_out}< <(exec build/tools/localserver/junqi-localserver --game-port "$1" \
    --http-port "$2" 2>>"$server_log")
  server_pid=$!
  read -r server_ready <&"$server_out" || { exec {server_out}<&-; return 1; }
}

host_args=()
: >"$server_log"
# The default ports are those assets/game_config.xml names; when another
# program holds one, free ports are taken and the host gets a configuration
# that names them.
if ! start_server 9000 8080; then
  why=$(grep -v '^\[server\]' "$server_log" | tail -n 1 || true)
  start_server 0 0 || { cat "$server_log"; exit 1; }
  game_port=$(sed -E 's/.*game 127\.0\.0\.1:([0-9]+).*/\1/' <<<"$server_ready")
  http_port=$(sed -E 's/.*http 127\.0\.0\.1:([0-9]+).*/\1/' <<<"$server_ready")
  echo "the default ports are not free (${why#junqi-localserver: });" \
    "the local server uses game port $game_port and HTTP port $http_port instead"
  mkdir -p build/desktop-assets
  sed "s/127\.0\.0\.1:8080/127.0.0.1:$http_port/g" assets/game_config.xml \
    >build/desktop-assets/game_config.xml
  host_args+=(--assets "$root/build/desktop-assets")
fi
trap 'kill "$server_pid" 2>/dev/null || true; wait "$server_pid" 2>/dev/null || true' EXIT
echo "$server_ready (its log: build/localserver.log; the host's: build/desktop-data/desktop.log)"

build/host/junqi-desktop --writable "$data" "${host_args[@]}" "$@"
