// Choosing what is practised: stepping through and picking lessons, copy texts and own texts.
import type { Vorlage } from "../../copytest/index.js";
import { LEKTIONEN, type Lektion } from "../../lessons/index.js";
import { ABSCHRIFTTEXT, LEKTION } from "../../profiles/schluessel.js";
import { schreiben } from "../../profiles/speicher.js";
import * as abschrift from "../bereiche/abschrift.dom.js";
import type { Steuerung } from "../bildschirm/steuerung.dom.js";

/** Steps to the previous or next lesson; nothing at the ends. */
export function lektionBlaettern(s: Steuerung, schritt: number): void {
  const naechste = LEKTIONEN[LEKTIONEN.indexOf(s.lektion) + schritt];
  if (naechste != null) lektionWaehlen(s, naechste);
}

/** Steps through the copy texts; nothing at the ends or while a copy runs. */
export function vorlageBlaettern(s: Steuerung, schritt: number): void {
  if (s.abschriftLaeuft) return;
  const alle = s.alleVorlagen();
  const naechste = alle[alle.findIndex((v) => v.id === s.vorlage.id) + schritt];
  if (naechste != null) vorlageWaehlen(s, naechste);
}

/** Makes a lesson current and starts a fresh series over it; an own text ends here. */
export function lektionWaehlen(s: Steuerung, wahl: Lektion): void {
  s.lektion = wahl;
  s.eigenerText = null;
  schreiben(s.speicher, LEKTION, wahl.id);
  s.neuesStueck(true);
  s.wahlZeileBauen();
  s.eingabeFokussieren();
}

/** Makes a copy text current and prepares a copy over it; nothing while a copy runs. */
export function vorlageWaehlen(s: Steuerung, wahl: Vorlage): void {
  if (s.abschriftLaeuft) return;
  s.vorlage = wahl;
  schreiben(s.speicher, ABSCHRIFTTEXT, wahl.id);
  abschrift.vorbereiten(s);
  s.eingabeFokussieren();
}

/** Practises an own text: as the copy text in copy mode, else as the lesson text. */
export function eigenenTextUeben(s: Steuerung, id: string): void {
  const text = s.eigeneTexte.finden(id);
  if (text == null) return;
  if (s.modus === "abschrift") {
    s.vorlage = text;
    schreiben(s.speicher, ABSCHRIFTTEXT, id);
    // A copy that was running is dropped without a result.
    abschrift.vorbereiten(s);
  } else {
    // Set first, so the switch already puts the own text on the sheet instead of a lesson piece.
    s.eigenerText = text.text;
    s.modusWechseln("lektion");
    s.neuesStueck(true);
    s.wahlZeileBauen();
  }
  s.eingabeFokussieren();
}
