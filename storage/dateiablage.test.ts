import { afterEach, beforeEach, describe, expect, it, vi } from "vitest";
import type { Store, StoreClient, StoreOptions } from "./ablage.js";
import { DateiAblage, DateiKindSpeicher, type DateiUmgebung } from "./dateiablage.js";
import { wegschreibenAbwarten } from "./speicher.js";

// A store service in miniature: one memory per file name, a file copy on save, and a log of
// every command so the tests can see what went over the bridge.
class FakeDienst implements StoreClient {
  readonly speicher = new Map<string, Map<string, unknown>>();
  readonly dateien = new Map<string, string>();
  readonly protokoll: string[] = [];
  scheitert: (befehl: string) => boolean = () => false;
  /** While set, every command waits for it before it is answered. */
  sperre: Promise<void> | null = null;

  datei(name: string, inhalt: Record<string, unknown>): void {
    this.dateien.set(name, JSON.stringify(inhalt, null, 2));
  }

  gespeichert(name: string): unknown {
    const text = this.dateien.get(name);
    return text == null ? undefined : JSON.parse(text);
  }

  async load(path: string, options: StoreOptions): Promise<Store> {
    expect(options).toEqual({ autoSave: false, defaults: {} });
    let daten = this.speicher.get(path);
    if (daten == null) {
      const text = this.dateien.get(path);
      daten = new Map(Object.entries(text == null ? {} : (JSON.parse(text) as Record<string, unknown>)));
      this.speicher.set(path, daten);
    }
    const d = daten;
    const befehl = async <T>(text: string, tun: () => T): Promise<T> => {
      await Promise.resolve();
      this.protokoll.push(text);
      if (this.sperre != null) await this.sperre;
      if (this.scheitert(text)) throw new Error("kaputt: " + text);
      return tun();
    };
    return {
      get: (k) => befehl(`get ${k}`, () => d.get(k)),
      set: (k, v) => befehl(`set ${k}=${String(v)}`, () => void d.set(k, v)),
      delete: (k) => befehl(`delete ${k}`, () => d.delete(k)),
      clear: () => befehl("clear", () => d.clear()),
      entries: () => befehl("entries", () => [...d]),
      save: () => befehl(`save ${path}`, () => void this.dateien.set(path, JSON.stringify(Object.fromEntries(d), null, 2))),
    };
  }
}

function umgebung(): DateiUmgebung & { verlassen: () => void; beiDauerfehler?: () => void; beiErholung?: () => void } {
  const rueckrufe: Array<() => void> = [];
  return {
    wecker: { stellen: (ms, f) => setTimeout(f, ms), abstellen: (h) => clearTimeout(h as ReturnType<typeof setTimeout>) },
    beimVerlassen: (f) => void rueckrufe.push(f),
    verlassen: () => rueckrufe.forEach((f) => f()),
  };
}

async function oeffnen(dienst = new FakeDienst()) {
  const seite = umgebung();
  const ablage = await DateiAblage.oeffnen(dienst, seite);
  const kind = await ablage.kindOeffnen("k1");
  dienst.protokoll.length = 0;
  return { dienst, seite, ablage, kind };
}

beforeEach(() => void vi.useFakeTimers());
afterEach(() => void vi.useRealTimers());

