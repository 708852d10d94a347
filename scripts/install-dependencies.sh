#!/usr/bin/env bash
# Installs the Debian/Ubuntu packages Vorblex builds, runs and tests with, when missing.
# With the argument "web", also what the browser build and its test need: Emscripten, terser,
# esbuild and zopfli (which make the page's files small), Chromium, Firefox ESR, and playwright-core and
# puppeteer-core from npm at the versions the committed lockfile pins. With
# "windows", what the Windows build and its tests under Wine need.
set -euo pipefail
cd "$(dirname "$0")/.."

packages=(
  build-essential cmake pkg-config
  libsdl2-dev libsdl2-mixer-dev libpng-dev zlib1g-dev
  libgtest-dev libbenchmark-dev
  xvfb xdotool x11-utils python3 python3-xlib time
  desktop-file-utils appstream openbox libglib2.0-bin lintian groff-base
  libcpp-httplib-dev libsqlite3-dev libpq-dev nlohmann-json3-dev libicu-dev libssl-dev
  postgresql curl
)
# Node.js and npm come with the machine; Debian's npm would replace them, so it is not listed.
[ "${1:-}" = web ] && packages+=(emscripten chromium terser esbuild zopfli firefox-esr)
[ "${1:-}" = windows ] && packages+=(g++-mingw-w64-x86-64-posix binutils-mingw-w64-x86-64 libz-mingw-w64-dev wine64 zip python3-yaml)

# playwright-core drives Chromium for the browser tests, puppeteer-core Firefox.
install_playwright() {
  [ "${1:-}" = web ] || return 0
  [ -d tests/web/node_modules/playwright-core ] && [ -d tests/web/node_modules/puppeteer-core ] && return 0
  if ! command -v npm >/dev/null; then
    echo "npm is missing: the browser test will be skipped (install Node.js 20 with npm)"
    return 0
  fi
  echo "Installing playwright-core and puppeteer-core from tests/web/package-lock.json"
  npm ci --prefix tests/web --no-audit --no-fund --loglevel=error
}

missing=()
for package in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed" \
    || missing+=("$package")
done

if [ ${#missing[@]} -eq 0 ]; then
  echo "All build and test packages are installed."
  install_playwright "${1:-}"
  exit 0
fi

sudo=""
[ "$(id -u)" -eq 0 ] || sudo="sudo"
echo "Installing: ${missing[*]}"
$sudo apt-get update -qq
DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
install_playwright "${1:-}"
