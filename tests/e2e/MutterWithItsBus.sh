# Mutter aborts without a session bus: one of its own, which ends when mutter does. Natively, no
# Xwayland: it would take a display number of the machine's. MutterSession runs it with sh, after
# MutterPrivateTmp.sh for mutter's Xwayland.
export DBUS_SESSION_BUS_ADDRESS="unix:path=$MUTTER_SCRATCH/bus"
setpriv --pdeathsig TERM dbus-daemon --session --nofork --address="$DBUS_SESSION_BUS_ADDRESS" &
for i in $(seq 100); do [ -S "$MUTTER_SCRATCH/bus" ] && break; sleep 0.1; done
exec mutter --nested --wayland $MUTTER_X11 --wayland-display="$MUTTER_SOCKET" >"$MUTTER_LOG" 2>&1
