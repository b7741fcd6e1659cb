#!/usr/bin/env bash
# Set-up, build, start and test of Kavor on Debian 12.
#   ./kavor.sh run [project.txp]   installs what is missing, builds and starts Kavor
#   ./kavor.sh test                installs what is missing, builds and runs every test
set -euo pipefail
cd "$(dirname "$0")"

PACKAGES=(build-essential cmake ninja-build qt6-base-dev qt6-translations-l10n libgl-dev
          libgtest-dev googletest fonts-liberation2 shared-mime-info desktop-file-utils
          openjdk-17-jdk-headless openjdk-17-jre poppler-utils xvfb xauth)

install_missing() {
  local missing=()
  for p in "${PACKAGES[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  local sudo=""
  [ "$(id -u)" -ne 0 ] && sudo="sudo"
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq "${missing[@]}"
}

build() {  # build dir, extra cmake args...
  local dir=$1
  shift
  cmake -S . -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=Release "$@" >/dev/null
  cmake --build "$dir" -j "$(nproc)"
}

jobs=$(nproc)
case "${1:-}" in
  run)
    shift
    install_missing
    build build -DKAVOR_TESTS=OFF
    exec ./build/app/kavor "$@"
    ;;
  test)
    install_missing
    export QT_QPA_PLATFORM=offscreen
    build build
    (cd build && ctest -j "$jobs" --output-on-failure --timeout 300)
    # The same tests once more under the address and undefined-behaviour sanitizers.
    build build-asan -DKAVOR_SANITIZE=ON -DCMAKE_BUILD_TYPE=RelWithDebInfo
    (cd build-asan && ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 \
       ctest -j "$jobs" --output-on-failure --timeout 600)
    ;;
  *)
    echo "usage: $0 run [project.txp] | test" >&2
    exit 2
    ;;
esac
