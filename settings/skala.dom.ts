// The grade-scale editor of the settings dialog: one row of fields per grade, each edit written
// straight back into the working copy it was built from.

import type { Notenstufe } from "../copytest/index.js";
import { el } from "../profiles/el.dom.js";

function zahlenfeld(wert: number, grenzen: { min: string; max: string; step: string }, name: string): HTMLInputElement {
  const feld = el("input", { type: "number", ...grenzen, "aria-label": name });
  // An empty grade or limit stays empty, so that reading the dialog can drop the row.
  feld.value = Number.isFinite(wert) ? String(wert) : "";
  return feld;
}

/** Rebuilds the editor in `behaelter` from `skala`; the fields write into the rows of `skala` as the user types. */
export function skalaBauen(behaelter: HTMLElement, skala: Notenstufe[]): void {
  const zeilen = skala.map((stufe) => {
    const bis = zahlenfeld(stufe.bis, { min: "0", max: "100", step: "0.01" }, "bis Fehlerprozent");
    const note = zahlenfeld(stufe.note, { min: "1", max: "6", step: "1" }, "Note");
    note.classList.add("schmal");
    const name = el("input", { type: "text", "aria-label": "Name der Note", autocomplete: "off" });
    name.value = stufe.name;
    // An empty field reads as NaN; the row then drops out when the dialog is read.
    bis.addEventListener("input", () => (stufe.bis = bis.valueAsNumber));
    note.addEventListener("input", () => (stufe.note = note.valueAsNumber));
    name.addEventListener("input", () => (stufe.name = name.value));
    const teile = [el("span", {}, "bis"), bis, el("span", {}, "% ="), note, name];
    return el("div", { class: "skala-zeile" }, ...teile.flatMap((teil, i) => (i === 0 ? [teil] : [" ", teil])));
  });
  behaelter.replaceChildren(...zeilen);
}

/** The rows of a working scale that have a limit and a grade, as copies sorted by ascending limit. */
export function skalaAusArbeitskopie(skala: readonly Notenstufe[]): Notenstufe[] {
  return skala
    .filter((stufe) => Number.isFinite(stufe.bis) && Number.isFinite(stufe.note))
    .map((stufe) => ({ bis: stufe.bis, note: stufe.note, name: stufe.name }))
    .sort((a, b) => a.bis - b.bis);
}

/** What the editor says when no row of the scale has both a limit and a grade. */
export const SKALA_LEER = "Die Notenskala braucht mindestens eine Stufe mit Grenze und Note.";

/**
 * Marks the editor invalid while the working scale has no row with a limit and a grade, so that
 * the dialog refuses to apply it like any other invalid field: a scale without rows would fail
 * every copy, a clean one too. The first empty field carries the message; every other field is
 * cleared of it.
 */
export function skalaPruefen(behaelter: HTMLElement, skala: readonly Notenstufe[]): void {
  const felder = [...behaelter.querySelectorAll<HTMLInputElement>('input[type="number"]')];
  for (const feld of felder) feld.setCustomValidity("");
  if (skalaAusArbeitskopie(skala).length > 0) return;
  const leer = felder.find((feld) => !Number.isFinite(feld.valueAsNumber)) ?? felder[0];
  leer?.setCustomValidity(SKALA_LEER);
}
