#!/bin/sh
# Runs a program inside a private D-Bus session (call it under dbus-run-session) with the kind of
# Secret Service asked for, in the caller's HOME. Usage: KIND OUTPUT ERRORS PROGRAM [ARGS...]
# The program's standard output and error go to the files OUTPUT and ERRORS, apart from what
# the bus and the keyring daemon print. Kinds:
#   unlocked  a keyring unlocked with a throwaway password, as after a desktop login;
#   locked    the same keyring, locked again, so that using it would need a prompt;
#   none      no Secret Service at all (run the bus with bus_without_services.conf, so that
#             none can be started on demand either).
set -eu
kind=$1
output=$2
errors=$3
shift 3
case $kind in
unlocked | locked)
  sh "$(dirname "$0")/../support/unlock_keyring.sh" >/dev/null
  ;;
esac
if [ "$kind" = locked ]; then
  dbus-send --session --print-reply=literal --dest=org.freedesktop.secrets \
    /org/freedesktop/secrets org.freedesktop.Secret.Service.Lock \
    array:objpath:/org/freedesktop/secrets/collection/login >/dev/null
fi
exec "$@" >"$output" 2>"$errors"
