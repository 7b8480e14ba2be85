import fc from "fast-check";
import { describe, expect, it } from "vitest";
import { FINGER_REIHENFOLGE, Statistik, Tempo } from "../core/index.js";
import { EigeneTexte, VORLAGEN } from "../copytest/index.js";
import { Wachstum } from "../companion/index.js";
import { Fortschritt, LEKTIONEN } from "../lessons/index.js";
import { Einstellungen, vorgaben } from "../settings/index.js";
import type { KinderAblage } from "../storage/ablage.js";
import { Kind, Kinderliste } from "./kind.js";
import {
  ABGELEHNT,
  dateiName,
  ersetzenFrage,
  geladenSatz,
  GROESSTE_DATEI,
  kindDateiAus,
  kindDateiLesen,
  kindEinspielen,
  type KindInhalt,
} from "./mitnahme.js";
import {
  ABSCHRIFTTEXT,
  EIGENE_TEXTE,
  EINSTELLUNGEN,
  FORTSCHRITT,
  KIND_SCHLUESSEL,
  KINDER,
  LEKTION,
  MODUS,
  REKORD_APM,
  STATISTIK,
  TEMPO,
  WACHSTUM,
} from "../storage/schluessel.js";
import type { Speicher } from "../storage/speicher.js";
import { ZwischenSpeicher } from "../storage/zwischenspeicher.js";

const JETZT = Date.UTC(2026, 11, 31, 5, 30);

// The storage of a child who has practised a little, with values as the records write them.
function geuebt(): Record<string, string> {
  const statistik = new Statistik();
  statistik.jeZeichen.set("f", { gesamt: 40, fehler: 3 });
  statistik.jeZeichen.set("1", { gesamt: 2, fehler: 0 });
  statistik.jeFinger.set("zeigeL", { gesamt: 42, fehler: 3 });
  const fortschritt = new Fortschritt();
  fortschritt.stand.set("grund", { besteApm: 96.5, besteGenauigkeit: 0.98, laeufe: 12, geschafft: true });
  const einstellungen = vorgaben();
  einstellungen.darstellung.groesse = 1.3;
  const gespeicherteEinstellungen = new ZwischenSpeicher();
  Einstellungen.speichern(einstellungen, gespeicherteEinstellungen);
  return {
    [STATISTIK]: statistik.alsJson(),
    [FORTSCHRITT]: fortschritt.alsJson(),
    [WACHSTUM]: new Wachstum(2).alsJson(),
    [EIGENE_TEXTE]: new EigeneTexte([{ id: "eigen-1", titel: "Ämter", text: "Große Füße" }]).alsJson(),
    [EINSTELLUNGEN]: gespeicherteEinstellungen.getItem(EINSTELLUNGEN) ?? "",
    [REKORD_APM]: "97",
    [LEKTION]: "ei",
    [MODUS]: "lektion",
    [ABSCHRIFTTEXT]: "eigen-1",
  };
}

function dateiMit(daten: Record<string, unknown>, kopf: Record<string, unknown> = {}): string {
  return JSON.stringify({ format: "klackerlo-kind", version: 1, exportiert: "x", name: "Mia", stufe: 2, daten, ...kopf });
}

// Both backends in miniature: one in-memory storage per child and the stored list.
class Ablage implements KinderAblage {
  liste: string | null = null;
  readonly kinder = new Map<string, ZwischenSpeicher>();
  kinderLesen = () => Promise.resolve(this.liste);
  kinderSchreiben = (json: string) => {
    this.liste = json;
    return Promise.resolve();
  };
  kindOeffnen = (id: string): Promise<Speicher> => Promise.resolve(this.kind(id));
  kindEintrag = (id: string, schluessel: string) => Promise.resolve(this.kind(id).getItem(schluessel));
  kindLoeschen = (id: string) => Promise.resolve(void this.kinder.delete(id));
  kind(id: string): ZwischenSpeicher {
    let speicher = this.kinder.get(id);
    if (speicher == null) this.kinder.set(id, (speicher = new ZwischenSpeicher()));
    return speicher;
  }
}

