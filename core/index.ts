// The practice core: keyboard model, typing runs and measures, error and tempo statistics.

export { type Finger, FINGER_NAMEN, FINGER_REIHENFOLGE, istFinger, istLinks } from "./finger.js";
export { type Griff, type Taste, TASTENREIHEN, griffAnzahl, ohneTaste, tasteFuer } from "./tastatur.js";
export { type Anschlag, Lauf, type TippErgebnis, istTrenner } from "./lauf.js";
export { type BlattStand, FreiesBlatt } from "./freiesblatt.js";
export {
  type Messwerte,
  TEMPO_AB_MS,
  ganzzahlText,
  messwerte,
  minutenText,
  prozentText,
  tempoText,
} from "./messwerte.js";
export { type Schwaeche, Statistik, type Zaehlung } from "./statistik.js";
export {
  INTERVALL_GRENZE_MS,
  type Intervalle,
  type LangsamerFinger,
  type LangsamesZeichen,
  TEMPO_MINDESTANZAHL,
  Tempo,
} from "./tempo.js";
export {
  type JsonObjekt,
  alsObjekt,
  istAnteil,
  istAnzahl,
  istObjekt,
  istZahlAbNull,
  jsonLesen,
  mitgliederLesen,
  namenFolge,
  objektText,
} from "./gespeichert.js";
export { type Auswertung, type Monatswerte, type Tageswerte, Verlauf, istTag, tagFuer } from "./verlauf.js";
export {
  type Abschrifttag,
  GENAUIGKEIT_ROT,
  type Genauigkeitsklasse,
  SCHWAECHE_STUFEN,
  type Tagespunkt,
  type Tastenschwaeche,
  WEG_AB_TAGEN,
  WEG_TAGE,
  WEG_WARTESATZ,
  type Wochenminuten,
  type Zeichenschwaeche,
  abschriftTage,
  datumText,
  genauigkeitsKlasse,
  kurzdatumText,
  minutenAus,
  schwacheTasten,
  schwaechsteTasten,
  schwaechsteZeichen,
  tagespunkte,
  tastenName,
  tastenText,
  wegBereit,
  wegPunkte,
  wochenMinuten,
  wochenSatz,
  zeichenName,
} from "./verlaufsicht.js";
export { type Balkenbild, type Linienbild, type Marke, RAND, type Rand, type Zeitmarke, balkenBild, linienBild } from "./verlaufsbild.js";
