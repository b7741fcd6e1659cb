#!/usr/bin/env bash
# Set-up, build, start and test of Kavor on Debian 12.
#   ./kavor.sh run [project.txp]   installs what is missing, builds and starts Kavor
#   ./kavor.sh test                installs what is missing, builds and runs every test, a short
#                                  fuzzing of every file reader and the benchmark at 250 classes
#   ./kavor.sh fuzz [SECONDS]      builds the fuzz targets (clang) and runs each for SECONDS (60)
#   ./kavor.sh bench [N...]        builds and runs the benchmark (250 1000 4000 16000 classes)
set -euo pipefail
cd "$(dirname "$0")"

PACKAGES=(build-essential cmake ninja-build qt6-base-dev qt6-translations-l10n libgl-dev
          libgtest-dev googletest fonts-liberation2 shared-mime-info desktop-file-utils
          openjdk-17-jdk-headless openjdk-17-jre poppler-utils xvfb xauth clang libclang-rt-14-dev linux-perf)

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

# The fuzz targets and the corpus folder each starts from.
FUZZ_TARGETS=(project:project partmodel:partmodel typelist:typelist paint:project)

build_fuzz() {
  CC=clang CXX=clang++ build build-fuzz -DKAVOR_FUZZ=ON -DKAVOR_TESTS=OFF -DCMAKE_BUILD_TYPE=RelWithDebInfo
}

# Runs every fuzz target for $1 seconds, all at once.  Inputs that add
# coverage collect in build-fuzz/fuzz-work/<target>; an input that crashes,
# leaks or hangs lands in build-fuzz/fuzz-found/<target> and fails the run.
run_fuzz() {
  local seconds=$1 work=build-fuzz/fuzz-work found=build-fuzz/fuzz-found failed=0
  local pids=() names=() scratch=${TMPDIR:-/tmp}
  # The targets write each input to a file: in memory when the machine allows.
  [ -d /dev/shm ] && [ -w /dev/shm ] && scratch=/dev/shm
  for entry in "${FUZZ_TARGETS[@]}"; do
    local target=${entry%%:*} corpus=${entry#*:}
    mkdir -p "$work/$target" "$found/$target"
    TMPDIR=$scratch QT_QPA_PLATFORM=offscreen ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 \
      LSAN_OPTIONS=suppressions=$PWD/fuzz/lsan.supp \
      "build-fuzz/fuzz/fuzz_$target" "$work/$target" "fuzz/corpus/$corpus" \
        -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -max_len=65536 \
        -print_final_stats=1 -artifact_prefix="$found/$target/" >"$found/$target.log" 2>&1 &
    pids+=($!)
    names+=("$target")
  done
  for i in "${!pids[@]}"; do
    local target=${names[$i]}
    if wait "${pids[$i]}"; then
      echo "fuzz $target: $(grep -m1 -o 'stat::number_of_executed_units: *[0-9]*' "$found/$target.log" | grep -o '[0-9]*$') inputs, no fault"
    else
      failed=1
      echo "fuzz $target: FAULT (log: $found/$target.log)" >&2
      grep -E -A25 '^==[0-9]+==ERROR|runtime error|^fault in target|ALARM|out-of-memory' "$found/$target.log" | head -60 >&2 || true
      ls "$found/$target" >&2
      echo "Keep the input as a regression file: cp $found/$target/<file> fuzz/regressions/$target/" >&2
    fi
  done
  return $failed
}

run_bench() {  # arguments for the benchmark
  build build-bench -DKAVOR_TESTS=OFF
  QT_QPA_PLATFORM=offscreen ./build-bench/bench/kavor_bench "$@"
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
    # Tests on, whatever an earlier "run" left in the build's cache.
    build build -DKAVOR_TESTS=ON
    (cd build && ctest -j "$jobs" --output-on-failure --timeout 300)
    # The same tests once more under the address and undefined-behaviour sanitizers.
    build build-asan -DKAVOR_TESTS=ON -DKAVOR_SANITIZE=ON -DCMAKE_BUILD_TYPE=RelWithDebInfo
    (cd build-asan && ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 \
       ctest -j "$jobs" --output-on-failure --timeout 600)
    # Every file reader under the fuzzer for a short time; a crash, a leak or
    # a hang fails the run.
    build_fuzz
    run_fuzz 30
    # The benchmark once, to show that it works; no time is judged here.
    QT_QPA_PLATFORM=offscreen ./build/bench/kavor_bench --runs 1 250
    ;;
  fuzz)
    install_missing
    build_fuzz
    run_fuzz "${2:-60}"
    ;;
  bench)
    shift
    install_missing
    run_bench "$@"
    ;;
  *)
    echo "usage: $0 run [project.txp] | test | fuzz [SECONDS] | bench [N...]" >&2
    exit 2
    ;;
esac
