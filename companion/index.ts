// The companion: the monster's lines and their picker, the feedback after runs, growth and voice.

export {
  ALLE_SPRUECHE,
  BEREICH_SPRUECHE,
  FINGER_KUERZEL,
  FINGER_SPRUECHE,
  type FingerSprueche,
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
export { STEHEN_MS, STUFEN_KLANG, type Stufenmoment, stufenmoment, WACHSEN_MS } from "./stufenmoment.js";
export { AUGEN, type Auge, augeFuer, BILD_BREITE, BILD_HOEHE } from "./augen.js";
export { type Pose, POSEN, poseBildFuer, poseFuerAbschrift, poseFuerSpruch } from "./pose.js";
export { type Klang, type KlangFabrik, type StimmEinstellung, Stimme, aufnahmePfad } from "./stimme.js";
