// The profiles on the page: the chooser, the question before a child is deleted, and the start
// flow that finds the child who practises and opens its storage, and the page's first paint.
export * from "./index.js";
export { BEREIT, SCHRIFT_WARTEN_MS, schriftLaden, seiteFreigeben } from "./erstesbild.dom.js";
export { kinderWaehlen, type Auswahl } from "./kinderwahl.dom.js";
export { loeschenBestaetigen } from "./loeschen.dom.js";
export { ablageWaehlen, neuWaehlen, seiteStarten, starten, type StartOptionen } from "./start.dom.js";
