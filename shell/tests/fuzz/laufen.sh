#!/usr/bin/env bash
# Runs one fuzz target over its committed seeds and the generated ones (a store file nested
# 70,000 levels deep, and one deep and wide: a million zeros 511 levels down, whose written
# form would take a gigabyte); what the run finds new stays in the work folder's corpus, a
# crash or a run past the memory limit leaves its input in funde/.
#   laufen.sh <fuzz binary> <target> <workdir> [libFuzzer options, e.g. -runs=10000000]
set -euo pipefail
binary=$1
target=$2
work=$3/$target
shift 3
seeds=$(cd "$(dirname "$0")" && pwd)/seeds/$target
mkdir -p "$work/korpus" "$work/funde" "$work/erzeugt"

tief=$(printf '%*s' 70000 '' | tr ' ' '[')$(printf '%*s' 70000 '' | tr ' ' ']')
# The store file takes inputs as long as the deep file. Bridge messages and paths are cut at
# 8 KB, which still nests 4,000 levels, far past the limit, and keeps the runs fast.
grenzen=()
case $target in
  store-file)
    printf '{"k": %s}' "$tief" >"$work/erzeugt/tief.json"
    {
      printf '{"k": %s0' "$(printf '%*s' 511 '' | tr ' ' '[')"
      awk 'BEGIN { for (i = 1; i < 1000000; i++) printf ",0" }'
      printf '%s}' "$(printf '%*s' 511 '' | tr ' ' ']')"
    } >"$work/erzeugt/tief-breit.json"
    # Reading a file costs about its own size; a reader that builds the written form to
    # measure it passes this at once.
    grenzen=(-rss_limit_mb=1024 -malloc_limit_mb=256)
    ;;
  bridge)
    printf '{"rid":1,"key":"k","value":%s}' "$tief" >"$work/erzeugt/tief.json"
    grenzen=(-max_len=8192)
    ;;
  asset-path)
    printf '/%s' "$(printf '%*s' 4000 '' | tr ' ' '%')" >"$work/erzeugt/prozente"
    grenzen=(-max_len=8192)
    ;;
esac

exec "$binary" -artifact_prefix="$work/funde/" -print_final_stats=1 "${grenzen[@]}" "$@" \
  "$work/korpus" "$seeds" "$work/erzeugt"
