# SPDX-FileCopyrightText: 2026 The Zorvanta developers
# SPDX-License-Identifier: GPL-3.0-or-later

"""How many lines of text each page of a PDF file shows, read off a picture of the page.

    page_row_bands.py PDF

Renders every page in grey with pdftoppm and counts the bands of pixel rows that hold a dark
pixel: one a line of text, as lines are set apart by at least a pixel row of white. Prints
the counts, one a page, on one line. For PDF files whose text cannot be read back (Wine's
PostScript carries no character map).
"""

import re
import subprocess
import sys

DARK = 128
DOTS_PER_INCH = 72
# A binary grey picture of 8 bits: "P5", width, height, 255, one white-space character.
HEADER = re.compile(rb"P5\s+(\d+)\s+(\d+)\s+255\s")


def pages(pdf):
    """The pages as (width, height, grey bytes), in order."""
    raw = subprocess.run(["pdftoppm", "-gray", "-r", str(DOTS_PER_INCH), pdf],
                         check=True, capture_output=True).stdout
    while raw:
        header = HEADER.match(raw)
        if not header:
            sys.exit(f"{pdf}: pdftoppm gave no 8-bit grey picture")
        width, height = int(header[1]), int(header[2])
        end = header.end() + width * height
        yield width, height, raw[header.end():end]
        raw = raw[end:]


def row_bands(width, height, pixels):
    bands = 0
    in_band = False
    for y in range(height):
        dark = min(pixels[y * width:(y + 1) * width]) < DARK
        if dark and not in_band:
            bands += 1
        in_band = dark
    return bands


print(" ".join(str(row_bands(*page)) for page in pages(sys.argv[1])))
