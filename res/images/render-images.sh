#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Kestrel developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Renders the icon and the two banners from their SVG sources into the PNGs the program
# carries (rsvg-convert from librsvg2-bin). Run it after changing an SVG, and commit both.
set -euo pipefail
cd "$(dirname "$0")"

rsvg-convert --width 32 --height 32 --output icon_128.png icon_128.svg
# The banners are opaque, 24-bit pictures, as the main window paints them over its own ground.
for copy in en ja; do
    rsvg-convert --background-color '#0a1f4a' --output "banner_$copy.rgba.png" "banner_$copy.svg"
    convert "banner_$copy.rgba.png" -alpha off -depth 8 "PNG24:banner_$copy.png"
    rm "banner_$copy.rgba.png"
done