function inhaltAus(text: string): KindInhalt {
  const gelesen = kindDateiLesen(text);
  if (!gelesen.ok) throw new Error(gelesen.satz);
  return gelesen.inhalt;
}

describe("the child file", () => {
  it("holds the tag, version, export time, name, stage and every key of the child exactly as stored", async () => {
    const werte = geuebt();
    const speicher = new ZwischenSpeicher([...Object.entries(werte), [KINDER, "{}"], ["fremd", "1"]]);
    const text = await kindDateiAus("Mia", speicher, JETZT);
    expect(JSON.parse(text)).toEqual({
      format: "klackerlo-kind",
      version: 1,
      exportiert: "2026-12-31T05:30:00.000Z",
      name: "Mia",
      stufe: 2,
      daten: werte,
    });
    const inhalt = inhaltAus(text);
    expect(Object.fromEntries(inhalt.daten)).toEqual(werte);
    expect(inhalt.ausgelassen).toEqual([]);
    expect(geladenSatz(inhalt)).toBe("Mia ist geladen.");
  });

  it("of a child without any data holds no keys and is read back", async () => {
    const inhalt = inhaltAus(await kindDateiAus("Ben", new ZwischenSpeicher(), JETZT));
    expect(inhalt).toEqual({ name: "Ben", stufe: 0, daten: new Map(), ausgelassen: [] });
  });

  it.each([
    ["Mia", "Mia.klackerlo"],
    ["Jörg-Ünal ß", "Jörg-Ünal ß.klackerlo"],
    ["a/b\\c:d*e?f\"g<h>i|j", "a_b_c_d_e_f_g_h_i_j.klackerlo"],
    ["..versteckt. ", "versteckt.klackerlo"],
    ["//", "Kind.klackerlo"],
    ["con", "con_.klackerlo"],
    ["Tab\tNeu\nZeile", "Tab_Neu_Zeile.klackerlo"],
  ])("is named after the child, safe for a file name: %j", (name, erwartet) => {
    expect(dateiName(name)).toBe(erwartet);
  });
});

