// The texts of the lessons that have keys: key lessons, capital letters and digits.

import { lektionFuer, woerterAus, woerterMit } from "./katalog.js";
import type { Lektion } from "./lektionen.js";
import { Textbau, ZIELLAENGE } from "./textbau.js";
import { NOMEN } from "./woerter.js";
import { type Zufall, dreiergruppen, ziehen } from "./zufall.js";

/** Chance that a key lesson's next word is drawn from the words with a new key. */
export const ANTEIL_NEUE_WOERTER = 0.75;

const ZIFFERN: readonly string[] = [..."0123456789"];
const JAHRESANFANG: readonly string[] = ["1", "2"];

// The lesson whose text stands in for a lesson that has neither keys nor allowed characters.
const LETZTE_TASTENLEKTION = "umlaute";

/** The text of one piece of a lesson that has keys (a key lesson, "umschalt" or "ziffern"). */
export function uebungstext(lektion: Lektion, laenge = ZIELLAENGE, zufall: Zufall = Math.random): string {
  if (lektion.id === "umschalt") return grossbuchstabenText(lektion, laenge, zufall);
  if (lektion.id === "ziffern") return zahlenText(lektion, laenge, zufall);

  const neue = lektion.neu.filter((taste) => taste !== " ");
  const erlaubte = [...lektion.erlaubt.replace(/^ /, "")];
  if (neue.length === 0 && erlaubte.length === 0) {
    // The sentences and weak-spot lessons have nothing to draw from. They reach this point only
    // when the weak-spot lesson is suggested before anything was measured; a text of the last
    // key lesson keeps the child practising with every letter learnt.
    return uebungstext(lektionFuer(LETZTE_TASTENLEKTION), laenge, zufall);
  }

  const text = new Textbau();
  if (neue.length > 0) text.anhaengen(...dreiergruppen(neue, 4, zufall));

  const woerter = woerterAus(lektion.erlaubt);
  if (woerter.length >= 6) {
    // A word with two new keys stands in this list twice and is drawn twice as often.
    const mitNeuen = neue.flatMap((taste) => woerterMit(taste, lektion.erlaubt));
    const vorrat = mitNeuen.length >= 4 ? mitNeuen : woerter;
    while (text.kuerzerAls(laenge)) {
      const ausVorrat = zufall() < ANTEIL_NEUE_WOERTER;
      text.anhaengen(ziehen(ausVorrat ? vorrat : woerter, zufall));
    }
  } else {
    const quelle = neue.length > 0 ? neue : erlaubte;
    while (text.kuerzerAls(laenge)) text.anhaengen(...dreiergruppen(quelle, 3, zufall));
  }
  return text.text();
}

function grossAnfang(wort: string): string {
  return wort.charAt(0).toUpperCase() + wort.slice(1);
}

/**
 * The text of the capital-letters lesson: usable words, no groups, capitalised as German writes
 * them: the first word because it starts the text, and every noun. A child who learns capitals
 * here must not learn "Bleiben" or "Müde" along with them.
 */
export function grossbuchstabenText(lektion: Lektion, laenge = ZIELLAENGE, zufall: Zufall = Math.random): string {
  const woerter = woerterAus(lektion.erlaubt);
  const text = new Textbau();
  for (let anfang = true; text.kuerzerAls(laenge); anfang = false) {
    const wort = ziehen(woerter, zufall);
    text.anhaengen(anfang || NOMEN.has(wort) ? grossAnfang(wort) : wort);
  }
  return text.text();
}

function ziffern(anzahl: number, zufall: Zufall): string {
  let ergebnis = "";
  for (let i = 0; i < anzahl; i++) ergebnis += ziehen(ZIFFERN, zufall);
  return ergebnis;
}

/** The text of the digits lesson: year-like, time-like and three-digit numbers and counted words. */
export function zahlenText(lektion: Lektion, laenge = ZIELLAENGE, zufall: Zufall = Math.random): string {
  const woerter = woerterAus(lektion.erlaubt);
  const text = new Textbau();
  while (text.kuerzerAls(laenge)) {
    const r = zufall();
    if (r < 0.35) {
      text.anhaengen(ziehen(JAHRESANFANG, zufall) + ziffern(3, zufall));
    } else if (r < 0.6) {
      const stunde = ziffern(1, zufall);
      text.anhaengen(stunde + "." + ziffern(2, zufall));
    } else if (r < 0.8 && woerter.length > 0) {
      // One part that holds a space: the number and the word it counts.
      const zahl = ziffern(2, zufall);
      text.anhaengen(zahl + " " + ziehen(woerter, zufall));
    } else {
      text.anhaengen(ziffern(3, zufall));
    }
  }
  return text.text();
}
