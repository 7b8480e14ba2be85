// The practice screen's dialogs: the result of a run, the own texts, the question before
// the numbers are deleted (styles in dialoge.css) and the practice report for parents
// (bericht.css, with its print sheet).
export { EigenerTextDialog } from "./eigene.dom.js";
export { Ergebnisdialog } from "./ergebnis.dom.js";
export { ZahlenLoeschenDialog } from "./zahlenloeschen.dom.js";
export { Berichtsdialog } from "./bericht.dom.js";
