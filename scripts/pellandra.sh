#!/usr/bin/env bash
# One entry point for a fresh Debian machine (as root) and for developers:
#   scripts/pellandra.sh run     install what is missing, build, start the program
#   scripts/pellandra.sh test    install what is missing, build, run every test
#   scripts/pellandra.sh build   install what is missing and build only
#   scripts/pellandra.sh bench   build and run the benchmarks
#   scripts/pellandra.sh sanitize  build the tests with AddressSanitizer and
#                                UndefinedBehaviorSanitizer (build-asan/) and run every test
#   scripts/pellandra.sh fuzz    build the readers' fuzzer with clang-16 (build-fuzz/) and run
#                                each reader for FUZZ_SECONDS (20) from its seeds in fuzz/corpus/
#   scripts/pellandra.sh fuzz-build  build the readers' fuzzer only
#   scripts/pellandra.sh style   check that clang-format leaves every tracked .cpp and .h as it is
# PELLANDRA_WARNINGS_AS_ERRORS=ON makes any compiler warning of our own code fail the build.
# The build folders are reused between runs.
set -euo pipefail

here=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build="${PELLANDRA_BUILD_DIR:-$here/build}"
asan_build="${PELLANDRA_ASAN_BUILD_DIR:-$here/build-asan}"
fuzz_build="${PELLANDRA_FUZZ_BUILD_DIR:-$here/build-fuzz}"

packages=(
  cmake ninja-build g++ pkg-config
  qt6-base-dev qt6-base-dev-tools qt6-pdf-dev qt6-multimedia-dev qt6-svg-dev
  libfreeimage-dev libjpeg62-turbo-dev zlib1g-dev libzip-dev
  googletest libgtest-dev libgmock-dev libbenchmark-dev
  xvfb xauth openbox x11-utils x11-xserver-utils xdotool imagemagick poppler-utils
  weston xwayland qt6-wayland mutter dbus-daemon
  fonts-liberation fonts-liberation2 fonts-dejavu-core zbar-tools zip unzip espeak-ng
  fonts-roboto-slab fonts-league-spartan fonts-play fonts-bebas-neue fonts-arapey
  qt6-qpa-plugins libqt6svg6 qt6-translations-l10n
  clang-16 libclang-rt-16-dev gdb
)

