// The per-child settings record: defaults, the forgiving merge of a stored record, load and save.

import { vorgabeRegeln, type AbschriftRegeln, type Notenstufe } from "../copytest/index.js";
import { istAnteil, istObjekt, istZahlAbNull, type JsonObjekt } from "../core/index.js";
import { LEKTIONEN, type Lektionsziel } from "../lessons/index.js";
import { EINSTELLUNGEN } from "../storage/schluessel.js";
import { aktiverSpeicher, lesen, schreiben, type Speicher } from "../storage/speicher.js";
import { SCHRIFTEN } from "./schriften.js";

/** Font and size of the text sheet. */
export interface Darstellung {
  /** Id of a font of `SCHRIFTEN`. */
  schrift: string;
  /** Factor on the sheet's text size, 0.6 to 2.4. */
  groesse: number;
}

/** The monster's voice. */
export interface StimmeEinstellung {
  /** The monster speaks its lines. */
  an: boolean;
  /** Volume, 0 to 1. */
  lautstaerke: number;
}

/** Whether the on-screen keyboard is shown, per practice area. */
export interface TastaturEinstellung {
  /** In free practice. */
  frei: boolean;
  /** In the lessons. */
  lektion: boolean;
  /** In the copy-text test. */
  abschrift: boolean;
}

/** The groups of a settings record, as given to the constructor. */
export interface EinstellungsGruppen {
  /** Font and size of the sheet. */
  darstellung: Darstellung;
  /** The monster's voice. */
  stimme: StimmeEinstellung;
  /** The on-screen keyboard per area. */
  tastatur: TastaturEinstellung;
  /** The rules of the copy-text test. */
  abschrift: AbschriftRegeln;
  /** The goal of every lesson. */
  lektionsziele: Record<string, Lektionsziel>;
}

/** One child's settings record. */
export class Einstellungen implements EinstellungsGruppen {
  /** Font and size of the sheet. */
  darstellung: Darstellung;
  /** The monster's voice. */
  stimme: StimmeEinstellung;
  /** The on-screen keyboard per area. */
  tastatur: TastaturEinstellung;
  /** The rules of the copy-text test. */
  abschrift: AbschriftRegeln;
  /** The goal of every lesson. */
  lektionsziele: Record<string, Lektionsziel>;

  /** Builds a record from its five groups, taken as they are. */
  constructor(gruppen: EinstellungsGruppen) {
    this.darstellung = gruppen.darstellung;
    this.stimme = gruppen.stimme;
    this.tastatur = gruppen.tastatur;
    this.abschrift = gruppen.abschrift;
    this.lektionsziele = gruppen.lektionsziele;
  }

  /** The child's settings from the storage; anything missing or unreadable takes its default. */
  static laden(speicher: Speicher = aktiverSpeicher()): Einstellungen {
    try {
      const wert = lesen(speicher, EINSTELLUNGEN);
      if (wert == null || wert === "") return vorgaben();
      const gespeichert: unknown = JSON.parse(wert);
      if (!istObjekt(gespeichert)) return vorgaben();
      return zusammenfuehren(vorgaben(), gespeichert);
    } catch {
      return vorgaben();
    }
  }

  /** Writes the record as it is; a failed write is ignored. */
  static speichern(einstellungen: EinstellungsGruppen, speicher: Speicher = aktiverSpeicher()): void {
    const { darstellung, stimme, tastatur, abschrift, lektionsziele } = einstellungen;
    let json: string;
    try {
      json = JSON.stringify({ darstellung, stimme, tastatur, abschrift, lektionsziele });
    } catch {
      return;
    }
    schreiben(speicher, EINSTELLUNGEN, json);
  }
}

/** A fresh record with every default; the caller may change it. */
export function vorgaben(): Einstellungen {
  return new Einstellungen({
    darstellung: { schrift: "fredoka", groesse: 1 },
    stimme: { an: true, lautstaerke: 0.8 },
    tastatur: { frei: true, lektion: true, abschrift: false },
    abschrift: vorgabeRegeln(),
    lektionsziele: Object.fromEntries(LEKTIONEN.map((l) => [l.id, { apm: l.ziel.apm, genauigkeit: l.ziel.genauigkeit }])),
  });
}

