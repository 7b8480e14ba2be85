// The start page: the greeting with the monster, the path of lesson stations, the card of the
// child's way over the last practice days and the mode cards; what it shows is worked out apart
// from drawing it. The charts of practice over time are drawn here for the report too.
export { startseiteBauen } from "./startseite.dom.js";
export { type Oeffnen, type Startseite, startseiteFuer } from "./startseite.js";
export { genauigkeitText, wegKarteBauen } from "./wegkarte.dom.js";
export { balkenSvg, legende, linienSvg, zahlenTabelle } from "./verlaufsbild.dom.js";