describe("reading a child file", () => {
  const gut = geuebt();
  const tief = (n: number) => "[".repeat(n) + "]".repeat(n);
  it.each<[string, string, string]>([
    ["no JSON", "{ kaputt", ABGELEHNT.keinJson],
    ["a JSON array", "[1,2]", ABGELEHNT.keinJson],
    ["an empty file", "", ABGELEHNT.keinJson],
    ["another format tag", dateiMit(gut, { format: "tipp10" }), ABGELEHNT.fremd],
    ["no format tag", JSON.stringify({ version: 1, name: "Mia", daten: {} }), ABGELEHNT.fremd],
    ["a newer version", dateiMit(gut, { version: 2 }), ABGELEHNT.neuer],
    ["a version that is no number", dateiMit(gut, { version: "1" }), ABGELEHNT.beschaedigt],
    ["no name", dateiMit(gut, { name: "  " }), ABGELEHNT.beschaedigt],
    ["a stage out of range", dateiMit(gut, { stufe: 6 }), ABGELEHNT.beschaedigt],
    ["data that are no object", dateiMit(gut, { daten: [] }), ABGELEHNT.beschaedigt],
    ["a key outside the child's keys", dateiMit({ ...gut, [KINDER]: '{"kinder":[]}' }), ABGELEHNT.fremderSchluessel],
    ["a key of another child", dateiMit({ "klackerlo:kind:abc:statistik:v1": "{}" }), ABGELEHNT.fremderSchluessel],
    ["more than 4 MB", dateiMit({ [EIGENE_TEXTE]: "x".repeat(GROESSTE_DATEI) }), ABGELEHNT.zuGross],
    ["4 MB counted in UTF-8 bytes", dateiMit({ [LEKTION]: "ü".repeat(GROESSTE_DATEI / 2) }), ABGELEHNT.zuGross],
    ["nesting deeper than the store allows", dateiMit({ [STATISTIK]: "{}" }, { mehr: JSON.parse(tief(600)) }), ABGELEHNT.zuTief],
    ["a record nesting deeper than the store allows", dateiMit({ [STATISTIK]: tief(513) }), ABGELEHNT.zuTief],
    ["its only record damaged", dateiMit({ [FORTSCHRITT]: '{"grund":{"besteApm":-1}}' }), ABGELEHNT.nichtsLesbar],
  ])("refuses %s with one sentence", (_, text, satz) => {
    expect(kindDateiLesen(text)).toEqual({ ok: false, satz });
  });

  it("keeps a record nesting as deep as the store allows to the record's own check", () => {
    const text = "[".repeat(512) + "]".repeat(512);
    expect(kindDateiLesen(dateiMit({ [STATISTIK]: text, [MODUS]: "frei" }))).toMatchObject({
      ok: true,
      inhalt: { ausgelassen: [STATISTIK] },
    });
  });

  // Each value is one that the record's own loading would change: it drops, replaces or cuts it.
  it.each<[string, string, unknown]>([
    ["statistics with a negative count", STATISTIK, '{"zeichen":{"f":{"gesamt":-1,"fehler":0}},"finger":{}}'],
    ["statistics on a finger that does not exist", STATISTIK, '{"zeichen":{},"finger":{"nase":{"gesamt":1,"fehler":0}}}'],
    ["tempo with a sum that is no number", TEMPO, '{"zeichen":{"a":{"anzahl":1,"summeMs":"9"}},"finger":{}}'],
    ["progress with an accuracy above 1", FORTSCHRITT, '{"grund":{"besteApm":1,"besteGenauigkeit":1.5,"laeufe":1,"geschafft":false}}'],
    ["growth cut to a whole stage", WACHSTUM, '{"abgeholt":2.5}'],
    ["growth beyond the last stage", WACHSTUM, '{"abgeholt":9}'],
    ["own texts with an empty text", EIGENE_TEXTE, '[{"id":"eigen-1","titel":"t","text":""}]'],
    ["settings with a size out of range", EINSTELLUNGEN, '{"darstellung":{"schrift":"fredoka","groesse":7}}'],
    ["settings with an unknown font", EINSTELLUNGEN, '{"darstellung":{"schrift":"comic","groesse":1}}'],
    ["settings that are no object", EINSTELLUNGEN, "5"],
    ["a record that is no JSON", STATISTIK, "{kaputt"],
    ["a value that is no text", FORTSCHRITT, { grund: {} }],
    ["a record that is no number", REKORD_APM, "schnell"],
    ["a record that is not whole", REKORD_APM, "97.5"],
    ["a lesson that does not exist", LEKTION, "zauberei"],
    ["an area that does not exist", MODUS, "spielen"],
    ["a copy text that does not exist", ABSCHRIFTTEXT, "gibt-es-nicht"],
  ])("leaves out %s, names it and takes the rest", (_, schluessel, wert) => {
    const inhalt = inhaltAus(dateiMit({ ...gut, [schluessel]: wert }));
    expect(inhalt.ausgelassen).toEqual([schluessel]);
    const { [schluessel]: _weg, ...rest } = gut;
    expect(Object.fromEntries(inhalt.daten)).toEqual(rest);
  });

  it("names each left-out record in the sentence after loading", () => {
    const eins = inhaltAus(dateiMit({ ...gut, [WACHSTUM]: "{" }));
    expect(geladenSatz(eins)).toBe("Mia ist geladen, nur Mumpels Wachstum war beschädigt und fehlt jetzt.");
    const drei = inhaltAus(dateiMit({ ...gut, [STATISTIK]: "[]", [TEMPO]: "1", [MODUS]: "x" }));
    expect(geladenSatz(drei)).toBe(
      "Mia ist geladen, nur die Fehlerstatistik, die Tempostatistik und der zuletzt geübte Bereich waren beschädigt und fehlen jetzt.",
    );
  });

  it("takes settings from before a setting existed, and a remembered own text that was deleted since", () => {
    const inhalt = inhaltAus(dateiMit({ [EINSTELLUNGEN]: '{"stimme":{"an":false}}', [ABSCHRIFTTEXT]: "eigen-7" }));
    expect(inhalt.ausgelassen).toEqual([]);
    expect(inhalt.daten.get(EINSTELLUNGEN)).toBe('{"stimme":{"an":false}}');
  });

  it("trims the name and cuts it to a profile's length", () => {
    expect(inhaltAus(dateiMit({}, { name: "  Maximiliane-Josefine Sophie " })).name).toBe("Maximiliane-Josefine");
  });
});

