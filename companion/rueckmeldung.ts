import { FINGER_NAMEN, type Finger, type Messwerte, ganzzahlText, prozentText } from "../core/index.js";
import { type Lektionsziel, bestwertZaehlt } from "../lessons/index.js";
import {
  BEREICH_SPRUECHE,
  FINGER_SPRUECHE,
  FREI_SPRUECHE,
  GRUSS_SPRUECHE,
  LAUF_SPRUECHE,
  type Spruch,
} from "./sprueche.js";
import { spruchWaehlen } from "./waehlen.js";

/** What the monster says about a run: the line, its recording id and the numbers behind it. */
export interface Rueckmeldung {
  /** Id of the chosen line; names the recording to play. */
  readonly id: string;
  /** The line's text for the speech bubble. */
  readonly satz: string;
  /** A short German reason with the numbers behind the choice. */
  readonly grund: string;
}

/** Fewer keystrokes than this are too short to judge. */
export const MINDEST_ANSCHLAEGE = 30;
/** Accuracy below this counts as many misses. */
export const GENAUIGKEIT_VIELE_FEHLER = 0.9;
/** A weakest finger with a miss rate above this earns a finger hint. */
export const FINGER_QUOTE = 0.08;
/** Accuracy at or above this counts as clean typing. */
export const GENAUIGKEIT_SAUBER = 0.98;
/** A character slower than this many times the overall mean makes the child hesitate. */
export const FAKTOR_ZOEGERN = 1.8;
/** A finger slower than this many times the overall mean is a slow finger. */
export const FAKTOR_LANGSAMER_FINGER = 1.4;
/** More backspaces than this share of the keystrokes are many corrections. */
export const ANTEIL_KORREKTUREN = 0.1;
/** From this many keystrokes in all the child has practised a lot. */
export const VIEL_GEUEBT = 500;

/** The slowest character of the tempo record with its mean time before the keystroke. */
export interface ZoegerZeichen {
  readonly zeichen: string;
  readonly schnittMs: number;
}

/** The weakest finger as the error statistics rank it. */
export interface FingerQuote {
  readonly finger: Finger;
  readonly quote: number;
}

/** The slowest finger as the tempo statistics rank it. */
export interface FingerTempo {
  readonly finger: Finger;
  readonly schnittMs: number;
}

/** Writes a count with the singular word for exactly one and the plural word otherwise. */
export function anzahlText(n: number, einzahl: string, mehrzahl: string): string {
  return n + " " + (n === 1 ? einzahl : mehrzahl);
}

// True when wert lies strictly above faktor × basis. The factors are compared as fractions of
// whole numbers, because a product such as 1.4 × 175 lands a hair below 245 in binary and would
// let a value exactly at the threshold pass.
function ueber(wert: number, faktor: number, basis: number): boolean {
  const hundertstel = Math.round(faktor * 100);
  return wert * 100 > hundertstel * basis;
}

function rueckmeldung(thema: string, sprueche: readonly Spruch[], grund: string, zufall: () => number): Rueckmeldung {
  const spruch = spruchWaehlen(thema, sprueche, zufall);
  return { id: spruch.id, satz: spruch.text, grund };
}

// Rounds halves up like every other number the child sees; a plain Math.round would show a
// miss rate of 29 in 200 as 14 %, because 0.145 × 100 lands a hair below 14.5 in binary.
function gerundet(wert: number): number {
  return Number(ganzzahlText(wert));
}

// Keys that type no visible character are named by their label on the keyboard, so that a
// line break or a tab never lands raw in the reason line. The words follow "vor", which takes
// the dative here: "vor der Leertaste", "vor dem a".
const TASTEN_WORTE: Readonly<Record<string, string>> = Object.freeze({
  " ": "der Leertaste",
  "\n": "der Enter-Taste",
  "\t": "der Tab-Taste",
});

// A letter or mark is neuter ("das a"), a digit feminine ("die 5").
function tastenWorte(zeichen: string): string {
  return TASTEN_WORTE[zeichen] ?? (/^[0-9]$/.test(zeichen) ? "der " : "dem ") + zeichen;
}


/**
 * The monster's answer to an evaluated lesson practice, judged against the lesson's effective
 * goal `ziel`: only a run whose accuracy reaches the goal can be a record, and only a run faster
 * than the goal's speed hears that it was too fast for its misses.
 */
export function laufRueckmeldung(
  werte: Messwerte,
  schwaechen: readonly FingerQuote[],
  bisherBesteApm: number | null | undefined,
  ziel: Lektionsziel,
  zufall: () => number = Math.random,
): Rueckmeldung {
  const { gesamt, fehler, genauigkeit } = werte;
  const tempo = gerundet(werte.apm);
  const fehlerText = anzahlText(fehler, "Fehler", "Fehler");
  if (gesamt < MINDEST_ANSCHLAEGE) {
    return rueckmeldung("lauf.zuKurz", LAUF_SPRUECHE.zuKurz, "zu wenige Anschläge für eine Auswertung", zufall);
  }
  // Misses are looked at before the record: a fast run with every tenth key wrong is no
  // achievement in a ten-finger trainer, and it does not count as a record either.
  if (genauigkeit < GENAUIGKEIT_VIELE_FEHLER) {
    const grund = fehlerText + " bei " + gesamt + " Anschlägen";
    if (werte.apm > ziel.apm) return rueckmeldung("lauf.vieleFehler", LAUF_SPRUECHE.vieleFehler, grund, zufall);
    return rueckmeldung("lauf.ungenau", LAUF_SPRUECHE.ungenau, grund, zufall);
  }
  if (bisherBesteApm != null && tempo > bisherBesteApm && bestwertZaehlt(genauigkeit, ziel)) {
    const grund = tempo + " Anschläge/min — vorher " + gerundet(bisherBesteApm);
    return rueckmeldung("lauf.rekord", LAUF_SPRUECHE.rekord, grund, zufall);
  }
  const schwaechste = schwaechen[0];
  if (schwaechste !== undefined && schwaechste.quote > FINGER_QUOTE) {
    const { finger } = schwaechste;
    const grund = FINGER_NAMEN[finger] + ": " + gerundet(schwaechste.quote * 100) + " % Fehlgriffe";
    return rueckmeldung("lauf.finger." + finger, FINGER_SPRUECHE[finger].fehlgriffe, grund, zufall);
  }
  if (genauigkeit >= GENAUIGKEIT_SAUBER) {
    const grund = prozentText(genauigkeit) + " richtig bei " + tempo + " Anschlägen/min";
    return rueckmeldung("lauf.sauber", LAUF_SPRUECHE.sauberSchnellerWerden, grund, zufall);
  }
  const grund = tempo + " Anschläge/min, " + fehlerText + " bei " + gesamt + " Anschlägen";
  return rueckmeldung("lauf.ordentlich", LAUF_SPRUECHE.ordentlich, grund, zufall);
}

