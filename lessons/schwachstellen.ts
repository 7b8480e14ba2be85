// The weak-spot lesson: the characters the child misses most or hesitates over longest, and
// the exercise built from them.

import type { Statistik, Tempo } from "../core/index.js";
import { woerterMit } from "./katalog.js";
import { Textbau, ZIELLAENGE } from "./textbau.js";
import { type Zufall, dreiergruppen, ziehen } from "./zufall.js";

/** The most weak characters that feed the weak-spot lesson. */
export const HOECHSTENS_SCHWACHSTELLEN = 4;

/** Chance that the weak-spot lesson's next part is a word rather than a group. */
export const ANTEIL_WOERTER = 0.7;

/**
 * The weak characters: missed ones first, then slow ones, each in its own ranking order,
 * every character once and never white space.
 */
export function schwachstellen(
  statistik: Pick<Statistik, "schwacheZeichen">,
  tempo: Pick<Tempo, "langsamsteZeichen">,
  hoechstens = HOECHSTENS_SCHWACHSTELLEN,
): string[] {
  const verfehlt = statistik.schwacheZeichen(hoechstens);
  const langsam = tempo
    .langsamsteZeichen(hoechstens)
    .map((eintrag) => eintrag.was)
    .filter((zeichen) => zeichen !== " ");
  const genommen: string[] = [];
  for (const zeichen of [...verfehlt, ...langsam]) {
    if (genommen.length >= hoechstens) break;
    if (/\s/.test(zeichen) || genommen.includes(zeichen)) continue;
    genommen.push(zeichen);
  }
  return genommen;
}

/** The weak-spot exercise for these characters, or null when there are none. */
export function schwachstellenText(
  zeichen: readonly string[],
  laenge = ZIELLAENGE,
  zufall: Zufall = Math.random,
): string | null {
  if (zeichen.length === 0) return null;
  const text = new Textbau();
  text.anhaengen(...dreiergruppen(zeichen, 4, zufall));
  // The words are not limited to learnt letters: a weak spot may sit anywhere on the keyboard.
  const woerter = zeichen.flatMap((z) => woerterMit(z));
  while (text.kuerzerAls(laenge)) {
    // With fewer than four words the choice is not drawn at all, so the source is not called.
    if (woerter.length >= 4 && zufall() < ANTEIL_WOERTER) {
      text.anhaengen(ziehen(woerter, zufall));
    } else {
      text.anhaengen(...dreiergruppen(zeichen, 1, zufall));
    }
  }
  return text.text();
}
