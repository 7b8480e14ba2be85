// What the scene of a collected stage shows and plays: the old and the new picture, the
// line that names what is new, and the jingle.

import { type Spruch, STUFEN_SPRUECHE } from "./sprueche.js";
import { bildFuer, HOECHSTE_STUFE } from "./wachstum.js";

/** The jingle that plays as Mumpel grows. */
export const STUFEN_KLANG = "/klang/stufe.mp3";

/** How long Mumpel takes to grow from the old picture into the new one. */
export const WACHSEN_MS = 1200;

/** How long the scene stays after growing, so the line can be read, unless a key ends it sooner. */
export const STEHEN_MS = 3600;

/** The content of one stage scene. */
export interface Stufenmoment {
  /** The picture before and after. */
  vonBild: string;
  zuBild: string;
  /** How much taller the new stage stands than the old one (the pictures share one size). */
  wachstum: number;
  /** The line that names the new feature, with its recording. */
  zeile: Spruch;
  /** The reason shown with it. */
  grund: string;
}

/** The bodies' heights in the stage pictures, from the drawing; the scene grows by their ratio. */
export const KOERPER_HOEHEN: readonly number[] = [262, 296, 332, 368, 404, 446];

/** The scene for growing from stage `von` into stage `zu` (1 to 5). */
export function stufenmoment(von: number, zu: number): Stufenmoment {
  const neu = Math.min(HOECHSTE_STUFE, Math.max(1, Math.trunc(zu) || 1));
  const alt = Math.min(neu - 1, Math.max(0, Math.trunc(von) || 0));
  const zeile = STUFEN_SPRUECHE[neu - 1];
  if (zeile === undefined) throw new Error("Keine Zeile für Stufe " + neu);
  return {
    vonBild: bildFuer(alt),
    zuBild: bildFuer(neu),
    wachstum: (KOERPER_HOEHEN[neu] ?? 1) / (KOERPER_HOEHEN[alt] ?? 1),
    zeile,
    grund: "Stufe " + neu + " von " + HOECHSTE_STUFE,
  };
}
