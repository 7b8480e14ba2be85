import { afterEach, describe, expect, it, vi } from "vitest";

describe("aktiverSpeicher", () => {
  afterEach(() => {
    vi.unstubAllGlobals();
    vi.resetModules();
  });

  it("is the local storage until a storage is set, then the one set", async () => {
    const lokal = new Map<string, string>();
    vi.stubGlobal("localStorage", {
      getItem: (k: string) => lokal.get(k) ?? null,
      setItem: (k: string, v: string) => void lokal.set(k, v),
      removeItem: (k: string) => void lokal.delete(k),
    });
    const { aktiverSpeicher, aktiverSpeicherSetzen } = await import("./speicher.js");
    expect(aktiverSpeicher()).toBe(globalThis.localStorage);
    expect(aktiverSpeicher().getItem("klackerlo:nie:v1")).toBeNull();

    const kind = new Map<string, string>();
    const kindSpeicher = {
      getItem: (k: string) => kind.get(k) ?? null,
      setItem: (k: string, v: string) => void kind.set(k, v),
      removeItem: (k: string) => void kind.delete(k),
    };
    aktiverSpeicherSetzen(kindSpeicher);
    expect(aktiverSpeicher()).toBe(kindSpeicher);
  });

  it("is evaluated at each call of a record's default", async () => {
    const { aktiverSpeicherSetzen } = await import("./speicher.js");
    const { Statistik: S } = await import("../core/index.js");
    const daten = new Map<string, string>();
    aktiverSpeicherSetzen({
      getItem: (k) => daten.get(k) ?? null,
      setItem: (k, v) => void daten.set(k, v),
      removeItem: (k) => void daten.delete(k),
    });
    const s = new S();
    s.buchen({ zeichen: "a", erwartet: "a", richtig: true });
    s.speichern();
    expect(S.laden().alsJson()).toBe(s.alsJson());
    expect(daten.has("klackerlo:statistik:v1")).toBe(true);
  });
});
