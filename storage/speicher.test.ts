import { afterEach, describe, expect, it, vi } from "vitest";
import { neuerSpeicher } from "../tests/support/testspeicher.js";

describe("aktiverSpeicher", () => {
  afterEach(() => {
    vi.unstubAllGlobals();
    vi.resetModules();
  });

  it("is the local storage until a storage is set, then the one set", async () => {
    vi.stubGlobal("localStorage", neuerSpeicher());
    const { aktiverSpeicher, aktiverSpeicherSetzen } = await import("./speicher.js");
    expect(aktiverSpeicher()).toBe(globalThis.localStorage);
    expect(aktiverSpeicher().getItem("klackerlo:nie:v1")).toBeNull();

    const kindSpeicher = neuerSpeicher();
    aktiverSpeicherSetzen(kindSpeicher);
    expect(aktiverSpeicher()).toBe(kindSpeicher);
  });

  it("is evaluated at each call of a record's default", async () => {
    const { aktiverSpeicherSetzen } = await import("./speicher.js");
    const { Statistik: S } = await import("../core/index.js");
    const ablage = neuerSpeicher();
    aktiverSpeicherSetzen(ablage);
    const s = new S();
    s.buchen({ zeichen: "a", erwartet: "a", richtig: true });
    s.speichern();
    expect(S.laden().alsJson()).toBe(s.alsJson());
    expect(ablage.daten.has("klackerlo:statistik:v1")).toBe(true);
  });
});
