#!/usr/bin/env bash
# One entry point for a fresh Debian machine (as root) and for developers:
#   scripts/pellandra.sh run     install what is missing, build the program (not the tests), put it
#                                in the desktop's menu (unless an installed copy is there) and start it
#   scripts/pellandra.sh test    install what is missing, build (which checks the text tables), check
#                                docs/FLOWS.md and docs/GLOSSARY.md against the code, run every test
#   scripts/pellandra.sh build   install what is missing and build only
#     run, test and build pass what follows them to CMake (-DPELLANDRA_LANGUAGE=Frc); the build
#     folder keeps it for the next commands.
#   scripts/pellandra.sh uninstall <prefix>  remove what `cmake --install build --prefix <prefix>`
#                                put there (its list: <prefix>/share/pellandra/installed-files)
#   scripts/pellandra.sh bench   build and run the benchmarks
#   scripts/pellandra.sh sanitize  build the tests with AddressSanitizer and
#                                UndefinedBehaviorSanitizer (build-asan/), each target as one
#                                batch, and run every test
#   scripts/pellandra.sh sanitize-build  build them only
#   scripts/pellandra.sh fuzz    build the readers' fuzzer with clang-16 (build-fuzz/) and run
#                                each reader for FUZZ_SECONDS (20) from its seeds in fuzz/corpus/
#   scripts/pellandra.sh fuzz-build  build the readers' fuzzer only
#   scripts/pellandra.sh style   check that clang-format leaves every tracked .cpp and .h as it is
#   scripts/pellandra.sh check   before a push, in seconds and without a build: no name defined in
#                                two files of a target (scripts/unity-clashes.py), and style
# PELLANDRA_WARNINGS_AS_ERRORS=ON makes any compiler warning of our own code fail the build.
# The build folders are reused between runs. Under sudo only the installing is root's: the
# build, the program and the tests run as the person who typed sudo.
set -euo pipefail

here=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build="${PELLANDRA_BUILD_DIR:-$here/build}"
asan_build="${PELLANDRA_ASAN_BUILD_DIR:-$here/build-asan}"
fuzz_build="${PELLANDRA_FUZZ_BUILD_DIR:-$here/build-fuzz}"

