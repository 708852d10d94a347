#!/usr/bin/env bash
# Runs a kit conformance test that opens a window on a private X server, with SDL's silent
# audio driver; skipped (77) without Xvfb.
set -euo pipefail
test_program="$1"
source "$(dirname "$0")/../../programs/support/xvfb.sh"
require_tools Xvfb
start_xvfb
SDL_AUDIODRIVER=dummy "$test_program"
