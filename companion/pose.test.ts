import { existsSync } from "node:fs";
import { join } from "node:path";
import { describe, expect, it } from "vitest";
import { poseBildFuer, poseFuerAbschrift, poseFuerSpruch, POSEN } from "./pose.js";
import { FINGER_SPRUECHE, FREI_SPRUECHE, LAUF_SPRUECHE } from "./sprueche.js";

describe("Mumpels Haltung im Ergebnis", () => {
  it.each([
    ["eine geschaffte Lektion", LAUF_SPRUECHE.lektionGeschafft, "jubel"],
    ["ein Rekord", LAUF_SPRUECHE.rekord, "jubel"],
    ["ein sauberer Lauf", LAUF_SPRUECHE.sauberSchnellerWerden, "daumen"],
    ["ein ordentlicher Lauf", LAUF_SPRUECHE.ordentlich, "daumen"],
    ["freies Üben, rund", FREI_SPRUECHE.rund, "daumen"],
    ["zu kurz", LAUF_SPRUECHE.zuKurz, "mut"],
    ["viele Fehler", LAUF_SPRUECHE.vieleFehler, "mut"],
    ["ein Finger, der oft danebengreift", FINGER_SPRUECHE.ringL.fehlgriffe, "mut"],
    ["ein langsamer Finger", FINGER_SPRUECHE.ringL.langsam, "mut"],
    ["Zögern", FREI_SPRUECHE.zoegern, "mut"],
    ["viel zurückgenommen", FREI_SPRUECHE.vieleKorrekturen, "mut"],
  ])("%s: %s", (_, gruppe, pose) => {
    for (const s of gruppe) expect(poseFuerSpruch(s.id), s.id).toBe(pose);
  });

  it("eine Abschrift mit Note wird bejubelt, eine über der Grenze oder abgebrochene ermutigt", () => {
    expect(poseFuerAbschrift(true, false)).toBe("jubel");
    expect(poseFuerAbschrift(false, false)).toBe("mut");
    expect(poseFuerAbschrift(true, true)).toBe("mut");
  });

  it("jede Haltung hat ihr Bild auf jeder Stufe, Stufen außerhalb werden gehalten", () => {
    expect(poseBildFuer(2.7, "daumen")).toBe("/mumpel/daumen-2.webp");
    expect(poseBildFuer(-1, "jubel")).toBe("/mumpel/jubel-0.webp");
    expect(poseBildFuer(9, "mut")).toBe("/mumpel/mut-5.webp");
    const oeffentlich = join(import.meta.dirname, "..", "assets", "public");
    for (const pose of POSEN) for (const n of [0, 1, 2, 3, 4, 5]) expect(existsSync(join(oeffentlich, poseBildFuer(n, pose)))).toBe(true);
  });
});