describe("putting a file into the storage", () => {
  it("adds a new child under a new id with every key of the file", async () => {
    const ablage = new Ablage();
    const liste = new Kinderliste([new Kind("mia0000001", "Mia")]);
    ablage.kind("mia0000001").setItem(MODUS, "frei");
    const inhalt = inhaltAus(dateiMit(geuebt()));
    const kind = await kindEinspielen(ablage, liste, inhalt, { als: "neu" }, () => "neu0000001");
    expect(kind).toEqual(new Kind("neu0000001", "Mia"));
    expect(Object.fromEntries(ablage.kind("neu0000001").daten)).toEqual(geuebt());
    expect(Kinderliste.ausJson(ablage.liste).kinder.map((k) => k.id)).toEqual(["mia0000001", "neu0000001"]);
    expect(ablage.kind("mia0000001").eintraege()).toEqual([[MODUS, "frei"]]);
  });

  it("replaces a child's keys under its id, keeps what the file held damaged, and touches no other child", async () => {
    const ablage = new Ablage();
    const mia = new Kind("mia0000001", "Mia");
    const liste = new Kinderliste([mia, new Kind("ben0000001", "Ben")]);
    await ablage.kinderSchreiben(liste.alsJson());
    const vorher = ablage.liste;
    for (const [k, v] of [[MODUS, "frei"], [REKORD_APM, "300"], [WACHSTUM, '{"abgeholt":5}']] as const) {
      ablage.kind("mia0000001").setItem(k, v);
    }
    ablage.kind("ben0000001").setItem(MODUS, "abschrift");
    expect(ersetzenFrage("Mia")).toBe("Mia gibt es schon. Ersetzen oder als neues Kind anlegen?");
    const inhalt = inhaltAus(dateiMit({ [MODUS]: "lektion", [WACHSTUM]: "kaputt" }));
    await kindEinspielen(ablage, liste, inhalt, { als: "ersetzen", kind: mia });
    expect(Object.fromEntries(ablage.kind("mia0000001").daten)).toEqual({ [MODUS]: "lektion", [WACHSTUM]: '{"abgeholt":5}' });
    expect(ablage.kind("ben0000001").eintraege()).toEqual([[MODUS, "abschrift"]]);
    expect(ablage.liste).toBe(vorher);
  });
  it("forgets a new child again when the list cannot be written", async () => {
    const ablage = new Ablage();
    ablage.kinderSchreiben = () => Promise.reject(new Error("voll"));
    const liste = new Kinderliste([new Kind("ben0000001", "Ben")]);
    await expect(kindEinspielen(ablage, liste, inhaltAus(dateiMit(geuebt())), { als: "neu" })).rejects.toThrow("voll");
    expect(liste.kinder.map((k) => k.name)).toEqual(["Ben"]);
  });
});

