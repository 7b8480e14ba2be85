// The start page: the greeting with the monster, the path of lesson stations and the mode
// cards; what it shows is worked out apart from drawing it.
export { startseiteBauen } from "./startseite.dom.js";
export { type Oeffnen, type Startseite, startseiteFuer } from "./startseite.js";
