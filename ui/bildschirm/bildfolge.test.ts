import { describe, expect, it } from "vitest";
import { Reihum, SOFORT } from "./bildfolge.js";

// A frame clock run by hand: `bild()` runs what asked for the next frame.
function uhr() {
  let warten: Array<() => void> = [];
  return {
    anfragen: (f: () => void) => void warten.push(f),
    bild: () => {
      const jetzt = warten;
      warten = [];
      for (const f of jetzt) f();
    },
    offen: () => warten.length,
  };
}

describe("the regions' turns", () => {
  it("leaves the keystroke's frame to the sheet, then draws one region a frame in order, each region's changes in theirs", () => {
    const u = uhr();
    const folge = new Reihum(u.anfragen);
    const gemalt: string[] = [];
    folge.auffrischen("kacheln", () => gemalt.push("kacheln"));
    folge.spaeter("mumpel", () => gemalt.push("mumpel"));
    folge.spaeter("tasten", () => gemalt.push("tasten 1"));
    folge.auffrischen("leiste", () => gemalt.push("leiste"));
    folge.spaeter("tasten", () => gemalt.push("tasten 2"));
    const jeBild: string[][] = [];
    while (u.offen() > 0) {
      const vorher = gemalt.length;
      u.bild();
      jeBild.push(gemalt.slice(vorher));
    }
    expect(jeBild).toEqual([[], ["tasten 1", "tasten 2"], ["leiste"], ["kacheln"], ["mumpel"]]);
  });

  it("replaces a waiting redraw of a region's state, but keeps every change made to it", () => {
    const u = uhr();
    const folge = new Reihum(u.anfragen);
    const gemalt: string[] = [];
    folge.auffrischen("kacheln", () => gemalt.push("alt"));
    folge.auffrischen("kacheln", () => gemalt.push("neu"));
    folge.spaeter("tasten", () => gemalt.push("an"));
    folge.spaeter("tasten", () => gemalt.push("aus"));
    for (let i = 0; i < 4; i++) u.bild();
    expect(gemalt).toEqual(["an", "aus", "neu"]);
    expect(u.offen()).toBe(0);
  });

  it("still lights the keyboard in a burst, when a key comes before every frame", () => {
    const u = uhr();
    const folge = new Reihum(u.anfragen);
    let gemalt = 0;
    for (let i = 0; i < 10; i++) {
      folge.spaeter("tasten", () => gemalt++);
      u.bild();
    }
    // Every second frame draws what the keys before it changed.
    expect(gemalt).toBeGreaterThanOrEqual(8);
    u.bild();
    u.bild();
    expect(gemalt).toBe(10);
  });

  it("draws at once where every region draws by itself", () => {
    const gemalt: string[] = [];
    SOFORT.spaeter("tasten", () => gemalt.push("tasten"));
    SOFORT.auffrischen("kacheln", () => gemalt.push("kacheln"));
    expect(gemalt).toEqual(["tasten", "kacheln"]);
  });
});
