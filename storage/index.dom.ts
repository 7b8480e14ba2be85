// The storage's page edges: the local-storage backend, the file backend's page environment,
// the session storage, and the one path the page takes before it goes.
export * from "./index.js";
export { BrowserAblage, type GeteilterSpeicher } from "./browserablage.dom.js";
export { seitenUmgebung } from "./umgebung.dom.js";
export {
  dateiAblageOeffnen,
  dateiUmgebung,
  SPEICHERFEHLER_EREIGNIS,
  SPEICHERN_WIEDER_EREIGNIS,
} from "./dateiablage.dom.js";
export { NEULADEN_EREIGNIS, seiteNeuLaden, verlassenVorbereiten, vorDemVerlassen } from "./verlassen.dom.js";
export { sitzung } from "./sitzung.dom.js";
