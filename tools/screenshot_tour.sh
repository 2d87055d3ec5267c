#!/usr/bin/env bash
# A tour of every area with every hero, in both control layouts and both hands, as PNG files to
# look at after a change to the art, the levels or the HUD. Builds nothing: it runs the headless
# game that `cmake --build build/default` made.
#
#   tools/screenshot_tour.sh [OUT_DIR]     (default /tmp/kelvane_tour)
#
# Each run starts an area, lets the fade-in finish, then runs right with two jumps and back left
# with one more, and writes a few frames of it. Shots are named AREA_HERO_LAYOUT_HAND_fFRAME.png;
# the sizes pass adds AREA_elita_buttons_right_WxH_fFRAME.png.
set -euo pipefail

root="$(cd "$(dirname "$0")/.." && pwd)"
game="$root/build/default/kelvane"
out="${1:-/tmp/kelvane_tour}"

areas=(Elita_screen00 Elita_screen01 Elita_screen02 Elita_screen03 Elita_screen05)
heroes=(elita zeta neva oni nick)
shots=(70 84 100 130)  # after the fade-in: running, in the air, landed, running back
frames=140
seed=7
device_w=1152 device_h=640  # the touch points below are in this size's device pixels

if [[ ! -x "$game" ]]; then
  echo "screenshot_tour: $game not found; build it first (cmake --preset default && cmake --build build/default)" >&2
  exit 1
fi
mkdir -p "$out"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

# A save folder as a player's first launch leaves it, with the layout and the hand set as the
# options screen would: joy1 1 buttons / 0 joystick, joy2 1 movement on the left / 0 mirrored.
save_dir() {
  local joy1="$1" joy2="$2" dir="$work/save_${1}_${2}"
  if [[ ! -d "$dir" ]]; then
    mkdir -p "$dir"
    "$game" --headless --frames 1 --save-dir "$dir" >/dev/null
    sed -i "s/^joy1=.*/joy1=$joy1/; s/^joy2=.*/joy2=$joy2/" "$dir/kelvanecw.ini"
  fi
  echo "$dir"
}

# Run right, jump twice, run back left and jump. The buttons layout takes the arrow keys; the
# joystick layout ignores them, so a touch in the movement half is dragged instead (the knob
# shows in the shots). X jumps in both.
input_script() {
  local layout="$1" hand="$2" file="$work/input_${1}_${2}.txt"
  {
    echo "75 key x down"; echo "76 key x up"
    echo "95 key x down"; echo "97 key x up"
    echo "118 key x down"; echo "119 key x up"
    if [[ "$layout" == buttons ]]; then
      echo "60 key right down"; echo "105 key right up"
      echo "108 key left down"; echo "139 key left up"
    else
      # The stick appears where the touch begins; 50 design pixels (100 device pixels) past it
      # is well beyond its dead zone.
      local cx=200 cy=400
      [[ "$hand" == left ]] && cx=900
      echo "60 touch 0 down $cx $cy"
      echo "62 touch 0 move $((cx + 100)) $cy"
      echo "106 touch 0 move $((cx - 100)) $cy"
      echo "139 touch 0 up $((cx - 100)) $cy"
    fi
  } > "$file"
  echo "$file"
}

count=0
failed=0
# One run: area, hero, layout (buttons|joystick), hand (right|left), optional WxH.
tour_run() {
  local area="$1" hero="$2" layout="$3" hand="$4" size="${5:-${device_w}x${device_h}}"
  local joy1=1 joy2=1 tag="${area}_${hero}_${layout}_${hand}"
  [[ "$layout" == joystick ]] && joy1=0
  [[ "$hand" == left ]] && joy2=0
  [[ -n "${5:-}" ]] && tag="${tag}_${size}"
  local args=(--headless --frames "$frames" --seed "$seed" --size "$size" --start "$area" --hero "$hero"
              --save-dir "$(save_dir "$joy1" "$joy2")" --input "$(input_script "$layout" "$hand")"
              --trace "$out/${tag}.csv")
  for f in "${shots[@]}"; do args+=(--screenshot "$f:$out/${tag}_f${f}.png"); done
  if "$game" "${args[@]}" 2> "$work/err.txt"; then
    count=$((count + 1))
  else
    failed=$((failed + 1))
    echo "screenshot_tour: $tag failed: $(head -1 "$work/err.txt")" >&2
  fi
}

for area in "${areas[@]}"; do
  for hero in "${heroes[@]}"; do
    tour_run "$area" "$hero" buttons right
    tour_run "$area" "$hero" joystick right
  done
  # The mirrored hand, in both layouts.
  tour_run "$area" elita buttons left
  tour_run "$area" elita joystick left
done
# Other device shapes: letterboxed (800x480), the narrow area design (480x320), tall margins.
for size in 800x480 480x320 1024x768; do
  tour_run Elita_screen00 elita buttons right "$size"
done

echo "screenshot_tour: $count runs written to $out ($failed failed)"
[[ "$failed" -eq 0 ]]
