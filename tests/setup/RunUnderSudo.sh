#!/usr/bin/env bash
# The run command under sudo, as root with SUDO_USER naming a user of its own: the build and the
# program are that user's, the program sees their data folder and display, and the desktop entry
# goes to their menu. Then the same user runs it alone. The checkout is a copy of the script
# beside a stand-in for the program, which says whose it is and which data folder it would open
# (the same call the program makes), so that no whole build is needed.
#   RunUnderSudo.sh <source folder>
set -euo pipefail
source_dir=$1
if [ "$(id -u)" -ne 0 ]; then
  echo "Needs root to add a user: skipped."
  exit 77
fi
user=pltest$$
tmp=$(mktemp -d)
trap 'userdel -r "$user" >/dev/null 2>&1 || true; rm -rf "$tmp"' EXIT
useradd -m -s /bin/bash "$user"
home=$(getent passwd "$user" | cut -d: -f6)
chmod 755 "$tmp"
checkout=$tmp/checkout
mkdir -p "$checkout/scripts" "$checkout/resources"
cp "$source_dir/scripts/pellandra.sh" "$checkout/scripts/"
cp -r "$source_dir/resources/desktop" "$checkout/resources/"
cp -r "$source_dir/cmake" "$checkout/"
# The program's own install rules, over a stand-in and one file of each kind it reads at run time.
cat >"$checkout/CMakeLists.txt" <<'CMAKE'
cmake_minimum_required(VERSION 3.25)
project(StandIn LANGUAGES CXX)
find_package(Qt6 REQUIRED COMPONENTS Core)
set(PELLANDRA_APP_ID org.pellandra.Pellandra)
set(STAND_IN_WORD "" CACHE STRING "A word the stand-in says, given on the command line")
add_executable(pellandra StandIn.cpp)
target_link_libraries(pellandra PRIVATE Qt6::Core)
target_compile_definitions(pellandra PRIVATE STAND_IN_WORD="${STAND_IN_WORD}")
file(WRITE ${PROJECT_BINARY_DIR}/helper "#!/bin/sh\n")
file(WRITE ${PROJECT_BINARY_DIR}/read.txt "read at run time\n")
file(WRITE ${PROJECT_BINARY_DIR}/Lang/Eng.lng "words\n")
add_custom_target(runtime_files)
set_property(GLOBAL PROPERTY PELLANDRA_RUNTIME_TARGETS runtime_files)
set_property(GLOBAL PROPERTY PELLANDRA_RUNTIME_PROGRAMS ${PROJECT_BINARY_DIR}/helper)
set_property(GLOBAL PROPERTY PELLANDRA_RUNTIME_FILES ${PROJECT_BINARY_DIR}/read.txt)
set_property(GLOBAL PROPERTY PELLANDRA_RUNTIME_FOLDERS ${PROJECT_BINARY_DIR}/Lang)
include(cmake/Install.cmake)
CMAKE
cat >"$checkout/StandIn.cpp" <<'CPP'
#include <QCoreApplication>
#include <QStandardPaths>
#include <cstdio>
#include <cstdlib>
#include <pwd.h>
#include <unistd.h>
int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  const QString data = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
  const char* wayland = std::getenv("WAYLAND_DISPLAY");
  std::printf("user=%s\ndata=%s\ndisplay=%s\nwayland=%s\nword=%s\n", getpwuid(getuid())->pw_name,
              qPrintable(data), std::getenv("DISPLAY") ? std::getenv("DISPLAY") : "", wayland ? wayland : "(none)",
              STAND_IN_WORD);
}
CPP
chown -R "$user:" "$checkout"
# What an earlier run as root left: a build folder of root's.
mkdir -p "$checkout/build"
touch "$checkout/build/left-by-root"

fail() {
  echo "FAILED: $*" >&2
  exit 1
}
expect_line() { grep -qxF "$2" <<<"$1" || fail "expected \"$2\" in: $1"; }
checkout_mark="X-Pellandra-Checkout=true"

# sudo keeps DISPLAY and drops the caller's XDG folders and Wayland socket: the program gets no
# Wayland variable, not an empty one.
report=$(env -u XDG_DATA_HOME -u XDG_CONFIG_HOME -u XDG_CACHE_HOME -u WAYLAND_DISPLAY SUDO_USER="$user" \
  DISPLAY=:71 bash "$checkout/scripts/pellandra.sh" run 2>"$tmp/stderr") || fail "run under sudo: $(cat "$tmp/stderr")"
expect_line "$report" "user=$user"
expect_line "$report" "data=$home/.local/share"
expect_line "$report" "display=:71"
expect_line "$report" "wayland=(none)"
# A Wayland session whose name sudo was told to keep: the program gets it as it is.
report=$(env -u XDG_DATA_HOME -u XDG_CONFIG_HOME -u XDG_CACHE_HOME -u DISPLAY SUDO_USER="$user" \
  WAYLAND_DISPLAY=wayland-7 bash "$checkout/scripts/pellandra.sh" run 2>/dev/null) || fail "run under sudo on Wayland"
