#!/usr/bin/python3
"""Prints the outlines of the given letters in Fredoka as JSON, for the word mark.

    /usr/bin/python3 assets/bilder/buchstaben.py WEIGHT TEXT

Each letter comes as SVG path data in font units (y pointing up) with its advance
width, taken from the variable Fredoka of the fontsource package at the given weight.
"""

import json
import os
import sys

from fontTools.pens.boundsPen import BoundsPen
from fontTools.pens.svgPathPen import SVGPathPen
from fontTools.ttLib import TTFont
from fontTools.varLib import instancer

WURZEL = os.path.abspath(os.path.join(os.path.dirname(__file__), "..", ".."))
QUELLE = os.path.join(WURZEL, "node_modules", "@fontsource-variable", "fredoka", "files", "fredoka-latin-wght-normal.woff2")


def main():
    gewicht = float(sys.argv[1])
    text = sys.argv[2]
    schrift = instancer.instantiateVariableFont(TTFont(QUELLE), {"wght": gewicht})
    glyphen = schrift.getGlyphSet()
    tabelle = schrift.getBestCmap()
    buchstaben = []
    for zeichen in text:
        name = tabelle[ord(zeichen)]
        stift = SVGPathPen(glyphen)
        glyphen[name].draw(stift)
        grenzen = BoundsPen(glyphen)
        glyphen[name].draw(grenzen)
        buchstaben.append(
            {
                "zeichen": zeichen,
                "pfad": stift.getCommands(),
                "vorschub": glyphen[name].width,
                "grenzen": grenzen.bounds,
            }
        )
    print(json.dumps({"einheiten": schrift["head"].unitsPerEm, "buchstaben": buchstaben}))


if __name__ == "__main__":
    main()