packages=(
  cmake ninja-build g++ pkg-config python3
  qt6-base-dev qt6-base-dev-tools qt6-pdf-dev qt6-multimedia-dev qt6-svg-dev
  libfreeimage-dev libjpeg62-turbo-dev zlib1g-dev libzip-dev
  googletest libgtest-dev libgmock-dev libbenchmark-dev
  xvfb xauth openbox libxcb1-dev libxcb-randr0-dev libxcb-xtest0-dev x11-utils x11-xserver-utils x11-xkb-utils xdotool poppler-utils
  weston xwayland qt6-wayland libwayland-dev desktop-file-utils mutter dbus-daemon libglib2.0-bin
  fonts-liberation fonts-liberation2 fonts-dejavu-core zbar-tools zip unzip espeak-ng
  libcups2-dev cups-daemon cups-filters cups-client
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
    if [ "$(id -u)" -ne 0 ]; then
      echo "Missing packages need root: run as root or install them yourself: ${missing[*]}" >&2
      exit 1
    fi
    # Two of these commands started together (CI builds for the sanitizers beside the tests)
    # install one after the other: the second finds what the first installed and asks for the
    # rest, rather than failing on apt's lock. The lock is taken on dpkg's own folder, which
    # only root can replace.
    local lock
    exec {lock}</var/lib/dpkg
    flock "$lock"
    missing=()
    for p in "${@:-${packages[@]}}"; do
      dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
    done
    if ((${#missing[@]})); then
      echo "Installing: ${missing[*]}"
      export DEBIAN_FRONTEND=noninteractive
      apt-get update -q
      apt-get install -y -q --no-install-recommends "${missing[@]}"
    fi
    exec {lock}>&-
  fi
}

# The person who typed sudo, when this runs as root through sudo; nothing otherwise.
sudo_user() {
  if [ "$(id -u)" -eq 0 ] && [ -n "${SUDO_USER:-}" ] && [ "$SUDO_USER" != root ]; then echo "$SUDO_USER"; fi
}

# Under sudo, once what is missing is installed: the build folders root made in this checkout
# are given back, and the command goes on as the person who typed sudo, with their home,
# display and session, so that the checkout and the data folder stay theirs.
continue_as_sudo_user() {
  local user uid runtime home
  user=$(sudo_user)
  [ -n "$user" ] || return 0
  uid=$(id -u "$user")
  home=$(getent passwd "$user" | cut -d: -f6)
  for folder in "$build" "$asan_build" "$fuzz_build"; do
    if [ -e "$folder" ]; then chown -R "$user:" "$folder"; fi
  done
  # The user's session folder, unless sudo kept one of theirs; none when they have no session.
  runtime=${XDG_RUNTIME_DIR:-}
  if [ -z "$runtime" ] || [ "$(stat -c %u "$runtime" 2>/dev/null)" != "$uid" ]; then runtime=/run/user/$uid; fi
  local session=(XDG_RUNTIME_DIR="$runtime")
  if [ ! -d "$runtime" ]; then session=(-u XDG_RUNTIME_DIR); fi
  # The display variables the organiser's session set, and only those: an empty one would send
  # the program to a display that is not there. sudo keeps DISPLAY and XAUTHORITY but not the
  # Wayland socket's name, found again in their session folder when no X display is named.
  local wayland=${WAYLAND_DISPLAY:-}
  if [ -z "$wayland" ] && [ -z "${DISPLAY:-}" ] && [ -S "$runtime/wayland-0" ]; then wayland=wayland-0; fi
  local variable unset=() display=()
  for variable in DISPLAY XAUTHORITY; do
    if [ -n "${!variable:-}" ]; then display+=("$variable=${!variable}"); else unset+=(-u "$variable"); fi
  done
  if [ -n "$wayland" ]; then display+=(WAYLAND_DISPLAY="$wayland"); else unset+=(-u WAYLAND_DISPLAY); fi
  echo "Going on as $user." >&2
  exec runuser -u "$user" -- env -u SUDO_USER -u SUDO_UID -u SUDO_GID -u SUDO_COMMAND \
    -u XDG_DATA_HOME -u XDG_CONFIG_HOME -u XDG_CACHE_HOME -u XDG_STATE_HOME "${unset[@]}" "${session[@]}" \
    HOME="$home" USER="$user" LOGNAME="$user" "${display[@]}" \
    bash "${BASH_SOURCE[0]}" "$@"
}

# A build folder that holds files of another user cannot be built in. The list of what an install
# run as root wrote (`sudo cmake --install build`) is the one such file an organiser makes as a
# rule: it is only a record, which the next install writes again, so it is taken back here by
# removing it (the folder is ours). Anything else of another user's is named with its owner and the
# one command that gives it back.
check_build_owner() {
  [ "$(id -u)" -ne 0 ] && [ -e "$build" ] || return 0
  local manifest=$build/install_manifest.txt foreign owner
  if [ -f "$manifest" ] && [ ! -O "$manifest" ]; then rm -f "$manifest" 2>/dev/null || true; fi
  foreign=$(find "$build" ! -user "$(id -u)" -print -quit)
  [ -n "$foreign" ] || return 0
  owner=$(stat -c %U "$foreign")
  echo "$build cannot be built in: $foreign belongs to $owner (a command run as $owner wrote it)." >&2
  echo "To take the folder back:" >&2
  echo "  sudo chown -R $(id -un): $build" >&2
  exit 1
}

configure() {
  check_build_owner
  cmake -S "$here" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE="${BUILD_TYPE:-RelWithDebInfo}" \
    -DPELLANDRA_WARNINGS_AS_ERRORS="${PELLANDRA_WARNINGS_AS_ERRORS:-OFF}" "$@" >/dev/null
}

configure_and_build() {
  configure "$@"
  cmake --build "$build" --parallel "$(nproc)" ${build_target:+--target "$build_target"}
}

# The line that marks the menu entry the run command wrote, starting a checkout's build.
checkout_mark="X-Pellandra-Checkout=true"

# Puts the desktop entry and icon in this user's data folder, the entry starting the built
# program, so that the program is in the desktop's menu. An installed copy's entry wins: one
# that `cmake --install` wrote here stays, and where another install's entry exists (under
# /usr/local), the run command's own entry goes, as it would hide that one.
install_desktop_entry() {
  local data=${XDG_DATA_HOME:-$HOME/.local/share} entry program=$build/pellandra
  entry=$(echo "$here"/resources/desktop/*.desktop)
  local installed
  installed="$data/applications/$(basename "$entry")"
  if [ -f "$installed" ] && ! grep -qx "$checkout_mark" "$installed"; then return 0; fi
  local folder folders
  IFS=: read -r -a folders <<<"${XDG_DATA_DIRS:-/usr/local/share:/usr/share}"
  for folder in "${folders[@]}"; do
    if [ -n "$folder" ] && [ -f "$folder/applications/$(basename "$entry")" ]; then
      rm -f "$installed"
      return 0
    fi
  done
  mkdir -p "$data/applications" "$data/icons/hicolor/scalable/apps"
  cp "$here"/resources/desktop/*.svg "$data/icons/hicolor/scalable/apps/"
  # The path as one quoted argument of Exec: \ " ` $ escaped, % doubled, then \ doubled again
  # as in any value of the entry.
  program=${program//\\/\\\\}
  program=${program//\"/\\\"}
  program=${program//\`/\\\`}
  program=${program//\$/\\\$}
  program=${program//%/%%}
  program=${program//\\/\\\\}
  PROGRAM=$program MARK=$checkout_mark awk '/^Exec=/ { print "Exec=\"" ENVIRON["PROGRAM"] "\""; next }
    { print } /^\[Desktop Entry\]$/ { print ENVIRON["MARK"] }' "$entry" >"$installed.new"
  mv "$installed.new" "$installed"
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

# What docs/FLOWS.md and docs/GLOSSARY.md say of the code, checked before the test programs' long
# run: a stale stop or row fails in seconds, naming itself.
check_documents() {
  "$build/tests/shell/shell_tests" --gtest_filter='FlowsDocTest.*' --gtest_brief=1 &&
    "$build/tests/app/app_tests" --gtest_filter='GlossaryDocTest.*' --gtest_brief=1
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
    continue_as_sudo_user "$@"
    # The program and what it reads at run time, not the tests.
    build_target=pellandra configure_and_build "${@:2}"
    install_desktop_entry
    if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
      echo "No display: starting under Xvfb." >&2
      exec xvfb-run -a -s "-screen 0 1600x1000x24" "$build/pellandra"
    fi
    exec "$build/pellandra"
    ;;
  test)
    install_missing
    continue_as_sudo_user "$@"
    # Line tables only: a tenth less to compile and link, and a failing test's backtrace still
    # names the file and line.
    timed "Build" configure_and_build -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O2 -g1 -DNDEBUG" "${@:2}"
    isolated_env
    timed "Documents" check_documents
    timed "Tests" run_tests
    ;;
  build)
    install_missing
    continue_as_sudo_user "$@"
    configure_and_build "${@:2}"
    ;;
  uninstall)
    # What the install wrote below the prefix, as its list names it; the folders of the
    # program's own that are left empty go too.
    prefix=${2:?usage: $0 uninstall <prefix>}
    prefix=$(cd "$prefix" && pwd)
    list="$prefix/share/pellandra/installed-files"
    if [ ! -f "$list" ]; then
      echo "No Pellandra is installed in $prefix ($list is missing)." >&2
      exit 1
    fi
    while IFS= read -r file; do
      case "$file" in "$prefix"/*) ;; *) continue ;; esac
      if [ -f "$file" ] || [ -L "$file" ]; then rm -f -- "$file"; fi
      folder=$(dirname -- "$file")
      while [[ "$folder" == "$prefix"/*/pellandra || "$folder" == "$prefix"/*/pellandra/* ]] && rmdir -- "$folder" 2>/dev/null; do
        folder=$(dirname -- "$folder")
      done
    done <"$list"
    echo "Pellandra is no longer installed in $prefix."
    ;;
  bench)
    install_missing
    continue_as_sudo_user "$@"
    configure_and_build
    isolated_env
    for b in "$build"/bench/bench_*; do
      if [ -f "$b" ] && [ -x "$b" ]; then "$b"; fi
    done
    ;;
  sanitize-build | sanitize)
    install_missing
    continue_as_sudo_user "$@"
    build="$asan_build"
    # Unoptimised, with line tables only: on a small machine the build takes a third less time
    # than at -O1 and the tests a tenth more; the sanitizers check every access the code makes
    # and their reports still name the file and line. Each program runs once, shuffled.
    # Each target compiles as one batch, whatever the batches of the ordinary build: a file-local
    # name that two files of a target define fails here, the compiler naming both files; and the
    # Qt headers are parsed once a target, which halves this build on two cores.
    timed "Sanitizer build" configure_and_build -DPELLANDRA_BUILD_BENCH=OFF -DPELLANDRA_TEST_REPEAT=1 \
      -DPELLANDRA_UNITY_BATCH_SIZE=0 \
      -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O0 -g1 -DNDEBUG" \
      -DCMAKE_CXX_FLAGS="-fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined"
    [ "$1" = sanitize ] || exit 0
    isolated_env
    export ASAN_OPTIONS="detect_leaks=1:check_initialization_order=1:strict_init_order=1"
    export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
    # The sanitizers look at each writing operation's code, which a few kills reach as well as
    # the test step's many, at a third of their time.
    export KILLTEST_KILLS=8
    export LSAN_OPTIONS="suppressions=$here/tests/lsan.supp:print_suppressions=0"
    timed "Sanitizer tests" run_tests
    echo "Every test passed under AddressSanitizer and UndefinedBehaviorSanitizer."
    ;;
  fuzz-build | fuzz)
    install_missing
    continue_as_sudo_user "$@"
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
  check)
    # A name two files of a target define fails a unity batch that holds both, whichever the
    # batches are: found here in a second, where a build finds it only when they meet.
    command -v python3 >/dev/null || install_missing python3
    python3 "$here/scripts/unity-clashes.py" "$here"
    bash "$here/scripts/pellandra.sh" style
    ;;
  *)
    echo "usage: $0 run|test|build [cmake options]|uninstall <prefix>|bench|sanitize|sanitize-build|fuzz|fuzz-build|style|check" >&2
    exit 2
    ;;
esac
