#!/bin/sh
# Renders the PNG sizes of the icon from logicgrid.svg (needs rsvg-convert, Debian: librsvg2-bin).
# The PNGs are kept in the repository so that a build does not need it.
set -e
cd "$(dirname "$0")"
for size in 16 22 24 32 48 64 128 256; do
  rsvg-convert -w $size -h $size logicgrid.svg -o logicgrid-$size.png
done
