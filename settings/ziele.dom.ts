// The list of lesson goals in the settings dialog: one row per lesson with its speed and its
// share of correct keystrokes.

import { LEKTIONEN, type Lektion, type Lektionsziel, zielFuer } from "../lessons/index.js";
import { el } from "../profiles/el.dom.js";

/** The two goal fields of one lesson. */
export interface ZielFelder {
  /** The lesson the row belongs to. */
  readonly lektion: Lektion;
  /** Keystrokes per minute. */
  readonly tempo: HTMLInputElement;
  /** Correct keystrokes in percent. */
  readonly richtig: HTMLInputElement;
}

// The goal a lesson falls back to when a field is filled for a lesson the record has no entry for.
const ERSATZ_ZIEL: Lektionsziel = { apm: 120, genauigkeit: 0.97 };

function zahlenfeld(wert: number, min: string, max: string, step: string, name: string): HTMLInputElement {
  const feld = el("input", { type: "number", min, max, step, "aria-label": name });
  feld.value = String(Math.round(wert));
  return feld;
}

/** Rebuilds the goal list in `behaelter`, one row per lesson in catalog order, and returns its fields. */
export function zieleBauen(
  behaelter: HTMLElement,
  lektionsziele: Readonly<Record<string, Lektionsziel>>,
): ZielFelder[] {
  const felder: ZielFelder[] = [];
  const zeilen = LEKTIONEN.map((lektion) => {
    const ziel = zielFuer(lektion, lektionsziele);
    // The visible words come first in each accessible name, the lesson after them, so that a
    // screen reader tells the seventeen "Tempo" fields apart.
    const tempo = zahlenfeld(ziel.apm, "10", "900", "5", "Tempo " + lektion.name);
    const richtig = zahlenfeld(ziel.genauigkeit * 100, "50", "100", "1", "richtig " + lektion.name);
    felder.push({ lektion, tempo, richtig });
    return el(
      "div",
      { class: "ziel-zeile" },
      el("span", { class: "ziel-name" }, lektion.name),
      " ",
      el("label", {}, "Tempo ", tempo),
      " ",
      el("label", {}, "richtig ", richtig, " %"),
    );
  });
  behaelter.replaceChildren(...zeilen);
  return felder;
}

/** The goals read from the fields over a copy of `aktuell`; an empty field keeps the goal it stands for. */
export function zieleLesen(
  felder: readonly ZielFelder[],
  aktuell: Readonly<Record<string, Lektionsziel>>,
): Record<string, Lektionsziel> {
  // Built from entries so that an odd stored id such as "__proto__" stays a plain member.
  const ziele = Object.fromEntries(Object.entries(aktuell).map(([id, ziel]) => [id, { ...ziel }])) as Record<
    string,
    Lektionsziel
  >;
  const bisher = (id: string): Lektionsziel => (Object.hasOwn(ziele, id) ? (ziele[id] ?? ERSATZ_ZIEL) : ERSATZ_ZIEL);
  for (const { lektion, tempo, richtig } of felder) {
    const apm = tempo.valueAsNumber;
    if (Number.isFinite(apm)) ziele[lektion.id] = { ...bisher(lektion.id), apm };
    const prozent = richtig.valueAsNumber;
    if (Number.isFinite(prozent)) ziele[lektion.id] = { ...bisher(lektion.id), genauigkeit: prozent / 100 };
  }
  return ziele;
}
