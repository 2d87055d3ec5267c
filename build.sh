#!/usr/bin/env bash
# ./build.sh play [game options]   install what is missing, build, start the game
# ./build.sh test                  install what is missing, build (warnings are errors), run the tests
set -euo pipefail
cd "$(dirname "$0")"

mode="${1:-play}"
shift || true

packages=(cmake g++ pkg-config libsdl2-dev libsdl2-mixer-dev libsdl2-image-dev libcli11-dev nlohmann-json3-dev
          libgtest-dev libbenchmark-dev)
missing=()
for p in "${packages[@]}"; do
  dpkg -s "$p" >/dev/null 2>&1 || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  echo "build: installing ${missing[*]}"
  sudo_cmd=()
  [ "$(id -u)" -ne 0 ] && sudo_cmd=(sudo)
  "${sudo_cmd[@]}" apt-get update
  DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y --no-install-recommends "${missing[@]}"
fi

jobs="$(nproc)"
case "$mode" in
  play)
    cmake --preset default
    cmake --build --preset default -j"$jobs" --target kelvane
    exec ./build/default/kelvane "$@"
    ;;
  test)
    cmake --preset ci
    cmake --build --preset ci -j"$jobs"
    ctest --preset ci -j"$jobs"
    ;;
  *)
    echo "usage: ./build.sh play [game options] | ./build.sh test" >&2
    exit 2
    ;;
esac
