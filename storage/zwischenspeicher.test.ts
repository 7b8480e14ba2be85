import { describe, expect, it, vi } from "vitest";
import { KindSpeicher } from "./kindspeicher.js";
import { ZwischenSpeicher } from "./zwischenspeicher.js";

describe("ZwischenSpeicher", () => {
  it("reports only real changes and keeps insertion order", () => {
    const geaendert = vi.fn();
    const speicher = new ZwischenSpeicher([["b", "1"]], geaendert);
    speicher.setItem("b", "1");
    speicher.removeItem("fehlt");
    expect(geaendert).not.toHaveBeenCalled();

    speicher.setItem("a", "2");
    speicher.setItem("b", "3");
    speicher.removeItem("b");
    expect(geaendert).toHaveBeenCalledTimes(3);
    expect(speicher.getItem("b")).toBeNull();
    speicher.setItem("c", "4");
    expect(speicher.eintraege()).toEqual([
      ["a", "2"],
      ["c", "4"],
    ]);
  });
});

describe("KindSpeicher", () => {
  it.each([
    ["klackerlo:tempo:v1", "klackerlo:kind:k3x9q0ab7m:tempo:v1"],
    ["klackerlo:statistik:v1", "klackerlo:kind:k3x9q0ab7m:statistik:v1"],
    ["x", "x"],
    ["klackerlo", "klackerlo"],
  ])("maps %s to %s", (schluessel, erwartet) => {
    expect(new KindSpeicher("k3x9q0ab7m", new ZwischenSpeicher()).schluessel(schluessel)).toBe(erwartet);
  });

  it("reads and writes through the scoped key only", () => {
    const geteilt = new ZwischenSpeicher([["klackerlo:modus:v1", "frei"]]);
    const kind = new KindSpeicher("abc", geteilt);
    expect(kind.getItem("klackerlo:modus:v1")).toBeNull();
    kind.setItem("klackerlo:modus:v1", "lektion");
    kind.removeItem("klackerlo:lektion:v1");
    expect(geteilt.eintraege()).toEqual([
      ["klackerlo:modus:v1", "frei"],
      ["klackerlo:kind:abc:modus:v1", "lektion"],
    ]);
  });
});
