import { describe, expect, it } from "vitest";
import { HOECHSTLAENGE, hinweisFuer, loeschFrage, tausender, zuLangText } from "./eigenehinweise.js";

const ERSETZT = " nicht tippbare Zeichen werden ersetzt (typografische Anführungszeichen, Gedankenstriche und Ähnliches)";
const EINS_ERSETZT = " nicht tippbares Zeichen wird ersetzt (typografische Anführungszeichen, Gedankenstriche und Ähnliches)";
const UNTIPPBAR = "Diese Zeichen bleiben untippbar und würden als Fehler zählen: ";

describe("hinweisFuer", () => {
  it.each<[string, string, string | null]>([
    ["", "", null],
    [" \n\t ", "", null],
    ["Hallo Welt", "10 Zeichen", null],
    ["\u201EHallo\u201C \u2013 sagte sie\u2026", "22 Zeichen · 4" + ERSETZT, null],
    ["Preis: 5 € @ Markt €", "20 Zeichen", UNTIPPBAR + "€ @"],
    ["\u00AD\u200B", "0 Zeichen · 2" + ERSETZT, null],
    // One replaced character in the singular.
    ["Hallo\u2026", "8 Zeichen · 1" + EINS_ERSETZT, null],
  ])("%j", (roh, zaehlung, warnung) => {
    expect(hinweisFuer(roh)).toEqual({ zaehlung, warnung });
  });

  it("warns about a text longer than the limit, before the untypable characters", () => {
    const roh = "a".repeat(HOECHSTLAENGE) + "€";
    expect(hinweisFuer(roh)).toEqual({
      zaehlung: "50001 Zeichen",
      warnung: "Der Text ist zu lang: 50.001 Zeichen. Höchstens 50.000 Zeichen passen hinein. " + UNTIPPBAR + "€",
    });
    expect(hinweisFuer("a".repeat(HOECHSTLAENGE)).warnung).toBeNull();
  });
});

describe("fixed texts", () => {
  it.each([
    [0, "0"],
    [999, "999"],
    [1000, "1.000"],
    [50000, "50.000"],
    [1234567, "1.234.567"],
  ])("tausender(%d)", (n, text) => {
    expect(tausender(n)).toBe(text);
  });

  it("builds the too-long warning and the delete question", () => {
    expect(zuLangText(60123)).toBe("Der Text ist zu lang: 60.123 Zeichen. Höchstens 50.000 Zeichen passen hinein.");
    expect(loeschFrage("<b>Mein</b> Text")).toBe("\u201E<b>Mein</b> Text\u201C löschen?");
  });
});
