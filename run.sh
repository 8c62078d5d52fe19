#!/usr/bin/env bash
# Sets up this Debian machine, builds Numbrella in build/ and starts it.
set -u
cd "$(dirname "$0")"
source tools/setup.sh
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ] && [ -z "${QT_QPA_PLATFORM:-}" ]; then
  echo "Numbrella is built (build/bin/numbrella) but there is no display to show it on."
  echo "Run it from a desktop session, or under a virtual display:"
  echo "  sudo apt-get install -y xvfb xauth && xvfb-run -a ./build/bin/numbrella"
  exit 1
fi
exec ./build/bin/numbrella
