# Mutter aborts without a session bus: one of its own, which ends when mutter does. Natively, no
# Xwayland: it would take a display number of the machine's. MutterSession runs it with sh, after
# MutterPrivateTmp.sh for mutter's Xwayland.
# PELLANDRA_E2E_COMPOSITOR=gnome-shell runs GNOME Shell, mutter with GNOME's top bar and overview,
# in its place, for a walk by hand. It asks the system bus for logind: a bus of its own, with
# nobody on it, tells it there is none.
export DBUS_SESSION_BUS_ADDRESS="unix:path=$MUTTER_SCRATCH/bus"
setpriv --pdeathsig TERM dbus-daemon --session --nofork --address="$DBUS_SESSION_BUS_ADDRESS" &
compositor=mutter buses=bus
if [ "${PELLANDRA_E2E_COMPOSITOR:-}" = gnome-shell ]; then
  compositor=gnome-shell buses="bus system-bus"
  export DBUS_SYSTEM_BUS_ADDRESS="unix:path=$MUTTER_SCRATCH/system-bus"
  setpriv --pdeathsig TERM dbus-daemon --session --nofork --address="$DBUS_SYSTEM_BUS_ADDRESS" &
fi
for bus in $buses; do
  for i in $(seq 100); do [ -S "$MUTTER_SCRATCH/$bus" ] && break; sleep 0.1; done
done
exec "$compositor" --nested --wayland $MUTTER_X11 --wayland-display="$MUTTER_SOCKET" >"$MUTTER_LOG" 2>&1