# Installs those of the given packages (by default all the above) that are missing.
install_missing() {
  local missing=()
  for p in "${@:-${packages[@]}}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
  done
  if ((${#missing[@]})); then
    echo "Installing: ${missing[*]}"
    if [ "$(id -u)" -ne 0 ]; then
      echo "Missing packages need root: run as root or install them yourself." >&2
      exit 1
    fi
    export DEBIAN_FRONTEND=noninteractive
    apt-get update -q
    apt-get install -y -q --no-install-recommends "${missing[@]}"
  fi
}

configure() {
  cmake -S "$here" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE="${BUILD_TYPE:-RelWithDebInfo}" \
    -DPELLANDRA_WARNINGS_AS_ERRORS="${PELLANDRA_WARNINGS_AS_ERRORS:-OFF}" "$@" >/dev/null
}

configure_and_build() {
  configure "$@"
  cmake --build "$build" --parallel "$(nproc)"
}

# Runs a command and says how long it took, so that a slow step names itself.
timed() {
  local what=$1 started=$SECONDS
  shift
  "$@"
  echo "$what: $((SECONDS - started)) s"
}

# Runs every test program through CTest, side by side, each whole, shuffled and repeated as the
# build was configured (tests/RunProgram.sh), the longest first. The end-to-end and crash tests
# spend much of their time waiting on the processes they drive: two more run than there are cores.
run_tests() {
  (cd "$build" && ctest --output-on-failure --parallel "$(($(nproc) + 2))" --timeout 3600)
}

# Tests never touch a real user's data or settings.
isolated_env() {
  local tmp
  tmp=$(mktemp -d)
  export XDG_DATA_HOME="$tmp/data" XDG_CONFIG_HOME="$tmp/config" XDG_RUNTIME_DIR="$tmp/runtime"
  mkdir -p "$XDG_DATA_HOME" "$XDG_CONFIG_HOME" "$XDG_RUNTIME_DIR"
  chmod 700 "$XDG_RUNTIME_DIR"
  export QT_QPA_PLATFORM=offscreen
}

case "${1:-run}" in
  run)
    install_missing
    configure_and_build
    if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
      echo "No display: starting under Xvfb." >&2
      exec xvfb-run -a -s "-screen 0 1600x1000x24" "$build/pellandra"
    fi
    exec "$build/pellandra"
    ;;
  test)
    install_missing
    # Line tables only: a tenth less to compile and link, and a failing test's backtrace still
    # names the file and line.
    timed "Build" configure_and_build -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O2 -g1 -DNDEBUG"
    isolated_env
    timed "Tests" run_tests
    ;;
  build)
    install_missing
    configure_and_build
    ;;
  bench)
    install_missing
    configure_and_build
    isolated_env
    for b in "$build"/bench/bench_*; do
      if [ -f "$b" ] && [ -x "$b" ]; then "$b"; fi
    done
    ;;
  sanitize)
    install_missing
    build="$asan_build"
    # Unoptimised, with line tables only: on a small machine the build takes a third less time
    # than at -O1 and the tests a tenth more; the sanitizers check every access the code makes
    # and their reports still name the file and line. Each program runs once, shuffled.
    timed "Sanitizer build" configure_and_build -DPELLANDRA_BUILD_BENCH=OFF -DPELLANDRA_TEST_REPEAT=1 \
      -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O0 -g1 -DNDEBUG" \
      -DCMAKE_CXX_FLAGS="-fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined"
    isolated_env
    export ASAN_OPTIONS="detect_leaks=1:check_initialization_order=1:strict_init_order=1"
    export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
    export LSAN_OPTIONS="suppressions=$here/tests/lsan.supp:print_suppressions=0"
    timed "Sanitizer tests" run_tests
    echo "Every test passed under AddressSanitizer and UndefinedBehaviorSanitizer."
    ;;
  fuzz-build | fuzz)
    install_missing
    build="$fuzz_build"
    # Line tables are all a crash report needs.
    configure -DCMAKE_CXX_COMPILER=clang++-16 -DPELLANDRA_FUZZ=ON -DPELLANDRA_BUILD_TESTS=OFF \
      -DPELLANDRA_BUILD_BENCH=OFF -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O2 -g1 -DNDEBUG"
    timed "Fuzzer build" cmake --build "$build" --parallel "$(nproc)" --target pellandra_fuzz
    [ "$1" = fuzz ] || exit 0
    isolated_env
    export LSAN_OPTIONS="suppressions=$here/tests/lsan.supp:print_suppressions=0"
    export build here
    # Each reader for FUZZ_SECONDS on one core, as many readers at once as there are cores.
    timed "Fuzzing" xargs -P "$(nproc)" -n 1 bash "$here/scripts/fuzz-reader.sh" < <(printf '%s\n' "$here"/fuzz/corpus/*/)
    echo "Every reader held for ${FUZZ_SECONDS:-20} s of fuzzing."
    ;;
  style)
    # Debian 12's clang-format is version 14, the one .clang-format is written for.
    command -v clang-format >/dev/null || install_missing clang-format
    cd "$here"
    # clang-format names each file it would change on an "error:" line of its own.
    status=0
    report=$(git ls-files -z -- '*.cpp' '*.h' | xargs -0 -r clang-format --dry-run --Werror 2>&1) || status=$?
    unformatted=$(sed -n 's/^\(.*\):[0-9]*:[0-9]*: error: code should be clang-formatted.*/\1/p' <<<"$report" |
      sort -u)
    if [ -n "$unformatted" ]; then
      echo "clang-format would change these files (run clang-format -i on them):" >&2
      echo "$unformatted" >&2
      exit 1
    fi
    if [ "$status" -ne 0 ]; then
      echo "$report" >&2
      echo "clang-format failed." >&2
      exit 1
    fi
    echo "Every source file is as clang-format leaves it."
    ;;
  *)
    echo "usage: $0 run|test|build|bench|sanitize|fuzz|fuzz-build|style" >&2
    exit 2
    ;;
esac