describe("DateiKindSpeicher write-back", () => {
  it("sends each change at once and saves the file once, 250 ms after the last change", async () => {
    const { dienst, kind } = await oeffnen();
    kind.setItem("a", "1");
    await vi.advanceTimersByTimeAsync(25);
    expect(dienst.protokoll).toEqual(["set a=1"]);
    kind.setItem("b", "1");
    await vi.advanceTimersByTimeAsync(25);
    kind.setItem("a", "2");
    await vi.advanceTimersByTimeAsync(25);
    kind.setItem("c", "1");
    await vi.advanceTimersByTimeAsync(25);
    kind.setItem("b", "2");
    await vi.advanceTimersByTimeAsync(249);
    expect(dienst.protokoll).toEqual(["set a=1", "set b=1", "set a=2", "set c=1", "set b=2"]);
    expect(dienst.gespeichert("kind-k1.json")).toBeUndefined();
    await vi.advanceTimersByTimeAsync(1);
    expect(dienst.protokoll.slice(5)).toEqual(["save kind-k1.json"]);
    expect(dienst.gespeichert("kind-k1.json")).toEqual({ a: "2", b: "2", c: "1" });
  });

  it("sends every change before earlier commands are answered, in the order they were made", async () => {
    const { dienst, kind } = await oeffnen();
    let freigeben = () => undefined as void;
    dienst.sperre = new Promise<void>((r) => (freigeben = r));
    kind.setItem("a", "1");
    kind.setItem("a", "2");
    kind.removeItem("b");
    kind.setItem("b", "3");
    await vi.advanceTimersByTimeAsync(0);
    expect(dienst.protokoll).toEqual(["set a=1", "set a=2", "set b=3"]);
    freigeben();
    await vi.advanceTimersByTimeAsync(250);
    expect(dienst.protokoll.slice(3)).toEqual(["save kind-k1.json"]);
    expect(dienst.gespeichert("kind-k1.json")).toEqual({ a: "2", b: "3" });
  });

  it("a key set and removed within one burst never reaches the file", async () => {
    const dienst = new FakeDienst();
    dienst.datei("kind-k1.json", { alt: "x" });
    const { kind } = await oeffnen(dienst);
    kind.setItem("neu", "1");
    kind.removeItem("neu");
    kind.removeItem("alt");
    await vi.advanceTimersByTimeAsync(250);
    expect(dienst.protokoll).toEqual(["set neu=1", "delete neu", "delete alt", "save kind-k1.json"]);
    expect(dienst.gespeichert("kind-k1.json")).toEqual({});
  });

  it("saves at once when the page is left, and sends nothing when nothing changed", async () => {
    const { dienst, seite, kind } = await oeffnen();
    kind.setItem("modus", "lektion");
    seite.verlassen();
    await vi.advanceTimersByTimeAsync(0);
    expect(dienst.protokoll).toEqual(["set modus=lektion", "save kind-k1.json"]);
    seite.verlassen();
    await vi.advanceTimersByTimeAsync(1000);
    expect(dienst.protokoll).toHaveLength(2);
    expect(kind.ausstehend).toBe(false);
  });

  it("lets an unchanged write wait for the next change without starting the timer", async () => {
    const dienst = new FakeDienst();
    dienst.datei("kind-k1.json", { a: "1" });
    const { kind } = await oeffnen(dienst);
    kind.setItem("a", "1");
    await vi.advanceTimersByTimeAsync(1000);
    expect(dienst.protokoll).toEqual([]);
    kind.setItem("b", "2");
    await vi.advanceTimersByTimeAsync(250);
    expect(dienst.protokoll).toEqual(["set a=1", "set b=2", "save kind-k1.json"]);
  });

  it("keeps the keys of a failed command and sends them with the next change", async () => {
    const { dienst, kind } = await oeffnen();
    dienst.scheitert = (befehl) => befehl === "set b=1";
    kind.setItem("a", "1");
    kind.setItem("b", "1");
    kind.setItem("c", "1");
    await vi.advanceTimersByTimeAsync(0);
    expect(dienst.protokoll).toEqual(["set a=1", "set b=1", "set c=1"]);
    expect([...kind.geaendert]).toEqual(["b"]);
    expect(kind.ausstehend).toBe(true);
    // The write-back finds the failed command and saves nothing yet.
    await vi.advanceTimersByTimeAsync(250);
    expect(dienst.protokoll.slice(3)).toEqual(["set b=1"]);

    dienst.scheitert = () => false;
    dienst.protokoll.length = 0;
    kind.setItem("d", "1");
    await vi.advanceTimersByTimeAsync(250);
    expect(dienst.protokoll).toEqual(["set b=1", "set d=1", "save kind-k1.json"]);
    expect(dienst.gespeichert("kind-k1.json")).toEqual({ a: "1", b: "1", c: "1", d: "1" });
  });

  it("keeps the changes pending when the save fails, and saves them with the next write-back", async () => {
    const { dienst, kind } = await oeffnen();
    dienst.scheitert = (befehl) => befehl.startsWith("save");
    kind.setItem("a", "1");
    await kind.wegschreiben();
    expect(kind.ausstehend).toBe(true);
    dienst.scheitert = () => false;
    await kind.wegschreiben();
    expect(kind.ausstehend).toBe(false);
    expect(dienst.gespeichert("kind-k1.json")).toEqual({ a: "1" });
  });

  it("tells the page once when write-backs keep failing, and again when saving works", async () => {
    const dienst = new FakeDienst();
    const seite = umgebung();
    const meldungen: string[] = [];
    seite.beiDauerfehler = () => void meldungen.push("gemeldet");
    seite.beiErholung = () => void meldungen.push("wieder gut");
    const kind = await (await DateiAblage.oeffnen(dienst, seite)).kindOeffnen("k1");
    const schreiben = async (wert: string, scheitern: boolean) => {
      dienst.scheitert = (befehl) => scheitern && befehl.startsWith("save");
      kind.setItem("a", wert);
      await vi.advanceTimersByTimeAsync(250);
    };
    await schreiben("1", true);
    await schreiben("2", false); // a success starts the count again
    await schreiben("3", true);
    expect(meldungen).toEqual([]);
    await schreiben("4", true);
    expect(meldungen).toEqual(["gemeldet"]);
    await schreiben("5", true);
    expect(meldungen).toEqual(["gemeldet"]);
    await schreiben("6", false);
    expect(meldungen).toEqual(["gemeldet", "wieder gut"]);
    await schreiben("7", true);
    await schreiben("8", true);
    expect(meldungen).toEqual(["gemeldet", "wieder gut", "gemeldet"]);
    // The program goes on from memory.
    expect(kind.getItem("a")).toBe("8");
  });

  it("waiting for the write-back also waits for commands already on the way", async () => {
    const { dienst, kind } = await oeffnen();
    kind.setItem("a", "1");
    await vi.advanceTimersByTimeAsync(0);
    let freigeben = () => undefined as void;
    dienst.sperre = new Promise<void>((r) => (freigeben = r));
    // The timer's save and the command of a later change are on the way, unanswered.
    await vi.advanceTimersByTimeAsync(250);
    kind.setItem("c", "1");
    let fertig = false;
    const warten = wegschreibenAbwarten(kind).then(() => (fertig = true));
    await vi.advanceTimersByTimeAsync(0);
    expect(fertig).toBe(false);
    freigeben();
    await warten;
    expect(dienst.protokoll).toEqual(["set a=1", "save kind-k1.json", "set c=1", "save kind-k1.json"]);
    expect(dienst.gespeichert("kind-k1.json")).toEqual({ a: "1", c: "1" });
  });
});

