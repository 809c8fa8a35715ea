#!/bin/sh
# Starts a Secret Service on the session bus with its login keyring unlocked by a throwaway
# password (the first argument, else "throwaway"), and returns once the service answers there:
# the daemon claims its bus name only after `--unlock` has returned, and a call made before
# that would have the bus start a second daemon, whose keyring is not unlocked.
# Prints what gnome-keyring-daemon prints (the environment that finds it).
set -eu
printf '%s' "${1:-throwaway}" | gnome-keyring-daemon --unlock --components=secrets
tries=0
until dbus-send --session --print-reply --dest=org.freedesktop.DBus /org/freedesktop/DBus \
  org.freedesktop.DBus.NameHasOwner string:org.freedesktop.secrets | grep -q 'boolean true'; do
  tries=$((tries + 1))
  if [ "$tries" -ge 200 ]; then
    echo "unlock_keyring.sh: the Secret Service did not come up" >&2
    exit 1
  fi
  sleep 0.05
done
