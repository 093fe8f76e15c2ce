#!/bin/sh
# Instructions per pixel of the portable textured and blend span fillers,
# counted by callgrind over the 640-pixel spans of bench_raster: figures
# that do not move with the machine's load, as timings do.
#
#   bench/raster_callgrind.sh [build/bin/bench_raster]
#
# Figures when these fillers were last changed (GCC 12, RelWithDebInfo,
# x86-64), instructions per pixel:
#   Texture1516Linear1516C                               15.1
#   Texture1516FastPerspective1516C                      16.8
#   Zi32Texture1516FastPerspective1516C                  26.2
#   Texture8Linear1516C                                  16.3
#   Texture1516LinearAddTransparency1516C                55.9
#   Texture1516LinearAddVarTransparencyGouraudmono1516C  70.0
#   Texture1516LinearVarTransparencyGouraudmono1516C     94.9
set -eu
bench=${1:-build/bin/bench_raster}
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT INT TERM

# filler name and the benchmark family that runs it
while read -r filler family; do
    valgrind --tool=callgrind --callgrind-out-file="$out/cg" --collect-atstart=no \
        --toggle-collect="Vezaziz::$filler()" \
        "$bench" --benchmark_filter="^Span/$family/c/640\$" --benchmark_format=json \
        >"$out/json" 2>"$out/log"
    iterations=$(sed -n 's/.*"iterations": *\([0-9]*\).*/\1/p' "$out/json" | head -n 1)
    total=$(sed -n 's/^totals: *\([0-9]*\).*/\1/p' "$out/cg" | head -n 1)
    awk -v f="$filler" -v t="$total" -v i="$iterations" 'BEGIN { printf "%-52s %5.1f\n", f, t / (i * 640) }'
done <<'LIST'
Texture1516Linear1516C Texture16Linear
Texture1516FastPerspective1516C Texture16FastPerspective
Zi32Texture1516FastPerspective1516C Zi32Texture16FastPerspective
Texture8Linear1516C Texture8Linear
Texture1516LinearAddTransparency1516C Texture16LinearAddTransparency
Texture1516LinearAddVarTransparencyGouraudmono1516C Texture16LinearAddVarTransparency
Texture1516LinearVarTransparencyGouraudmono1516C Texture16LinearVarTransparencyGouraudmono
LIST
