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
#
# One run at a time: a second one says so and stops, touching nothing of the
# first. JUNQI_BUILD_DIR names the build folder (build/ by default), where it
# builds, runs the programs from and keeps its files; JUNQI_SKIP_BUILD=1 runs
# the programs already built there and installs nothing.
set -euo pipefail
build=$(realpath -m "${JUNQI_BUILD_DIR:-$(dirname "$0")/../build}")
cd "$(dirname "$0")/.."
root=$(pwd)
shown=${build#"$root"/}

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

# The running one holds the run lock for its whole life, and, with its
# automatic opponent logged in as the second player, the join lock too. The
# kernel drops a lock with its holder, so a killed run blocks nobody; no
# program it starts inherits one ({...}>&-), as one a killed run leaves
# running would hold it.
mkdir -p "$build"
exec {run_lock}>>"$build/run-desktop.lock" {join_lock}>>"$build/join-desktop.lock"
if ! flock -n "$run_lock"; then
  echo "run-desktop: another run-desktop.sh runs already (its lock: $shown/run-desktop.lock);" \
    "a second player joins its game with bash tools/join-desktop.sh when it was started with --alone"
  exit 1
fi
if [ "$opponent" = 1 ] && ! flock -n "$join_lock"; then
  echo "run-desktop: the second player (Rival) plays already from tools/join-desktop.sh;" \
    "end it first, or play against it with bash tools/run-desktop.sh --alone"
  exit 1
fi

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

if [ "${JUNQI_SKIP_BUILD:-0}" != 1 ]; then
  source tools/deps.sh
  install_missing_packages
  if [ ! -f "$build/build.ninja" ]; then
    echo "configuring the build (its log: $shown/configure.log)"
  fi
  cmake -S "$root" -B "$build" -G Ninja >"$build/configure.log" 2>&1 || { cat "$build/configure.log"; exit 1; }
  echo "building the host and the local server (the first build takes a few minutes; its log: $shown/desktop-build.log)"
  if ! cmake --build "$build" -j "$(nproc)" --target junqi-desktop junqi-localserver 2>&1 |
    tee "$build/desktop-build.log" | show_progress; then
    tail -n 60 "$build/desktop-build.log"
    exit 1
  fi
fi
host=$build/host/junqi-desktop
server=$build/tools/localserver/junqi-localserver
[ -x "$host" ] && [ -x "$server" ] || { echo "run-desktop: no host or local server program in $shown"; exit 1; }

data="$build/desktop-data"
mkdir -p "$data"
server_log="$build/localserver.log"
server_pid=""

# Starts the server on the ports and reads its ready line; when it ended
# instead, answers its exit code (its reason is then in the log). Its output
# comes through a process substitution, so nothing of the attempt lingers
# when it fails.
start_server() { # game port, http port
  exec {server_out}< <(exec "$server" --game-port "$1" --http-port "$2" "${server_args[@]}" \
    2>>"$server_log" {run_lock}>&- {join_lock}>&-)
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
  mkdir -p "$build/desktop-assets"
  sed "s/127\.0\.0\.1:8080/127.0.0.1:$http_port/g" assets/game_config.xml \
    >"$build/desktop-assets/game_config.xml"
  host_args+=(--assets "$build/desktop-assets")
fi
# A second host in another terminal joins this server (tools/join-desktop.sh):
# it reads the ports here while the server runs.
ready_file="$build/localserver.ready"
echo "$server_ready" >"$ready_file"
opponent_pid=""
stop_all() {
  rm -f "$ready_file"
  [ -z "$opponent_pid" ] || kill "$opponent_pid" 2>/dev/null || true
  kill "$server_pid" 2>/dev/null || true
  wait 2>/dev/null || true
}
trap stop_all EXIT
echo "$server_ready (its log: $shown/localserver.log; the host's: $shown/desktop-data/desktop.log)"

if [ "$opponent" = 1 ]; then
  # The second player of the server's players file, with its own folder; it
  # waits at a table for the quick start of this host.
  opponent_data="$build/desktop-opponent"
  mkdir -p "$opponent_data"
  seed=$RANDOM
  # Its commands come from a pipe that stays open (the end of its input would
  # end it) and that nobody writes to.
  rm -f "$opponent_data/commands"
  mkfifo "$opponent_data/commands"
  exec {opponent_in}<>"$opponent_data/commands"
  "$host" --config host/desktop-rival.conf --writable "$opponent_data" "${host_args[@]}" \
    --auto "$seed" <&"$opponent_in" >"$opponent_data/output.txt" 2>&1 \
    {run_lock}>&- {join_lock}>&- &
  opponent_pid=$!
  echo "the automatic opponent (Rival, seed $seed) waits at a table; what it sees: $shown/desktop-opponent/output.txt"
  echo "tap m_btnClose (or claim the reward with tap m_sptGetReword), then tap m_btnQuckStart to sit down with it"
else
  echo "a second player joins from another terminal with: bash tools/join-desktop.sh"
fi

"$host" --writable "$data" "${host_args[@]}" "${args[@]}" {run_lock}>&- {join_lock}>&-
