import { describe, expect, it } from "vitest";
import { type Klang, Stimme, aufnahmePfad } from "./stimme.js";

/** A clip that records what is done to it and lets the test fire its events. */
class FakeKlang implements Klang {
  lautstaerke = 1;
  gespielt = 0;
  angehalten = 0;
  private fehler: (() => void)[] = [];
  private ende: (() => void)[] = [];
  constructor(
    readonly pfad: string,
    private readonly antwort: () => Promise<void> | void,
  ) {}
  abspielen(): Promise<void> | void {
    this.gespielt++;
    return this.antwort();
  }
  anhalten(): void {
    this.angehalten++;
  }
  beiFehler(rueckruf: () => void): void {
    this.fehler.push(rueckruf);
  }
  beiEnde(rueckruf: () => void): void {
    this.ende.push(rueckruf);
  }
  fehlerMelden(): void {
    for (const f of this.fehler) f();
  }
  endeMelden(): void {
    for (const f of this.ende) f();
  }
}

function aufbau(an = true, lautstaerke = 0.8, antwort: () => Promise<void> | void = () => Promise.resolve()) {
  const klaenge: FakeKlang[] = [];
  const stimme = new Stimme({ an, lautstaerke }, (pfad) => {
    const k = new FakeKlang(pfad, antwort);
    klaenge.push(k);
    return k;
  });
  const klang = (i: number): FakeKlang => {
    const k = klaenge[i];
    if (k === undefined) throw new Error("no clip " + i);
    return k;
  };
  return { stimme, klaenge, klang };
}

describe("Stimme", () => {
  it("names each recording after its line", () => {
    expect(aufnahmePfad("lauf-rekord-1")).toBe("/stimme/lauf-rekord-1.mp3");
  });

  it("plays a line at the set volume, and silently at volume 0", () => {
    const { stimme, klang } = aufbau(true, 0.8);
    expect(stimme.sagen("gruss-erst-1")).toBe(true);
    expect(klang(0)).toMatchObject({ pfad: "/stimme/gruss-erst-1.mp3", lautstaerke: 0.8, gespielt: 1 });
    expect(stimme.laeuft).toBe(klang(0));

    const leise = aufbau(true, 0);
    expect(leise.stimme.sagen("gruss-erst-1")).toBe(true);
    expect(leise.klang(0)).toMatchObject({ lautstaerke: 0, gespielt: 1 });
  });

  it("stays silent with the voice off and makes no clip", () => {
    const { stimme, klaenge } = aufbau(false);
    expect(stimme.sagen("gruss-erst-1")).toBe(false);
    expect(klaenge).toHaveLength(0);
    expect(stimme.laeuft).toBeNull();
  });

  it("cuts the running line off the moment the next one is made", () => {
    const { stimme, klang } = aufbau();
    stimme.sagen("lauf-rund-1");
    stimme.sagen("lauf-rund-2");
    expect(klang(0).angehalten).toBe(1);
    expect(klang(1).angehalten).toBe(0);
    expect(stimme.laeuft).toBe(klang(1));
  });

  it("never tries a failed recording again, while other lines still play", () => {
    const { stimme, klaenge, klang } = aufbau();
    stimme.sagen("lauf-rund-1");
    klang(0).fehlerMelden();
    expect(stimme.laeuft).toBeNull();
    expect(stimme.sagen("lauf-rund-1")).toBe(false);
    expect(klaenge).toHaveLength(1);
    expect(stimme.sagen("lauf-rund-2")).toBe(true);
    expect(klaenge).toHaveLength(2);
    expect(stimme.fehlend).toEqual(new Set(["lauf-rund-1"]));
  });

  it("lets events of a replaced clip mark a missing line but never clear the newer clip", () => {
    const { stimme, klang } = aufbau();
    stimme.sagen("lauf-rund-1");
    stimme.sagen("lauf-rund-2");
    klang(0).fehlerMelden();
    klang(0).endeMelden();
    expect(stimme.laeuft).toBe(klang(1));
    expect(stimme.fehlend.has("lauf-rund-1")).toBe(true);
    klang(1).endeMelden();
    expect(stimme.laeuft).toBeNull();
  });

  it("follows a new setting while a clip plays", () => {
    const { stimme, klang } = aufbau(true, 0.8);
    stimme.sagen("lauf-rund-1");
    stimme.einstellen({ an: true, lautstaerke: 0.3 });
    expect(klang(0).lautstaerke).toBe(0.3);
    stimme.einstellen({ an: false, lautstaerke: 0.3 });
    expect(klang(0).angehalten).toBe(1);
    expect(stimme.laeuft).toBeNull();
    expect(stimme.sagen("lauf-rund-2")).toBe(false);
    stimme.einstellen({ an: true, lautstaerke: 0.5 });
    expect(stimme.sagen("lauf-rund-2")).toBe(true);
    expect(klang(1).lautstaerke).toBe(0.5);
  });

  it.each([
    ["a rejected promise", () => Promise.reject(new Error("NotAllowedError"))],
    [
      "a thrown refusal",
      () => {
        throw new Error("NotAllowedError");
      },
    ],
  ])("swallows a refused play request given as %s and keeps the clip", async (_fall, antwort) => {
    const { stimme, klang } = aufbau(true, 0.8, antwort);
    expect(stimme.sagen("lauf-rund-1")).toBe(true);
    await Promise.resolve();
    expect(stimme.laeuft).toBe(klang(0));
  });
});
