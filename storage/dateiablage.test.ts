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

function umgebung(): DateiUmgebung & { verlassen: () => void; beiDauerfehler?: () => void } {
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
  it("writes a burst once, 250 ms after its last change, one command per key and one save", async () => {
    const { dienst, kind } = await oeffnen();
    kind.setItem("a", "1");
    await vi.advanceTimersByTimeAsync(25);
    kind.setItem("b", "1");
    await vi.advanceTimersByTimeAsync(25);
    kind.setItem("a", "2");
    await vi.advanceTimersByTimeAsync(25);
    kind.setItem("c", "1");
    await vi.advanceTimersByTimeAsync(25);
    kind.setItem("b", "2");
    await vi.advanceTimersByTimeAsync(249);
    expect(dienst.protokoll).toEqual([]);
    await vi.advanceTimersByTimeAsync(1);
    expect(dienst.protokoll).toEqual(["set a=2", "set b=2", "set c=1", "save kind-k1.json"]);
    expect(dienst.gespeichert("kind-k1.json")).toEqual({ a: "2", b: "2", c: "1" });
  });

  it("deletes a key that was set and removed within one burst", async () => {
    const dienst = new FakeDienst();
    dienst.datei("kind-k1.json", { alt: "x" });
    const { kind } = await oeffnen(dienst);
    kind.setItem("neu", "1");
    kind.removeItem("neu");
    kind.removeItem("alt");
    await vi.advanceTimersByTimeAsync(250);
    expect(dienst.protokoll).toEqual(["delete neu", "delete alt", "save kind-k1.json"]);
    expect(dienst.gespeichert("kind-k1.json")).toEqual({});
  });

  it("writes at once when the page is left, and sends nothing when nothing changed", async () => {
    const { dienst, seite, kind } = await oeffnen();
    kind.setItem("modus", "lektion");
    seite.verlassen();
    await vi.advanceTimersByTimeAsync(0);
    expect(dienst.protokoll).toEqual(["set modus=lektion", "save kind-k1.json"]);
    seite.verlassen();
    await vi.advanceTimersByTimeAsync(1000);
    expect(dienst.protokoll).toHaveLength(2);
  });

  it("lets an unchanged write wait for the next write-back without starting the timer", async () => {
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

  it("keeps the keys of a failed write-back and sends them with the next one", async () => {
    const { dienst, kind } = await oeffnen();
    dienst.scheitert = (befehl) => befehl === "set b=1";
    kind.setItem("a", "1");
    kind.setItem("b", "1");
    kind.setItem("c", "1");
    await vi.advanceTimersByTimeAsync(250);
    expect(dienst.protokoll).toEqual(["set a=1", "set b=1"]);
    expect([...kind.geaendert]).toEqual(["a", "b", "c"]);

    dienst.scheitert = () => false;
    dienst.protokoll.length = 0;
    kind.setItem("d", "1");
    await vi.advanceTimersByTimeAsync(250);
    expect(dienst.protokoll).toEqual(["set a=1", "set b=1", "set c=1", "set d=1", "save kind-k1.json"]);
    expect(dienst.gespeichert("kind-k1.json")).toEqual({ a: "1", b: "1", c: "1", d: "1" });
  });

  it("keeps the keys when the save fails", async () => {
    const { dienst, kind } = await oeffnen();
    dienst.scheitert = (befehl) => befehl.startsWith("save");
    kind.setItem("a", "1");
    await kind.wegschreiben();
    expect([...kind.geaendert]).toEqual(["a"]);
  });

  it("tells the page once when write-backs keep failing, not after one failure alone", async () => {
    const dienst = new FakeDienst();
    const seite = umgebung();
    const meldungen: string[] = [];
    seite.beiDauerfehler = () => void meldungen.push("gemeldet");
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
    await schreiben("6", false);
    await schreiben("7", true);
    await schreiben("8", true);
    expect(meldungen).toEqual(["gemeldet"]);
    // The program goes on from memory.
    expect(kind.getItem("a")).toBe("8");
  });

  it("waiting for the write-back also waits for one already in flight", async () => {
    const { dienst, kind } = await oeffnen();
    kind.setItem("a", "1");
    kind.setItem("b", "1");
    await vi.advanceTimersByTimeAsync(250 - 1);
    vi.advanceTimersByTime(1);
    // The timer's write-back has taken its batch but has not been answered yet.
    expect(kind.geaendert.size).toBe(0);
    kind.setItem("c", "1");
    await wegschreibenAbwarten(kind);
    expect(dienst.protokoll).toEqual(["set a=1", "set b=1", "save kind-k1.json", "set c=1", "save kind-k1.json"]);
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
