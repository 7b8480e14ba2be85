// Lessons: the catalog of seventeen lessons, the exercise text generators and the progress.

export { type Lektion, type Lektionsziel, LEKTIONEN } from "./lektionen.js";
export { NOMEN, WOERTER } from "./woerter.js";
export { type Satzgruppe, SATZGRUPPEN } from "./saetze.js";
export { type Lektionsziele, lektionFuer, woerterAus, woerterMit, zielFuer } from "./katalog.js";
export { type Zufall, dreiergruppen, ziehen } from "./zufall.js";
export { ZIELLAENGE } from "./textbau.js";
export { ANTEIL_NEUE_WOERTER, grossbuchstabenText, uebungstext, zahlenText } from "./uebungstext.js";
export { ANTEIL_WOERTER, HOECHSTENS_SCHWACHSTELLEN, schwachstellen, schwachstellenText } from "./schwachstellen.js";
export { satzWaehlen } from "./satzwahl.js";
export { type Lektionsstand, Fortschritt, bestwertZaehlt } from "./fortschritt.js";
export { type GeschaffteLektion, geschaffteLektionen } from "./bericht.js";
export { MINDEST_ANSCHLAEGE } from "./durchgang.js";
