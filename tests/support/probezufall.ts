// Random sources for the tests: seeded, so a failing case can be replayed, and scripted, so
// a test can name every draw.

import type { Zufall } from "../../lessons/zufall.js";

/** A seeded uniform source (mulberry32). */
export function gesaet(saat: number): Zufall {
  let a = saat >>> 0;
  return () => {
    a = (a + 0x6d2b79f5) >>> 0;
    let t = a;
    t = Math.imul(t ^ (t >>> 15), t | 1);
    t ^= t + Math.imul(t ^ (t >>> 7), t | 61);
    return ((t ^ (t >>> 14)) >>> 0) / 4294967296;
  };
}

/** A source that gives the listed values in order, then `danach` for ever, and counts its calls. */
export function folge(werte: readonly number[], danach = 0): { zufall: Zufall; aufrufe: () => number } {
  let i = 0;
  return { zufall: () => werte[i++] ?? danach, aufrufe: () => i };
}
