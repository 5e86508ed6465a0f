#!/usr/bin/env bash
# Measures the desktop host against the local server on loopback (build first
# with the README's run or test command):
#   - the time from the host's start to the lobby, and what of it is beyond the
#     designed waits (the loading animation's first movement plays before the
#     configuration is asked for: its duration in the asset over the speed the
#     loading screen plays it at, 1.3 s at 1.3, so 1.0 s);
#   - the time from the lobby on stage to its room list;
#   - the library's own peak memory in the lobby: the host's peak resident
#     memory less that of an idle Java VM with the same options (the host with
#     --java-only), and the peak of a run with the in-process host;
#   - the CPU the idle lobby costs, over 5 s, in % of one core;
#   - a whole game of two hosts, each played by its automatic player, through
#     the local server: the longest main-thread frame of the first host while
#     its game screen was on stage, next to the 16.7 ms frame budget, and the
#     library's memory in the game (that host's peak less an idle Java VM).
# Goals: under 300 ms beyond the designed waits, under 30 MB, under 2 %; in
# the game under 2 ms and under 30 MB.
set -euo pipefail
cd "$(dirname "$0")/.."
root=$(pwd)
host=build/host/junqi-desktop
server=build/tools/localserver/junqi-localserver
[ -x "$host" ] && [ -x "$server" ] || { echo "build first: bash tools/run-desktop.sh"; exit 1; }

work=$(mktemp -d)
pids=()
cleanup() {
  for p in "${pids[@]}"; do kill "$p" 2>/dev/null || true; done
  rm -rf "$work"
}
trap cleanup EXIT

exec {server_out}< <(exec "$server" --game-port 0 --http-port 0 --quiet)
pids+=("$!")
read -r ready <&"$server_out"
http_port=$(sed -E 's/.*http 127\.0\.0\.1:([0-9]+).*/\1/' <<<"$ready")
mkdir -p "$work/assets"
sed "s/127\.0\.0\.1:8080/127.0.0.1:$http_port/g" assets/game_config.xml >"$work/assets/game_config.xml"

# The designed wait, in ms: the first movement of the loading animation, as
# long as the asset says, at the loading screen's speed.
movement_s=$(grep -o '"duration": *[0-9.]*' assets/Animation/GameLoading.ExportJson | head -1 | grep -o '[0-9.]*$')
speed=$(grep -o 'kArmatureSpeed = [0-9.]*' Classes/App/screens/LoadingScene.cpp | grep -o '[0-9.]*$')
[ -n "$movement_s" ] && [ -n "$speed" ] || { echo "the loading animation's duration or speed is not found"; exit 1; }
wait_ms=$(awk -v d="$movement_s" -v s="$speed" 'BEGIN { printf "%d", d / s * 1000 + 0.5 }')

kib() { awk -v k="$2" '$1 == k":" { print $2 }' "/proc/$1/status"; }
ticks() { awk '{ print $14 + $15 }' "/proc/$1/stat"; }

# One host run: its commands come from a pipe that stays open until the end,
# its lines are read as they come. Prints "ms_host_up ms_to_lobby peak_kib
# cpu_percent ms_lobby_to_rooms" (the host is up once its Java VM, if any,
# runs).
measure() { # extra host arguments...
  local data="$work/data-$RANDOM"
  mkdir -p "$data"
  coproc HOST { exec "$host" --timestamps --assets "$work/assets" --writable "$data" "$@" \
    2>"$data/stderr"; }
  # Copies of the pipes: bash closes its own when it reaps the host, which
  # may come before its last lines are read.
  local pid=$HOST_PID out in line lobby="" up="" rooms=""
  exec {out}<&"${HOST[0]}" {in}>&"${HOST[1]}"
  pids+=("$pid")
  stamp() { local t=${1%%ms *}; echo "${t#+}"; }
  while read -r line <&"$out"; do
    case "$line" in
      *"host: started"*) up=$(stamp "$line") ;;
      *"screen: lobby"*) lobby=$(stamp "$line") ;;
      *"rooms: "*) rooms=$(stamp "$line"); break ;;  # the last answer of the start-up
    esac
  done
  sleep 2  # the lobby settles: the start-up answers are one a frame
  local before=$(ticks "$pid")
  sleep 5
  local after=$(ticks "$pid")
  local hwm=$(kib "$pid" VmHWM)
  echo quit >&"$in"
  wait "$pid" || true
  exec {out}<&- {in}>&-
  awk -v u="$up" -v l="$lobby" -v h="$hwm" -v t=$((after - before)) -v hz="$(getconf CLK_TCK)" \
    -v r="$rooms" 'BEGIN { printf "%s %s %s %.2f %d\n", u, l, h, 100.0 * t / hz / 5, r - l }'
}

