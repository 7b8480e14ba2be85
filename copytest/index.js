export { ABSCHRIFT_DAUER_MS, NORM_SKALA, REALSCHUL_SKALA, vorgabeRegeln } from "./regeln.js";
export { anschlaegeFuer, bewerten, bisLetztemTreffer, erlaubteFehlerprozent, fehlerZaehlen, noteFuer, ohneLetzte, } from "./bewertung.js";
export { abschriftErgebnis, fehlerprozentText, notenText } from "./ergebnis.js";
export { VORLAGEN } from "./vorlagen.js";
export { alleVorlagen, verlaengern, vorlageFuer, ZEICHEN_JE_MINUTE } from "./vorlage.js";
export { bereinigen, ERSETZUNGEN } from "./bereinigen.js";
export { titelFuer } from "./titel.js";
export { EigeneTexte, neueId } from "./eigene-texte.js";
