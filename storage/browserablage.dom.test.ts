import { describe, expect, it } from "vitest";
import { BrowserAblage, type GeteilterSpeicher } from "./browserablage.dom.js";

// Local storage in miniature, with its key list.
class FakeLokal implements GeteilterSpeicher {
  readonly daten = new Map<string, string>();
  constructor(eintraege: Record<string, string> = {}) {
    for (const [k, v] of Object.entries(eintraege)) this.daten.set(k, v);
  }
  get length(): number {
    return this.daten.size;
  }
  key(i: number): string | null {
    return [...this.daten.keys()][i] ?? null;
  }
  getItem(k: string): string | null {
    return this.daten.get(k) ?? null;
  }
  setItem(k: string, v: string): void {
    this.daten.set(k, v);
  }
  removeItem(k: string): void {
    this.daten.delete(k);
  }
}

describe("BrowserAblage", () => {
  it("deletes every key of one child and nothing of another child or the list", async () => {
    const lokal = new FakeLokal({
      "klackerlo:kind:aaa:statistik:v1": "1",
      "klackerlo:kind:aaab:statistik:v1": "2",
      "klackerlo:kind:aaa:modus:v1": "frei",
      "klackerlo:kinder:v1": "{}",
      "klackerlo:kind:bbb:modus:v1": "frei",
      "klackerlo:kind:aaa:tempo:v1": "3",
      "klackerlo:statistik:v1": "alt",
    });
    await new BrowserAblage(lokal).kindLoeschen("aaa");
    expect([...lokal.daten.keys()]).toEqual([
      "klackerlo:kind:aaab:statistik:v1",
      "klackerlo:kinder:v1",
      "klackerlo:kind:bbb:modus:v1",
      "klackerlo:statistik:v1",
    ]);
  });

  it("keeps the list and the children's data under their keys", async () => {
    const lokal = new FakeLokal();
    const ablage = new BrowserAblage(lokal);
    expect(await ablage.kinderLesen()).toBeNull();
    await ablage.kinderSchreiben('{"kinder":[]}');
    const kind = await ablage.kindOeffnen("k1");
    kind.setItem("klackerlo:wachstum:v1", '{"abgeholt":2}');
    expect(await ablage.kindEintrag("k1", "klackerlo:wachstum:v1")).toBe('{"abgeholt":2}');
    expect(await ablage.kindEintrag("k2", "klackerlo:wachstum:v1")).toBeNull();
    expect(Object.fromEntries(lokal.daten)).toEqual({
      "klackerlo:kinder:v1": '{"kinder":[]}',
      "klackerlo:kind:k1:wachstum:v1": '{"abgeholt":2}',
    });
  });
});
