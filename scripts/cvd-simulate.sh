#!/bin/sh
# Writes protanopia, deuteranopia and tritanopia versions of a screenshot beside it, to check by
# eye that the blue and the red side stay apart (Machado, Oliveira & Fernandes 2009, full
# severity, applied to sRGB values: close enough for looking). Needs ImageMagick; the build
# does not.
#   scripts/cvd-simulate.sh shot.png   ->  shot-protan.png shot-deutan.png shot-tritan.png
set -eu
in=$1
base=${in%.png}
command -v convert >/dev/null || { echo "cvd-simulate: ImageMagick's convert is not installed" >&2; exit 2; }
convert "$in" -color-matrix "0.152286 1.052583 -0.204868 0.114503 0.786281 0.099216 -0.003882 -0.048116 1.051998" "$base-protan.png"
convert "$in" -color-matrix "0.367322 0.860646 -0.227968 0.280085 0.672501 0.047413 -0.011820 0.042940 0.968881" "$base-deutan.png"
convert "$in" -color-matrix "1.255528 -0.076749 -0.178779 -0.078411 0.930809 0.147602 0.004733 0.691367 0.303900" "$base-tritan.png"