/** The value if it is a finite number from `min` to `max` inclusive; otherwise the default, never a bound. */
export function zahlImBereich(wert: unknown, vorgabe: number, min: number, max: number): number {
  return typeof wert === "number" && Number.isFinite(wert) && wert >= min && wert <= max ? wert : vorgabe;
}

function wahrheit(wert: unknown, vorgabe: boolean): boolean {
  return typeof wert === "boolean" ? wert : vorgabe;
}

function gruppe(wert: unknown): JsonObjekt {
  return istObjekt(wert) ? wert : {};
}

// A scale without a single usable row would grade nothing: every copy, a clean one too, would
// be over the error limit. Such a scale, empty or with every row damaged, loads as the default.
function skalaLesen(wert: unknown, vorgabe: readonly Notenstufe[]): Notenstufe[] {
  const zeilen = Array.isArray(wert)
    ? wert.filter(
        (stufe): stufe is Notenstufe => istObjekt(stufe) && typeof stufe.bis === "number" && typeof stufe.note === "number",
      )
    : [];
  if (zeilen.length === 0) return vorgabe.map((stufe) => ({ ...stufe }));
  return zeilen.sort((a, b) => a.bis - b.bis);
}

// A goal is a speed from 0 on and an accuracy from 0 to 1; any other goal could never be
// reached or would be reached by every run.
function istZiel(wert: unknown): wert is Lektionsziel {
  return istObjekt(wert) && istZahlAbNull(wert.apm) && istAnteil(wert.genauigkeit);
}

/** A complete, valid record: each stored field that passes its test, else the default. */
export function zusammenfuehren(vorgabe: EinstellungsGruppen, gespeichert: unknown): Einstellungen {
  const alles = gruppe(gespeichert);
  const darstellung = gruppe(alles.darstellung);
  const stimme = gruppe(alles.stimme);
  const tastatur = gruppe(alles.tastatur);
  const abschrift = gruppe(alles.abschrift);
  const v = vorgabe.abschrift;
  const schrift = darstellung.schrift;
  // Goals stored for lessons that no longer exist are kept; a goal out of range or of the wrong type is not.
  const ziele = Object.entries(gruppe(alles.lektionsziele)).filter(([, ziel]) => istZiel(ziel));
  return new Einstellungen({
    darstellung: {
      schrift:
        typeof schrift === "string" && SCHRIFTEN.some((s) => s.id === schrift) ? schrift : vorgabe.darstellung.schrift,
      groesse: zahlImBereich(darstellung.groesse, vorgabe.darstellung.groesse, 0.6, 2.4),
    },
    stimme: {
      an: wahrheit(stimme.an, vorgabe.stimme.an),
      lautstaerke: zahlImBereich(stimme.lautstaerke, vorgabe.stimme.lautstaerke, 0, 1),
    },
    tastatur: {
      frei: wahrheit(tastatur.frei, vorgabe.tastatur.frei),
      lektion: wahrheit(tastatur.lektion, vorgabe.tastatur.lektion),
      abschrift: wahrheit(tastatur.abschrift, vorgabe.tastatur.abschrift),
    },
    abschrift: {
      dauerMinuten: zahlImBereich(abschrift.dauerMinuten, v.dauerMinuten, 1, 120),
      mindestAnschlaege: zahlImBereich(abschrift.mindestAnschlaege, v.mindestAnschlaege, 0, 100000),
      umschaltZaehlt: wahrheit(abschrift.umschaltZaehlt, v.umschaltZaehlt),
      fehlerSchonfrist: zahlImBereich(abschrift.fehlerSchonfrist, v.fehlerSchonfrist, 0, 20),
      letzteAnschlaegeFrei: zahlImBereich(abschrift.letzteAnschlaegeFrei, v.letzteAnschlaegeFrei, 0, 100),
      korrigieren: wahrheit(abschrift.korrigieren, v.korrigieren),
      skala: skalaLesen(abschrift.skala, v.skala),
    },
    // Built from entries so that a stored id such as "__proto__" stays a plain member.
    lektionsziele: Object.fromEntries([
      ...Object.entries(vorgabe.lektionsziele).map(([id, ziel]) => [id, { ...ziel }]),
      ...ziele,
    ]) as Record<string, Lektionsziel>,
  });
}
