// The content of the start page: greeting, continue button, the path of lesson stations and
// the two mode cards. Pure data; drawing it is the job of startseite.dom.ts.
import { bildFuer } from "../../companion/index.js";
import { type Fortschritt, LEKTIONEN, type Lektion } from "../../lessons/index.js";

/** The marks of the lessons that introduce no keys of their own; the others show their place. */
const STATIONSMARKEN: Readonly<Record<string, string>> = Object.freeze({
  umschalt: "Aa",
  ziffern: "123",
  saetze: "Abc",
  schwaechen: "!",
});

/** Where a lesson stands on the path: passed, suggested next, or still open. */
export type Stand = "geschafft" | "jetzt" | "offen";

/** One station of the lesson path. */
export interface Station {
  /** The mark shown in the station's blob while it is not passed. */
  marke: string;
  /** The lesson's name. */
  name: string;
  /** Passed, next or open. */
  stand: Stand;
  /** Opens lesson practice with this lesson. */
  los: () => void;
}

/** One of the two cards that open free practice and the copy-text test. */
export interface Moduskarte {
  /** The card's bold title. */
  titel: string;
  /** The line under the title. */
  text: string;
  /** Which picture the card shows. */
  bild: "tastatur" | "blatt";
  /** Opens the card's area. */
  los: () => void;
}

/** Everything the start page is drawn from. */
export interface Startseite {
  /** The greeting heading, with the child's name when it is known. */
  gruss: string;
  /** The monster's sentence below the greeting. */
  satz: string;
  /** The picture of the monster at its current stage. */
  mumpelBild: string;
  /** The continue button: its lesson title and what it opens. */
  weiter: { titel: string; los: () => void };
  /** While a stage waits: the line that says so and the button that collects it; else null. */
  wartet: { satz: string; knopf: string; los: () => void } | null;
  /** The heading of the lesson card. */
  kartenTitel: string;
  /** One station per lesson, in catalog order. */
  stationen: Station[];
  /** The two mode cards: free practice, then the copy-text test. */
  modi: Moduskarte[];
}

/** Opens an area of the practice screen, with a lesson for lesson mode. */
export type Oeffnen = (modus: "frei" | "lektion" | "abschrift", lektion?: Lektion) => void;

/** The heading of the lesson card. */
const KARTEN_TITEL = "Deine Lektionen";

/** What the greeting adds while a stage waits, and the button that collects it. */
export const WARTET_SATZ = "Mumpel wartet auf dich — er ist bereit zu wachsen!";
export const WARTET_KNOPF = "Mumpel wachsen lassen";

/** The greeting for a child; a blank name greets without one. */
function grussFuer(name: string): string {
  const sauber = name.trim();
  return sauber === "" ? "Schön, dass du da bist!" : "Schön, dass du da bist, " + sauber + "!";
}

function markeFuer(lektion: Lektion, platz: number): string {
  return STATIONSMARKEN[lektion.id] ?? String(platz);
}

/** Builds the start page for a child from its progress and the monster's stage. */
export function startseiteFuer(angaben: {
  name: string;
  satz: string;
  fortschritt: Fortschritt;
  stufe: number;
  oeffnen: Oeffnen;
  /** Given while a stage waits: opens the lesson area and collects it. */
  abholen?: (() => void) | undefined;
}): Startseite {
  const { fortschritt, oeffnen } = angaben;
  const naechste = fortschritt.naechste(LEKTIONEN);
  const platz = LEKTIONEN.indexOf(naechste) + 1;

  const stationen = LEKTIONEN.map((lektion, index): Station => {
    const geschafft = fortschritt.fuer(lektion.id).geschafft;
    // When every lesson is passed the suggested one is passed as well and no station is "jetzt".
    const stand: Stand = geschafft ? "geschafft" : lektion === naechste ? "jetzt" : "offen";
    return {
      marke: markeFuer(lektion, index + 1),
      name: lektion.name,
      stand,
      los: () => oeffnen("lektion", lektion),
    };
  });

  return {
    gruss: grussFuer(angaben.name),
    satz: angaben.satz,
    mumpelBild: bildFuer(angaben.stufe),
    weiter: {
      titel: "Lektion " + platz + ": " + naechste.name,
      los: () => oeffnen("lektion", naechste),
    },
    wartet: angaben.abholen == null ? null : { satz: WARTET_SATZ, knopf: WARTET_KNOPF, los: angaben.abholen },
    kartenTitel: KARTEN_TITEL,
    stationen,
    modi: [
      {
        titel: "Freies Üben",
        text: "Schreib einfach drauflos. Mumpel zählt mit, wie schnell und sauber du tippst.",
        bild: "tastatur",
        los: () => oeffnen("frei"),
      },
      {
        titel: "Abschrift",
        text: "Schreib einen Text auf Zeit ab, wie bei einer Prüfung.",
        bild: "blatt",
        los: () => oeffnen("abschrift"),
      },
    ],
  };
}