// Any state the records can be in, written as the records write it.
const zaehlung = fc.record({ gesamt: fc.nat(), fehler: fc.nat() });
const intervalle = fc.record({ anzahl: fc.nat(), summeMs: fc.double({ min: 0, max: 1e9, noNaN: true }) });
const zeichen = fc.string({ minLength: 1, maxLength: 2 });
const finger = fc.constantFrom(...FINGER_REIHENFOLGE);
const kindZustand: fc.Arbitrary<Record<string, string>> = fc.record(
  {
    [STATISTIK]: fc.tuple(fc.array(fc.tuple(zeichen, zaehlung)), fc.array(fc.tuple(finger, zaehlung))).map(([z, f]) => {
      const s = new Statistik();
      for (const [k, v] of z) s.jeZeichen.set(k, v);
      for (const [k, v] of f) s.jeFinger.set(k, v);
      return s.alsJson();
    }),
    [TEMPO]: fc.tuple(fc.array(fc.tuple(zeichen, intervalle)), fc.array(fc.tuple(finger, intervalle))).map(([z, f]) => {
      const t = new Tempo();
      for (const [k, v] of z) t.jeZeichen.set(k, v);
      for (const [k, v] of f) t.jeFinger.set(k, v);
      return t.alsJson();
    }),
    [FORTSCHRITT]: fc
      .array(
        fc.tuple(
          fc.constantFrom(...LEKTIONEN.map((l) => l.id)),
          fc.record({
            besteApm: fc.double({ min: 0, max: 900, noNaN: true }),
            besteGenauigkeit: fc.double({ min: 0, max: 1, noNaN: true }),
            laeufe: fc.nat(),
            geschafft: fc.boolean(),
          }),
        ),
      )
      .map((eintraege) => {
        const f = new Fortschritt();
        for (const [id, stand] of eintraege) f.stand.set(id, stand);
        return f.alsJson();
      }),
    [EIGENE_TEXTE]: fc
      .array(fc.record({ titel: fc.string(), text: fc.string({ minLength: 1 }) }), { maxLength: 4 })
      .map((texte) => {
        const e = new EigeneTexte();
        for (const { titel, text } of texte) e.hinzufuegen(titel, text);
        return e.alsJson();
      }),
    [WACHSTUM]: fc.integer({ min: 0, max: 5 }).map((stufe) => new Wachstum(stufe).alsJson()),
    [EINSTELLUNGEN]: fc
      .record({
        groesse: fc.double({ min: 0.6, max: 2.4, noNaN: true }),
        an: fc.boolean(),
        dauer: fc.integer({ min: 1, max: 120 }),
        apm: fc.integer({ min: 10, max: 900 }),
      })
      .map(({ groesse, an, dauer, apm }) => {
        const e = vorgaben();
        e.darstellung.groesse = groesse;
        e.stimme.an = an;
        e.abschrift.dauerMinuten = dauer;
        e.lektionsziele["grund"] = { apm, genauigkeit: 0.9 };
        const s = new ZwischenSpeicher();
        Einstellungen.speichern(e, s);
        return s.getItem(EINSTELLUNGEN) ?? "";
      }),
    [REKORD_APM]: fc.nat().map(String),
    [LEKTION]: fc.constantFrom(...LEKTIONEN.map((l) => l.id)),
    [MODUS]: fc.constantFrom("frei", "lektion", "abschrift"),
    [ABSCHRIFTTEXT]: fc.oneof(fc.constantFrom(...VORLAGEN.map((v) => v.id)), fc.nat({ max: 9 }).map((n) => `eigen-${n + 1}`)),
  },
  { requiredKeys: [] },
);
const name = fc.string({ minLength: 1, maxLength: 20 }).filter((n) => n.trim() === n && n !== "");

describe("the way there and back", () => {
  it("brings any child state back to itself, key by key", async () => {
    await fc.assert(
      fc.asyncProperty(name, kindZustand, async (kindName, zustand) => {
        const text = await kindDateiAus(kindName, new ZwischenSpeicher(Object.entries(zustand)), JETZT);
        const inhalt = inhaltAus(text);
        expect(inhalt.ausgelassen).toEqual([]);
        const ablage = new Ablage();
        const kind = await kindEinspielen(ablage, new Kinderliste(), inhalt, { als: "neu" }, () => "k000000001");
        expect(kind.name).toBe(kindName);
        expect(Object.fromEntries(ablage.kind("k000000001").daten)).toEqual(zustand);
        expect([...ablage.kind("k000000001").daten.keys()].every((k) => (KIND_SCHLUESSEL as readonly string[]).includes(k))).toBe(true);
      }),
    );
  });
});
