# Run under `unshare --user --map-root-user --mount --net`, before MutterWithItsBus.sh: a /tmp of
# its own, where Xwayland's lock files and sockets go, holding only the test's profile, the socket
# of the test's server (reached by path: the network namespace hides its abstract socket) and, for
# a checkout under /tmp, the folder of /tmp that holds the program, with whatever is mounted below
# it. `mount` is told not to resolve the /proc paths, which name the host's folders opened before
# /tmp was covered.
set -e
mount --make-rprivate /
program_folder=/tmp/.X11-unix
case "$MUTTER_PROGRAM" in
  /tmp/*/*) program_folder="/tmp/$(echo "${MUTTER_PROGRAM#/tmp/}" | cut -d/ -f1)" ;;
esac
exec 3<"$MUTTER_SCRATCH" 4</tmp/.X11-unix 5<"$program_folder"
mount -t tmpfs -o mode=1777 tmpfs /tmp
mkdir -p "$MUTTER_SCRATCH" /tmp/.X11-unix "$program_folder"
chmod 1777 /tmp/.X11-unix
mount --no-canonicalize --rbind /proc/self/fd/3 "$MUTTER_SCRATCH"
[ "$program_folder" = /tmp/.X11-unix ] || mount --no-canonicalize --rbind /proc/self/fd/5 "$program_folder"
touch "/tmp/.X11-unix/X${DISPLAY#:}"
mount --no-canonicalize --bind "/proc/self/fd/4/X${DISPLAY#:}" "/tmp/.X11-unix/X${DISPLAY#:}"
exec 3<&- 4<&- 5<&-
