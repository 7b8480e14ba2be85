#!/usr/bin/env bash
# Installs what the build, the tests and the program need, and nothing twice.
#   scripts/deps.sh          build, run and test packages, then the locked npm packages
#   scripts/deps.sh media    also the tools that remake the media in assets/
set -euo pipefail
cd "$(dirname "$0")/.."

# Every Debian package the project uses, in one place.
BUILD=(g++ make cmake pkg-config clang-format libwebkit2gtk-4.1-dev nlohmann-json3-dev libbrotli-dev libgtest-dev)
# clang with libFuzzer and the sanitizers builds the host's core a second time; dpkg-dev,
# file, lintian and appstream check the Debian package and its metadata.
TEST=(xvfb xauth xdotool x11-utils x11-xkb-utils dbus-daemon chromium imagemagick
  clang libclang-rt-dev dpkg-dev file lintian appstream)
MEDIA=(espeak-ng sox libsox-fmt-mp3 lame mpg123 librsvg2-bin webp woff2 fonttools)

wanted=("${BUILD[@]}" "${TEST[@]}")
if [[ "${1:-}" == media ]]; then wanted+=("${MEDIA[@]}"); fi

missing=()
for p in "${wanted[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$p")
  fi
done
if ((${#missing[@]})); then
  echo "deps: installing ${missing[*]}"
  sudo=()
  if [[ $(id -u) -ne 0 ]]; then sudo=(sudo); fi
  "${sudo[@]}" apt-get update -qq
  DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

# Vite and ESLint need Node.js 20.19 or newer.
if ! node -e 'const [a,b]=process.versions.node.split(".").map(Number); process.exit(a>20||(a===20&&b>=19)?0:1)'; then
  echo "deps: Node.js $(node --version) is too old; the build needs Node.js 20.19 or newer." >&2
  exit 1
fi

# npm ci only when the lock file changed since the last install.
if [[ ! -f node_modules/.package-lock.json || package-lock.json -nt node_modules/.package-lock.json ]]; then
  PLAYWRIGHT_SKIP_BROWSER_DOWNLOAD=1 npm ci --no-audit --no-fund
fi
