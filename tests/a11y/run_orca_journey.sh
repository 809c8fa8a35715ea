#!/bin/sh
# Runs the Orca journey: orca_session.py around the client, its steps on standard input, its
# logs and transcript in OUT (kept for a look after a failure).
#   run_orca_journey.sh CLIENT OUT
set -eu
here=$(cd "$(dirname "$0")" && pwd)
mkdir -p "$2"
# A second of silence ends a key press: on a busy machine Orca may take more than the usual
# 0.6 s to speak, and its answer would then count for the next press.
exec /usr/bin/python3 "$here/orca_session.py" --out "$2" --quiet 1 --timeout 600 -- "$1" \
  <"$here/orca_journey.steps"
