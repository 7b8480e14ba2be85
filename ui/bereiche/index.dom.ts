// The three practice areas behind one interface: the free sheet, the lesson series and the
// copy test. Each holds only its own state and works through the context the screen gives it;
// what the areas remember in the child's storage (area, lesson, copy text, record) is here too.
export { type Bereich, type BereichKontext, type Modus, istModus } from "./bereich.js";
export { AbschriftBereich } from "./abschrift.dom.js";
export { FreiBereich } from "./frei.dom.js";
export { LektionsBereich } from "./lektion.dom.js";
export { gemerkteLektion, gemerkteVorlage, gemerkterModus } from "./gemerkt.js";