expect_line "$report" "display="
expect_line "$report" "wayland=wayland-7"
root_owned=$(find "$checkout" ! -user "$user")
[ -z "$root_owned" ] || fail "files of another user in the checkout: $root_owned"
entry=$home/.local/share/applications/org.pellandra.Pellandra.desktop
[ "$(stat -c %U "$entry")" = "$user" ] || fail "no desktop entry of $user's"
grep -qxF "Exec=\"$checkout/build/pellandra\"" "$entry" || fail "the entry starts another program: $(grep Exec "$entry")"
desktop-file-validate "$entry" || fail "the installed entry is not valid"
[ "$(stat -c %U "$home/.local/share/icons/hicolor/scalable/apps/org.pellandra.Pellandra.svg")" = "$user" ] ||
  fail "no icon of $user's"

# The next evening, as the same user alone: the same build and the same data folder.
report=$(runuser -u "$user" -- env -u XDG_DATA_HOME -u XDG_CONFIG_HOME -u XDG_CACHE_HOME HOME="$home" \
  DISPLAY=:71 bash "$checkout/scripts/pellandra.sh" run 2>"$tmp/stderr") || fail "run as $user: $(cat "$tmp/stderr")"
expect_line "$report" "data=$home/.local/share"

# Build options after the command reach CMake, and the build folder keeps them.
as_user() {
  runuser -u "$user" -- env -u XDG_DATA_HOME -u XDG_CONFIG_HOME -u XDG_CACHE_HOME HOME="$home" DISPLAY=:71 "$@"
}
report=$(as_user bash "$checkout/scripts/pellandra.sh" run -DSTAND_IN_WORD=given 2>"$tmp/stderr") ||
  fail "run with an option: $(cat "$tmp/stderr")"
expect_line "$report" "word=given"

# An install with sudo for everyone, then one for the user alone, as the README gives them: the
# first leaves nothing of root's in the checkout, so the second is not refused.
cmake --install "$checkout/build" --prefix "$tmp/prefix" >/dev/null || fail "the install with sudo"
[ -x "$tmp/prefix/bin/pellandra" ] || fail "nothing installed"
root_owned=$(find "$checkout" ! -user "$user")
[ -z "$root_owned" ] || fail "files of another user in the checkout after the install: $root_owned"
as_user cmake --install "$checkout/build" --prefix "$home/.local" >/dev/null 2>"$tmp/stderr" ||
  fail "the install for $user after the one with sudo: $(cat "$tmp/stderr")"
grep -qxF "$tmp/prefix/bin/pellandra" "$tmp/prefix/share/pellandra/installed-files" ||
  fail "the command is not in the install's list"

# The installed entry wins over the run command's: in the user's folder it stays; an entry of an
# install elsewhere makes the run command take its own away.
report=$(as_user bash "$checkout/scripts/pellandra.sh" run 2>"$tmp/stderr") ||
  fail "run as $user after the installs: $(cat "$tmp/stderr")"
expect_line "$report" "word=given"
grep -qxF "Exec=\"$home/.local/bin/pellandra\"" "$entry" || fail "the run took the installed entry: $(grep Exec "$entry")"
as_user bash "$checkout/scripts/pellandra.sh" uninstall "$home/.local" >/dev/null || fail "the uninstall for $user"
for gone in "$home/.local/bin/pellandra" "$home/.local/lib/pellandra" "$home/.local/share/pellandra" "$entry"; do
  [ ! -e "$gone" ] && [ ! -L "$gone" ] || fail "left by the uninstall: $gone"
done
as_user bash "$checkout/scripts/pellandra.sh" run >/dev/null 2>&1 || fail "run after the uninstall"
grep -qxF "$checkout_mark" "$entry" || fail "no entry of the run's after the uninstall"
as_user env XDG_DATA_DIRS="$tmp/prefix/share" bash "$checkout/scripts/pellandra.sh" run >/dev/null 2>&1 ||
  fail "run beside the install for everyone"
[ ! -e "$entry" ] || fail "the run's entry hides the one installed for everyone"
bash "$checkout/scripts/pellandra.sh" uninstall "$tmp/prefix" >/dev/null || fail "the uninstall with sudo"
leftover=$(find "$tmp/prefix" -type f -o -type l)
[ -z "$leftover" ] || fail "left by the uninstall with sudo: $leftover"
as_user bash "$checkout/scripts/pellandra.sh" run >/dev/null 2>&1 || fail "run once nothing is installed"
grep -qxF "Exec=\"$checkout/build/pellandra\"" "$entry" || fail "the run's entry did not come back"
root_owned=$(find "$checkout" ! -user "$user")
[ -z "$root_owned" ] || fail "files of another user in the checkout: $root_owned"

# A build folder holding another file of root's is not built in; the file, its owner and the
# way to take it back are said.
touch "$checkout/build/left-by-root-again"
if runuser -u "$user" -- env HOME="$home" bash "$checkout/scripts/pellandra.sh" run >/dev/null 2>"$tmp/stderr"; then
  fail "built in a folder holding root's files"
fi
grep -qF "$checkout/build/left-by-root-again belongs to root" "$tmp/stderr" || fail "the cause was not said: $(cat "$tmp/stderr")"
grep -qxF "  sudo chown -R $user: $checkout/build" "$tmp/stderr" || fail "the mend was not said: $(cat "$tmp/stderr")"
echo "The run command under sudo builds and runs as $user."
