// The practice screen's dialogs: the result of a run, the own texts and the question before
// the numbers are deleted; their styles are in dialoge.css.
export { EigenerTextDialog } from "./eigene.dom.js";
export { Ergebnisdialog } from "./ergebnis.dom.js";
export { ZahlenLoeschenDialog } from "./zahlenloeschen.dom.js";
