// The choice row under the sheet and the choice dialog: which lesson, copy text or own text
// is practised, and the steps between them.
export { Auswahl, type WahlKontext } from "./wahlschritte.dom.js";
