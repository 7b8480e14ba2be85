// Profiles and storage with their page edges: local storage, the page's listeners, the
// chooser, the delete dialog and the start flow.
export * from "./index.js";
export { BrowserAblage, type GeteilterSpeicher } from "./browserablage.dom.js";
export { seitenUmgebung } from "./umgebung.dom.js";
export { dateiAblageOeffnen, dateiUmgebung, SPEICHERFEHLER_EREIGNIS } from "./dateiablage.dom.js";
export { kinderWaehlen, type Auswahl } from "./kinderwahl.dom.js";
export { loeschenBestaetigen } from "./loeschen.dom.js";
export { seiteNeuLaden } from "./verlassen.dom.js";
export { sitzung } from "./sitzung.dom.js";
export { ablageWaehlen, neuWaehlen, seiteStarten, starten, type StartOptionen } from "./start.dom.js";
