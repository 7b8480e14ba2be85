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
