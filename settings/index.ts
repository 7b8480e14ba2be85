// Settings: the per-child settings record and the fonts of the text sheet.

export { SCHRIFTEN, type Schrift, schriftFuer } from "./schriften.js";
export {
  type Darstellung,
  Einstellungen,
  type EinstellungsGruppen,
  type StimmeEinstellung,
  type TastaturEinstellung,
  vorgaben,
  zahlImBereich,
  zusammenfuehren,
} from "./einstellungen.js";
