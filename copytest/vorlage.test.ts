import { describe, expect, it } from "vitest";
import { tasteFuer } from "../core/index.js";
import { EigeneTexte } from "./eigene-texte.js";
import { alleVorlagen, verlaengern, vorlageFuer } from "./vorlage.js";
import { VORLAGEN } from "./vorlagen.js";

const ZIFFERN = "0123456789";

// Id, title, length with newlines, paragraphs, and what a text may hold besides letters, space, comma and full stop.
const KATALOG: readonly [string, string, number, number, string][] = [
  ["igel-herbst", "Der Igel im Herbst", 600, 3, ":"],
  ["bibliothek", "Die Bibliothek", 590, 3, ""],
  ["fahrradhelm", "Mein Fahrradhelm", 590, 3, ""],
  ["schnee-schippen", "Schnee schippen", 600, 3, ""],
  ["regenbogen", "Wie ein Regenbogen entsteht", 608, 3, ""],
  ["bahnhof", "Am Bahnhof", 800, 4, ZIFFERN + ":"],
  ["sterne", "Der Sternenhimmel", 809, 4, ":"],
  ["freibad", "Ein Tag im Freibad", 800, 4, ""],
  ["kuerbissuppe", "Kürbissuppe kochen", 806, 4, "-"],
  ["papierflieger", "Papierflieger falten", 809, 4, ":"],
  ["brot", "Brot backen", 1000, 4, ":"],
  ["schulgarten", "Den Schulgarten anlegen", 1012, 4, ""],
  ["reifen", "Einen Reifen flicken", 998, 4, ":"],
  ["hund", "Was ein Hund braucht", 980, 4, ""],
  ["gewitter", "Wie ein Gewitter entsteht", 997, 4, ""],
  ["mond-gezeiten", "Der Mond und die Gezeiten", 1196, 4, ""],
  ["bauernhof", "Ein Tag auf dem Bauernhof", 1192, 5, ""],
  ["nacht-im-zelt", "Eine Nacht im Zelt", 1207, 4, ":"],
  ["bienen-honig", "Wie Bienen Honig machen", 1207, 4, ""],
  ["brief-reise", "Wie ein Brief zu dir kommt", 1212, 4, ""],
  ["wassertropfen", "Die Reise eines Wassertropfens", 1523, 6, ""],
  ["museum", "Ein Ausflug ins Museum", 1519, 6, ZIFFERN + ":"],
  ["fussball-regen", "Fußballtraining im Regen", 1517, 6, ""],
  ["pflanzen", "Wie Pflanzen wachsen", 1494, 6, ""],
  ["vulkan", "Wie ein Vulkan ausbricht", 1487, 6, ""],
  ["vogelhaus", "Das Vogelhaus", 1828, 7, ""],
  ["geschichte-schrift", "Die Geschichte der Schrift", 1811, 6, ZIFFERN + ":?"],
  ["klassenfahrt-nordsee", "Eine Klassenfahrt an die Nordsee", 1795, 7, ZIFFERN + ":?"],
  ["werkstatt", "In der Werkstatt", 1819, 7, ":"],
  ["flugzeug", "Wie ein Flugzeug fliegt", 1831, 6, ""],
];

describe("VORLAGEN", () => {
  it("holds the thirty texts in catalog order", () => {
    expect(VORLAGEN.map((v) => [v.id, v.titel])).toEqual(KATALOG.map(([id, titel]) => [id, titel]));
  });

  it.each(KATALOG.map((zeile, i) => [i + 1, ...zeile] as const))(
    "%i %s has its length, paragraphs and characters",
    (_nummer, id, _titel, laenge, absaetze, extras) => {
      const { text } = vorlageFuer(id);
      expect(text.length).toBe(laenge);
      const teile = text.split("\n");
      expect(teile).toHaveLength(absaetze);
      for (const absatz of teile) {
        expect(absatz).toMatch(/^[A-ZÄÖÜ0-9].*[.?]$/u);
        expect(absatz).not.toMatch(/\s\s|^\s|\s$/u);
      }
      const erlaubt = new Set(" ,." + extras);
      const fremd = [...text.replace(/\n/g, "")].filter(
        (z) => !(/\p{L}/u.test(z) && tasteFuer(z) != null) && !erlaubt.has(z),
      );
      expect(fremd).toEqual([]);
      // Every extra the catalog names for a text is used in it.
      if (extras.includes("0")) expect(text).toMatch(/[0-9]/);
      for (const zeichen of extras.replace(/[0-9]/g, "")) expect(text).toContain(zeichen);
    },
  );

  it("opens the first two texts with their set first sentences", () => {
    expect(VORLAGEN[0]?.text.startsWith("Wenn die Tage im Herbst kürzer werden, hat der Igel viel zu tun. ")).toBe(true);
    expect(
      VORLAGEN[1]?.text.startsWith("Jeden Donnerstag gehe ich nach der Schule in die Bibliothek unserer Stadt. "),
    ).toBe(true);
  });
});

describe("lookup and lengthening", () => {
  it("finds a built-in text by id and falls back to the first", () => {
    expect(vorlageFuer("hund").titel).toBe("Was ein Hund braucht");
    expect(vorlageFuer("gibt-es-nicht").id).toBe("igel-herbst");
    expect(vorlageFuer("eigen-1").id).toBe("igel-herbst");
  });

  it("lists the built-in texts before the own ones", () => {
    const eigene = new EigeneTexte();
    eigene.hinzufuegen("Mein", "Text");
    const alle = alleVorlagen(eigene);
    expect(alle).toHaveLength(VORLAGEN.length + 1);
    expect(alle[0]?.id).toBe("igel-herbst");
    expect(alle.at(-1)?.id).toBe("eigen-1");
  });

  it.each([
    [600, 10, 5408],
    [1831, 10, 5495],
    [5000, 10, 5000],
    [6000, 10, 6000],
    [600, 1, 600],
    [400, 1, 801],
  ])("lengthens %i characters for %i minutes to %i", (laenge, minuten, ergebnis) => {
    const text = "x".repeat(laenge);
    const lang = verlaengern(text, minuten);
    expect(lang).toHaveLength(ergebnis);
    expect(lang.split("\n").every((teil) => teil === text)).toBe(true);
  });

  it("uses the given characters per minute and leaves an empty text empty", () => {
    expect(verlaengern("abc", 2, 3)).toBe("abc\nabc");
    expect(verlaengern("", 10)).toBe("");
  });
});
