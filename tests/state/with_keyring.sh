#!/bin/sh
# Runs a program against a private Secret Service: call it inside `dbus-run-session --`.
# The keyring lives in a throwaway home, unlocked with a throwaway password, and goes away with
# the session bus.
set -eu
home=$(mktemp -d)
trap 'rm -rf "$home"' EXIT
HOME="$home" sh "$(dirname "$0")/../support/unlock_keyring.sh" >/dev/null
"$@"
