// The copy-text test: scoring, result texts, the built-in copy texts and the child's own texts.

export { ABSCHRIFT_DAUER_MS, type AbschriftRegeln, NORM_SKALA, type Notenstufe, REALSCHUL_SKALA, vorgabeRegeln } from "./regeln.js";
export {
  anschlaegeFuer,
  type Bewertung,
  bewerten,
  bisLetztemTreffer,
  erlaubteFehlerprozent,
  fehlerZaehlen,
  type Grund,
  noteFuer,
  ohneLetzte,
} from "./bewertung.js";
export { type AbschriftErgebnis, abschriftErgebnis, type ErgebnisWert, fehlerprozentText, notenText } from "./ergebnis.js";
export { VORLAGEN, type Vorlage } from "./vorlagen.js";
export { alleVorlagen, verlaengern, vorlageFuer, ZEICHEN_JE_MINUTE } from "./vorlage.js";
export { type Bereinigung, bereinigen, ERSETZUNGEN, type Ersetzung, PLATZHALTER, untippbareZusammenfassen } from "./bereinigen.js";
export { titelFuer } from "./titel.js";
export { EigeneTexte, neueId } from "./eigene-texte.js";