describe("DateiAblage", () => {
  it("opens a child's text values only and leaves other values in the file", async () => {
    const dienst = new FakeDienst();
    dienst.datei("kind-k1.json", { "klackerlo:modus:v1": "lektion", "klackerlo:rekord-apm:v1": 120, z: null });
    const { kind } = await oeffnen(dienst);
    expect(kind).toBeInstanceOf(DateiKindSpeicher);
    expect(kind.getItem("klackerlo:modus:v1")).toBe("lektion");
    expect(kind.getItem("klackerlo:rekord-apm:v1")).toBeNull();
    expect(kind.eintraege()).toEqual([["klackerlo:modus:v1", "lektion"]]);
    kind.setItem("klackerlo:modus:v1", "frei");
    await kind.wegschreiben();
    expect(dienst.gespeichert("kind-k1.json")).toEqual({ "klackerlo:modus:v1": "frei", "klackerlo:rekord-apm:v1": 120, z: null });
  });

  it("keeps the profile list in klackerlo.json and saves it before completing", async () => {
    const dienst = new FakeDienst();
    const ablage = await DateiAblage.oeffnen(dienst, umgebung());
    expect(await ablage.kinderLesen()).toBeNull();
    await ablage.kinderSchreiben('{"kinder":[]}');
    expect(dienst.gespeichert("klackerlo.json")).toEqual({ "klackerlo:kinder:v1": '{"kinder":[]}' });
    expect(await ablage.kinderLesen()).toBe('{"kinder":[]}');
  });

  it("reads one entry and deletes a child's data, leaving an empty file", async () => {
    const dienst = new FakeDienst();
    dienst.datei("kind-k2.json", { "klackerlo:wachstum:v1": '{"abgeholt":3}', zahl: 3 });
    const ablage = await DateiAblage.oeffnen(dienst, umgebung());
    expect(await ablage.kindEintrag("k2", "klackerlo:wachstum:v1")).toBe('{"abgeholt":3}');
    expect(await ablage.kindEintrag("k2", "zahl")).toBeNull();
    expect(await ablage.kindEintrag("k2", "fehlt")).toBeNull();
    await ablage.kindLoeschen("k2");
    expect(dienst.gespeichert("kind-k2.json")).toEqual({});
  });

  it.each(["../../x", "a/b", "", "K1", "a.b", "a\\b"])("names no file for the id %j: it cannot be opened and has no data", async (id) => {
    const dienst = new FakeDienst();
    const ablage = await DateiAblage.oeffnen(dienst, umgebung());
    await expect(ablage.kindOeffnen(id)).rejects.toThrow("Ungültige Kind-Id");
    expect(await ablage.kindEintrag(id, "klackerlo:wachstum:v1")).toBeNull();
    await expect(ablage.kindLoeschen(id)).resolves.toBeUndefined();
    expect([...dienst.speicher.keys()]).toEqual(["klackerlo.json"]);
  });
});
