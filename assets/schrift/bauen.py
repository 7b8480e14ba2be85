#!/usr/bin/python3
"""Builds the five shipped web fonts and their licence texts from the fontsource packages.

Run from anywhere: /usr/bin/python3 assets/schrift/bauen.py
Needs Debian's fonttools (with its Brotli module); the results are committed.
"""

import os
import shutil
import sys
import tempfile

# fonttools stamps the build time into the 'head' table; a fixed stamp keeps a
# second run byte for byte identical.
os.environ.setdefault("SOURCE_DATE_EPOCH", "1767225600")

from fontTools import subset  # noqa: E402
from fontTools.merge import Merger  # noqa: E402
from fontTools.ttLib import TTFont  # noqa: E402
from fontTools.varLib import instancer  # noqa: E402

WURZEL = os.path.abspath(os.path.join(os.path.dirname(__file__), "..", ".."))
PAKETE = os.path.join(WURZEL, "node_modules")
ZIEL = os.path.join(WURZEL, "assets", "public", "schrift")

# Output name, package, the subset files to combine (latin first, so its glyphs
# and kerning win where both carry a character), and for the variable family
# the weight range to keep.
SCHRIFTEN = [
    ("fredoka", "@fontsource-variable/fredoka", ["fredoka-latin-wght-normal.woff2"], None),
    ("andika", "@fontsource/andika", ["andika-latin-400-normal.woff2", "andika-latin-ext-400-normal.woff2"], None),
    (
        "atkinson",
        "@fontsource/atkinson-hyperlegible",
        ["atkinson-hyperlegible-latin-400-normal.woff2", "atkinson-hyperlegible-latin-ext-400-normal.woff2"],
        None,
    ),
    ("lexend", "@fontsource/lexend", ["lexend-latin-400-normal.woff2", "lexend-latin-ext-400-normal.woff2"], None),
    ("opendyslexic", "@fontsource/opendyslexic", ["opendyslexic-latin-400-normal.woff2"], None),
]

# Everything a German text needs; a font that lacks one of these is not shipped.
PFLICHT = "ßäöüÄÖÜ„“”‚‘"

# Fredoka has no capital sharp s. A face of that single letter, served under Fredoka's
# family name with unicode-range U+1E9E, fills the gap on purpose. It comes from Lexend:
# its geometric, evenly stroked letters have Fredoka's cap height (700 of 1000 units)
# and stroke at the weights given here, where Andika's is thinner and smaller, and its
# licence reserves no font name. Output name, Lexend weight file.
ESZETT = [
    ("fredoka-eszett", "lexend-latin-ext-400-normal.woff2"),
    ("fredoka-eszett-fett", "lexend-latin-ext-600-normal.woff2"),
]
ESZETT_PAKET = "@fontsource/lexend"


def bauen(name, paket, dateien, gewichte, arbeit):
    quellen = [os.path.join(PAKETE, paket, "files", d) for d in dateien]
    ziel = os.path.join(ZIEL, name + ".woff2")
    if len(quellen) == 1 and gewichte is None:
        # A single static file is shipped exactly as released.
        shutil.copyfile(quellen[0], ziel)
    else:
        if len(quellen) == 1:
            schrift = TTFont(quellen[0])
        else:
            # The merger reads plain TrueType files, so the subsets are unpacked first.
            ttfs = []
            for i, q in enumerate(quellen):
                t = TTFont(q)
                t.flavor = None
                pfad = os.path.join(arbeit, f"{name}-{i}.ttf")
                t.save(pfad)
                ttfs.append(pfad)
            schrift = Merger().merge(ttfs)
        if gewichte is not None:
            schrift = instancer.instantiateVariableFont(schrift, {"wght": gewichte})
        schrift.flavor = "woff2"
        schrift.save(ziel)
    fertig = TTFont(ziel)
    tabelle = fertig.getBestCmap()
    fehlt = [z for z in PFLICHT if ord(z) not in tabelle]
    if fehlt:
        sys.exit(f"{name}: fehlt {''.join(fehlt)}")
    shutil.copyfile(os.path.join(PAKETE, paket, "LICENSE"), os.path.join(ZIEL, f"OFL-{name}.txt"))
    hat_scharf_s = 0x1E9E in tabelle
    print(f"{name}: {os.path.getsize(ziel)} Bytes, ẞ {'ja' if hat_scharf_s else 'nein'}")


def eszett_bauen():
    for name, datei in ESZETT:
        schrift = TTFont(os.path.join(PAKETE, ESZETT_PAKET, "files", datei))
        optionen = subset.Options()
        optionen.flavor = "woff2"
        optionen.layout_features = []
        optionen.hinting = False
        optionen.name_IDs = ["*"]
        teiler = subset.Subsetter(optionen)
        teiler.populate(unicodes=[0x1E9E])
        teiler.subset(schrift)
        ziel = os.path.join(ZIEL, name + ".woff2")
        schrift.flavor = "woff2"
        schrift.save(ziel)
        if set(TTFont(ziel).getBestCmap()) != {0x1E9E}:
            sys.exit(f"{name}: hält nicht genau das ẞ")
        print(f"{name}: {os.path.getsize(ziel)} Bytes")
    shutil.copyfile(os.path.join(PAKETE, ESZETT_PAKET, "LICENSE"), os.path.join(ZIEL, "OFL-fredoka-eszett.txt"))


def main():
    os.makedirs(ZIEL, exist_ok=True)
    with tempfile.TemporaryDirectory() as arbeit:
        for name, paket, dateien, gewichte in SCHRIFTEN:
            bauen(name, paket, dateien, gewichte, arbeit)
    eszett_bauen()


if __name__ == "__main__":
    main()