/** The monster's answer to a lesson practice that has just passed its lesson for the first time. */
export function geschafftRueckmeldung(
  lektion: { readonly name: string },
  werte: Messwerte,
  zufall: () => number = Math.random,
): Rueckmeldung {
  const grund =
    "\u201E" + lektion.name + "\u201C" + " — " + ganzzahlText(werte.apm) + " Anschläge/min bei " +
    prozentText(werte.genauigkeit) + " richtig";
  return rueckmeldung("lauf.lektionGeschafft", LAUF_SPRUECHE.lektionGeschafft, grund, zufall);
}

/** The monster's answer to an evaluated stretch of free typing. */
export function freiRueckmeldung(
  anschlaege: number,
  korrekturen: number,
  apm: number,
  langsamsterFinger: FingerTempo | null | undefined,
  langsamstesZeichen: ZoegerZeichen | null | undefined,
  schnittMs: number | null | undefined,
  zufall: () => number = Math.random,
): Rueckmeldung {
  const korrekturText = anzahlText(korrekturen, "Rücktaste", "Rücktasten");
  if (anschlaege < MINDEST_ANSCHLAEGE) {
    const grund = anzahlText(anschlaege, "Anschlag ist", "Anschläge sind") + " noch zu wenig";
    return rueckmeldung("frei.zuKurz", FREI_SPRUECHE.zuKurz, grund, zufall);
  }
  if (langsamstesZeichen != null && schnittMs != null && ueber(langsamstesZeichen.schnittMs, FAKTOR_ZOEGERN, schnittMs)) {
    const grund =
      "vor " + tastenWorte(langsamstesZeichen.zeichen) + ": " + gerundet(langsamstesZeichen.schnittMs) +
      " ms statt " + gerundet(schnittMs) + " ms";
    return rueckmeldung("frei.zoegern", FREI_SPRUECHE.zoegern, grund, zufall);
  }
  if (langsamsterFinger != null && schnittMs != null && ueber(langsamsterFinger.schnittMs, FAKTOR_LANGSAMER_FINGER, schnittMs)) {
    const { finger } = langsamsterFinger;
    const grund = FINGER_NAMEN[finger] + ": " + gerundet(langsamsterFinger.schnittMs) + " ms vor jedem Anschlag";
    return rueckmeldung("frei.finger." + finger, FINGER_SPRUECHE[finger].langsam, grund, zufall);
  }
  if (ueber(korrekturen, ANTEIL_KORREKTUREN, anschlaege)) {
    const grund = korrekturText + " bei " + anschlaege + " Anschlägen";
    return rueckmeldung("frei.vieleKorrekturen", FREI_SPRUECHE.vieleKorrekturen, grund, zufall);
  }
  const grund = gerundet(apm) + " Anschläge/min, " + korrekturText;
  return rueckmeldung("frei.rund", FREI_SPRUECHE.rund, grund, zufall);
}

/** The monster's word on entering an area: "frei", "lektion" or anything else for the copy test. */
export function bereichRueckmeldung(modus: string, zufall: () => number = Math.random): Rueckmeldung {
  if (modus === "frei") {
    return rueckmeldung("bereich.frei", BEREICH_SPRUECHE.frei, "gemessen wird, wo du zögerst", zufall);
  }
  if (modus === "lektion") {
    return rueckmeldung("bereich.lektion", BEREICH_SPRUECHE.lektion, "gemessen werden Tempo und Treffer", zufall);
  }
  return rueckmeldung("bereich.abschrift", BEREICH_SPRUECHE.abschrift, "gewertet nach der Wettschreibordnung", zufall);
}

/** The greeting at start, by the keystrokes the child has practised in all. */
export function begruessung(anschlaegeGesamt: number, zufall: () => number = Math.random): Rueckmeldung {
  const grund = anzahlText(anschlaegeGesamt, "Anschlag", "Anschläge") + " bisher geübt";
  if (anschlaegeGesamt >= VIEL_GEUEBT) return rueckmeldung("gruss.viel", GRUSS_SPRUECHE.vielGeuebt, grund, zufall);
  if (anschlaegeGesamt > 0) return rueckmeldung("gruss.wieder", GRUSS_SPRUECHE.wiederDa, grund, zufall);
  return rueckmeldung("gruss.erst", GRUSS_SPRUECHE.ersterBesuch, "erster Besuch", zufall);
}
