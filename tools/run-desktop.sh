#!/usr/bin/env bash
# The program's main job on this machine: installs what is missing, builds,
# starts the local server (every server the client talks to, on 127.0.0.1),
# an automatic opponent (a second host, played by its automatic player, in
# the background) and a desktop host in this terminal. With --alone there is
# no automatic opponent: a second person joins from another terminal with
# tools/join-desktop.sh. --placement-seconds N, --move-seconds N and
# --time-out-limit N go to the local server (its game clocks); other
# arguments go to the host (for example --script FILE, --verbose,
# --in-process, --auto SEED; --help lists them). The server and the opponent
# stop when the host ends.
set -euo pipefail
cd "$(dirname "$0")/.."
root=$(pwd)

opponent=1
args=()
server_args=()
while [ $# -gt 0 ]; do
  case $1 in
    --alone) opponent=0 ;;
    --placement-seconds | --move-seconds | --time-out-limit)
      [ $# -ge 2 ] || { echo "run-desktop: $1 needs a number"; exit 2; }
      server_args+=("$1" "$2")
      shift ;;
    *) args+=("$1") ;;
  esac
  shift
done

source tools/deps.sh
install_missing_packages

# Ninja's "[n/N]" lines as one progress line, rewritten in place on a
# terminal and printed every tenth of the way elsewhere. A line rewritten in
# place is ended when the input ends, also when it only ever showed step 0
# (a build with nothing to do still re-checks its globbed folders).
show_progress() {
  local tty=0
  [ -t 1 ] && tty=1
  awk -v tty="$tty" '
    /^\[[0-9]+\/[0-9]+\]/ {
      split(substr($1, 2, length($1) - 2), step, "/")
      done = step[1] + 0; total = step[2] + 0
      if (total == 0) next
      if (tty) { printf "\r  step %d of %d\033[K", done, total; drawn = 1 }
      else if (int(done * 10 / total) > tenth) { tenth = int(done * 10 / total); printf "  step %d of %d\n", done, total }
      fflush()
    }
    END { if (drawn) printf "\n" }'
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

# Starts the server on the ports and reads its ready line; when it ended
# instead, answers its exit code (its reason is then in the log). Its output
# comes through a process substitution, so nothing of the attempt lingers
# when it fails.
start_server() { # game port, http port
  exec {server_out}< <(exec build/tools/localserver/junqi-localserver --game-port "$1" \
    --http-port "$2" "${server_args[@]}" 2>>"$server_log")
  server_pid=$!
  read -r server_ready <&"$server_out" && return 0
  exec {server_out}<&-
  local code=0
  wait "$server_pid" || code=$?
  return "$code"
}

host_args=()
: >"$server_log"
# The default ports are those assets/game_config.xml names; when another
# program holds one, free ports are taken and the host gets a configuration
# that names them. Refused options (exit code 2) are no matter of ports.
code=0
start_server 9000 8080 || code=$?
if [ "$code" = 2 ]; then
  echo "run-desktop: the local server refuses its options (${server_args[*]}):"
  grep -v '^\[server\]' "$server_log" || true
  exit 2
elif [ "$code" != 0 ]; then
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
# A second host in another terminal joins this server (tools/join-desktop.sh):
# it reads the ports here while the server runs.
ready_file="$root/build/localserver.ready"
echo "$server_ready" >"$ready_file"
opponent_pid=""
stop_all() {
  rm -f "$ready_file"
  [ -z "$opponent_pid" ] || kill "$opponent_pid" 2>/dev/null || true
  kill "$server_pid" 2>/dev/null || true
  wait 2>/dev/null || true
}
trap stop_all EXIT
echo "$server_ready (its log: build/localserver.log; the host's: build/desktop-data/desktop.log)"

if [ "$opponent" = 1 ]; then
  # The second player of the server's players file, with its own folder; it
  # waits at a table for the quick start of this host.
  opponent_data="$root/build/desktop-opponent"
  mkdir -p "$opponent_data"
  seed=$RANDOM
  # Its commands come from a pipe that stays open (the end of its input would
  # end it) and that nobody writes to.
  rm -f "$opponent_data/commands"
  mkfifo "$opponent_data/commands"
  exec {opponent_in}<>"$opponent_data/commands"
  build/host/junqi-desktop --config host/desktop-rival.conf --writable "$opponent_data" \
    "${host_args[@]}" --auto "$seed" <&"$opponent_in" >"$opponent_data/output.txt" 2>&1 &
  opponent_pid=$!
  echo "the automatic opponent (Rival, seed $seed) waits at a table; what it sees: build/desktop-opponent/output.txt"
  echo "tap m_btnClose (or claim the reward with tap m_sptGetReword), then tap m_btnQuckStart to sit down with it"
else
  echo "a second player joins from another terminal with: bash tools/join-desktop.sh"
fi

build/host/junqi-desktop --writable "$data" "${host_args[@]}" "${args[@]}"