idle_java_kib() {
  local fd pid line
  exec {fd}< <(exec "$host" --java-only 2>/dev/null)
  pid=$!
  pids+=("$pid")
  read -r line <&"$fd"
  local hwm=$(kib "$pid" VmHWM)
  kill "$pid"
  wait "$pid" 2>/dev/null || true
  echo "$hwm"
}

# A whole game: the second player of the server's players file plays from a
# script in the background; the first is read here. Prints "longest_ms
# peak_kib frames" of the first host.
measure_game() {
  local data="$work/game-$RANDOM" rival="$work/rival-$RANDOM"
  mkdir -p "$data" "$rival"
  printf 'userId=10002\nkey=host-login-key-2\nnickName=Rival\nchannel=desktop\nappVersion=1.0.0\ngameVersion=1\n' \
    >"$rival/host.conf"
  printf 'wait result: \nquit\n' >"$rival/script"
  coproc GAME { exec "$host" --assets "$work/assets" --writable "$data" --auto 1 --auto-pause 0 \
    2>"$data/stderr"; }
  local pid=$GAME_PID out in line hwm="" longest="" frames="" step=""
  exec {out}<&"${GAME[0]}" {in}>&"${GAME[1]}"
  pids+=("$pid")
  while read -r line <&"$out"; do
    case "$line" in
      "screen: game"*)
        "$host" --config "$rival/host.conf" --assets "$work/assets" --writable "$rival" \
          --auto 2 --auto-pause 0 --script "$rival/script" --wait-seconds 1800 >/dev/null 2>&1 &
        pids+=("$!") ;;
      "result: "*) hwm=$(kib "$pid" VmHWM); echo quit >&"$in" ;;
      "host: "*" frames, the longest "*)
        frames=$(sed -E 's/.*; ([0-9]+) on the game screen.*/\1/' <<<"$line")
        longest=$(sed -E 's/.*on the game screen, the longest ([0-9.]+) ms.*/\1/' <<<"$line")
        step=$(sed -E "s/.*the library's step ([0-9.]+) ms.*/\1/" <<<"$line") ;;
      "host: quit") break ;;
    esac
  done
  wait "$pid" || true
  exec {out}<&- {in}>&-
  echo "$longest $hwm $frames $step"
}

read -r java_up java_ms java_kib java_cpu java_rooms < <(measure)
idle_kib=$(idle_java_kib)
read -r inproc_up inproc_ms inproc_kib inproc_cpu inproc_rooms < <(measure --in-process)
read -r game_ms game_kib game_frames game_step < <(measure_game)

awk -v ju="$java_up" -v jm="$java_ms" -v jk="$java_kib" -v jc="$java_cpu" -v ik="$idle_kib" \
    -v pu="$inproc_up" -v pm="$inproc_ms" -v pk="$inproc_kib" -v pc="$inproc_cpu" \
    -v jr="$java_rooms" -v pr="$inproc_rooms" -v wait="$wait_ms" \
    -v gm="$game_ms" -v gk="$game_kib" -v gf="$game_frames" -v gs="$game_step" 'BEGIN {
  printf "start to lobby, Java host:       %5d ms = %d ms Java VM start + %d ms designed wait + %d ms beyond (goal < 300)\n", jm, ju, wait, jm - ju - wait
  printf "start to lobby, in-process host: %5d ms = %d ms host start + %d ms designed wait + %d ms beyond\n", pm, pu, wait, pm - pu - wait
  printf "lobby to its room list: Java host %d ms, in-process host %d ms\n", jr, pr
  printf "peak memory, Java host:          %6.1f MB; idle Java VM, same options: %.1f MB\n", jk / 1024, ik / 1024
  printf "library in the lobby (Java host less idle VM): %.1f MB (goal < 30)\n", (jk - ik) / 1024
  printf "whole in-process host in the lobby:            %.1f MB\n", pk / 1024
  printf "idle lobby CPU: Java host %.2f %%, in-process host %.2f %% of one core (goal < 2)\n", jc, pc
  if (gm == "" || gk == "") { print "whole game: no result reached"; exit 1 }
  printf "whole game: the longest main-thread frame on the game screen %.2f ms of the 16.7 ms frame budget (goal < 2), over %d frames; the library\047s step alone at most %.2f ms\n", gm, gf, gs
  printf "library in a game (Java host less idle VM): %.1f MB (goal < 30)\n", (gk - ik) / 1024
}'
