// The finger bar beside the keyboard: one column per finger showing either the share of
// right keystrokes or the relative speed, with weak fingers in red.

import { FINGER_NAMEN, FINGER_REIHENFOLGE, type Finger } from "../../core/finger.js";
import type { Statistik } from "../../core/statistik.js";
import { TEMPO_MINDESTANZAHL, type Tempo } from "../../core/tempo.js";
import { el, element } from "../../profiles/el.dom.js";

/** The short label under each column of the finger bar. */
export const FINGER_KURZNAMEN: Readonly<Record<Finger, string>> = Object.freeze({
  kleinL: "kl",
  ringL: "R",
  mittelL: "M",
  zeigeL: "Z",
  daumen: "D",
  zeigeR: "Z",
  mittelR: "M",
  ringR: "R",
  kleinR: "kl",
});

/** The label spelled out, shown where a finger's column is wide enough for it. */
export const FINGER_LANGNAMEN: Readonly<Record<Finger, string>> = Object.freeze({
  kleinL: "kl. Finger",
  ringL: "Ring",
  mittelL: "Mittel",
  zeigeL: "Zeige",
  daumen: "Daumen",
  zeigeR: "Zeige",
  mittelR: "Mittel",
  ringR: "Ring",
  kleinR: "kl. Finger",
});

/** What the finger bar shows: hits from the error statistics, or speed from the tempo statistics. */
export type FingerAnsicht = { art: "treffer"; statistik: Statistik } | { art: "tempo"; tempo: Tempo };

/** A finger's share of right keystrokes below this is weak. */
const TREFFER_SCHWACH = 0.9;
/** A finger's speed relative to the mean below this is weak. */
const TEMPO_SCHWACH = 0.7;

interface Saeule {
  /** Bar height from 0 to 1, or null when there is nothing to show. */
  wert: number | null;
  detail: string;
  schwach: boolean;
}

function trefferSaeule(statistik: Statistik, finger: Finger): Saeule {
  const e = statistik.jeFinger.get(finger);
  if (e === undefined || !(e.gesamt > 0)) return { wert: null, detail: "noch nichts geübt", schwach: false };
  const wert = 1 - e.fehler / e.gesamt;
  return {
    wert,
    detail: Math.round(wert * 100) + " % richtig bei " + e.gesamt + " Anschlägen",
    schwach: wert < TREFFER_SCHWACH,
  };
}

function tempoSaeule(tempo: Tempo, schnitt: number | null, finger: Finger): Saeule {
  const e = tempo.jeFinger.get(finger);
  if (e === undefined || e.anzahl < TEMPO_MINDESTANZAHL) {
    return { wert: null, detail: "noch zu wenig geschrieben", schwach: false };
  }
  const mittel = e.summeMs / e.anzahl;
  // A finger without any wait at all is as fast as can be.
  const wert = schnitt == null ? null : mittel > 0 ? Math.min(1, schnitt / mittel) : 1;
  return {
    wert,
    detail: Math.round(mittel) + " ms vor jedem Anschlag",
    schwach: wert != null && wert < TEMPO_SCHWACH,
  };
}

/** The column of one finger with its fill, built once. */
function spalteBauen(finger: Finger): HTMLElement {
  return el(
    "div",
    { class: "finger finger-" + finger },
    el("div", { class: "balken" }, el("div", { class: "fuellung" })),
    // Short and spelled-out labels both stand there for the style sheet to pick by the
    // column's width; a screen reader hears the full name instead of either.
    el("span", { class: "kurz", "aria-hidden": "true" }, FINGER_KURZNAMEN[finger]),
    el("span", { class: "lang", "aria-hidden": "true" }, FINGER_LANGNAMEN[finger]),
    el("span", { class: "finger-name" }, FINGER_NAMEN[finger]),
  );
}

/**
 * Draws the finger bar in the container, one column per finger. The columns are built the
 * first time and then only changed where a value changed: the bar follows keystrokes, and
 * new columns would lay out and draw the whole bar on every redraw.
 */
export function fingerleisteZeichnen(container: HTMLElement, ansicht: FingerAnsicht): void {
  const schnitt = ansicht.art === "tempo" ? ansicht.tempo.schnittMs() : null;
  const gebaut =
    container.children.length === FINGER_REIHENFOLGE.length &&
    FINGER_REIHENFOLGE.every((finger, i) => container.children[i]?.classList.contains("finger-" + finger));
  if (!gebaut) container.replaceChildren(...FINGER_REIHENFOLGE.map(spalteBauen));
  FINGER_REIHENFOLGE.forEach((finger, i) => {
    const spalte = container.children[i] as HTMLElement;
    const fuellung = spalte.querySelector<HTMLElement>(".fuellung");
    if (fuellung == null) return;
    const saeule =
      ansicht.art === "treffer" ? trefferSaeule(ansicht.statistik, finger) : tempoSaeule(ansicht.tempo, schnitt, finger);
    const titel = FINGER_NAMEN[finger] + ": " + saeule.detail;
    if (spalte.title !== titel) spalte.title = titel;
    fuellung.classList.toggle("schwach", saeule.schwach);
    const hoehe = (saeule.wert == null ? 0 : Math.round(saeule.wert * 100)) + "%";
    if (fuellung.style.height !== hoehe) fuellung.style.height = hoehe;
  });
}

/** The finger bar with its title: tempo per finger in free practice, hits elsewhere. */
export class Fingerleiste {
  private readonly leiste = element("finger-leiste");
  private readonly titel = element("leiste-titel");

  /** Redraws the bar from the statistics it shows. */
  zeigen(ansicht: FingerAnsicht): void {
    const titel = ansicht.art === "tempo" ? "Tempo je Finger" : "Treffer je Finger";
    fingerleisteZeichnen(this.leiste, ansicht);
    if (this.titel.textContent !== titel) this.titel.textContent = titel;
    if (this.leiste.getAttribute("aria-label") !== titel) this.leiste.setAttribute("aria-label", titel);
  }
}
