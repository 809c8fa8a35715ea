#!/bin/sh
# Runs a program with the desktop's accessibility bus beside a private session bus, as a desktop
# with a screen reader has it: call it inside `dbus-run-session --`.
set -eu
/usr/libexec/at-spi-bus-launcher --launch-immediately &
launcher=$!
trap 'kill "$launcher" 2>/dev/null || true' EXIT
# Answers once the launcher has taken its name on the session bus.
dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus org.a11y.Bus.GetAddress \
  >/dev/null
"$@"
