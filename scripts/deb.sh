#!/usr/bin/env bash
# Builds the Debian package of the program.
#   scripts/deb.sh [builddir] [outdir]     defaults: build and <builddir>/deb
# Prints the package's path. Install it with `sudo apt install ./klackerlo_1.0.0_amd64.deb`.
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
out=$(realpath -m "${2:-$build/deb}")

# A configured build tree is used as it is (the package test runs inside one).
if [[ ! -f $build/CMakeCache.txt ]]; then
  cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=Release >/dev/null
fi
cmake --build "$build" -j "${JOBS:-2}" --target klackerlo klackerlo-data
rm -rf "$out"
mkdir -p "$out"
(cd "$build" && cpack -G DEB -B "$out" >/dev/null)
rm -rf "$out/_CPack_Packages"
ls "$out"/klackerlo_*.deb
