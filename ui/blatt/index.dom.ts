// The sheet: the measure tiles above it, the window of the target text with its marks, the
// line under it and the hidden input every keystroke arrives through.
export { Eingabe } from "./eingabe.dom.js";
export { Blattfuss, type Teil } from "./fuss.dom.js";
export { Textanzeige } from "./textanzeige.dom.js";
export { type Kachel, Messkacheln } from "./werte.dom.js";
