#!/usr/bin/env bash
# Renders the SVG sources to the PNG artwork that Lensor.rc and Keyflash.rc
# embed (and the application icons). Run after editing an SVG; the PNGs are committed.
set -euo pipefail
cd "$(dirname "$0")"
OUT=../png
mkdir -p "$OUT"

render() {  # svg size out
  rsvg-convert -w "$2" -h "$2" "$1.svg" -o "$OUT/$3.png"
}

# Toolbar icons: 19 px at scale 1, 38 px to be resized for larger scales.
for name in rectangle ellipse arrow line curve mosaic text undo ocr_print translate \
            ocr_numbers ocr_handwriting quick_calc preview save exit finish; do
  render "$name" 19 "$name"
  render "$name" 38 "${name}_2x"
done
# Preview menu icons, monochrome (the program colours them): 16 px at scale
# 1, 32 px to be resized; the shadow switch only in the larger size.
for name in menu_close menu_copy menu_save; do
  render "$name" 16 "$name"
  render "$name" 32 "${name}_2x"
done
render menu_shadow 32 menu_shadow_2x
# The OCR window's search item: only the larger size (always resized).
render menu_search 32 menu_search_2x
# Glyphs of the drawing tools' option panels, at the same two sizes.
for name in thickness_0 thickness_1 thickness_2 mosaic_size_0 mosaic_size_1 mosaic_size_2 \
            text_size_0 text_size_1 text_size_2 style_0 style_1; do
  render "$name" 19 "$name"
  render "$name" 38 "${name}_2x"
done
# The quick-calculation list's right and wrong marks, white on the plate
# the program paints: 21 px at scale 1, 42 px to be resized.
for name in mark_right mark_wrong; do
  render "$name" 21 "$name"
  render "$name" 42 "${name}_2x"
done
# Pictures the program scales itself.
render notice 64 notice
render badge 64 badge
# The result windows' busy icon (26 px at scale 1) and white close glyph
# (21 px at scale 1), resized by the program from twice that size.
render busy 52 busy
render close 42 close

# Keyflash: the caption's icon, the toast's notice picture, and the
# caption buttons' white glyphs at 21 px and 42 px (resized for larger scales).
render keyflash_caption 16 keyflash_caption
render keyflash_notice 52 keyflash_notice
for name in caption_close caption_minimise; do
  render "$name" 21 "$name"
  render "$name" 42 "${name}_2x"
done

# The application icons.
icon() {  # svg out
  local tmp size
  tmp=$(mktemp -d)
  for size in 16 24 32 48 64 256; do
    rsvg-convert -w $size -h $size "$1.svg" -o "$tmp/$size.png"
  done
  convert "$tmp"/16.png "$tmp"/24.png "$tmp"/32.png "$tmp"/48.png "$tmp"/64.png "$tmp"/256.png "$OUT/$2.ico"
  rm -rf "$tmp"
}
icon app app
icon keyflash_app keyflash_app
