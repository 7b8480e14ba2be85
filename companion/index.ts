// The companion: the monster's lines and their picker, the feedback after runs, growth and voice.

export {
  ALLE_SPRUECHE,
  BEREICH_SPRUECHE,
  FINGER_KUERZEL,
  FINGER_SPRUECHE,
  FREI_SPRUECHE,
  GRUSS_SPRUECHE,
  KEINE_TASTATUR,
  LAUF_SPRUECHE,
  STUFEN_SPRUECHE,
  type Spruch,
  type Spruchgruppe,
  WACHSTUM_SPRUECHE,
  fingerSprueche,
} from "./sprueche.js";
export { spruchGedaechtnisLeeren, spruchWaehlen } from "./waehlen.js";
export {
  ANTEIL_KORREKTUREN,
  FAKTOR_LANGSAMER_FINGER,
  FAKTOR_ZOEGERN,
  FINGER_QUOTE,
  type FingerQuote,
  type FingerTempo,
  GENAUIGKEIT_SAUBER,
  GENAUIGKEIT_VIELE_FEHLER,
  MINDEST_ANSCHLAEGE,
  type Rueckmeldung,
  VIEL_GEUEBT,
  type ZoegerZeichen,
  anzahlText,
  begruessung,
  bereichRueckmeldung,
  freiRueckmeldung,
  geschafftRueckmeldung,
  laufRueckmeldung,
} from "./rueckmeldung.js";
export {
  HOECHSTE_STUFE,
  type Laeufe,
  type Lektionsliste,
  SCHWELLEN,
  STUFEN,
  Wachstum,
  type Weg,
  bildFuer,
  erreichteStufe,
  punkte,
  spruchZurStufe,
  wachstumSatz,
  zurNaechstenStufe,
} from "./wachstum.js";
export { type Klang, type KlangFabrik, type StimmEinstellung, Stimme, aufnahmePfad } from "./stimme.js";
