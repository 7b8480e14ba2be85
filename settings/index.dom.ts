// Settings with their page edge: the settings dialog, its scale editor and goal list, and the
// privacy statement.
export * from "./index.js";
export { EinstellungsDialog, type EinstellungsDialogOptionen, type SkalaVorlage } from "./dialog.dom.js";
export { DATENSCHUTZ_STAND, type DatenschutzUmgebung, HERAUSGEBER, datenschutzBauen } from "./datenschutz.dom.js";
export { skalaAusArbeitskopie, skalaBauen } from "./skala.dom.js";
export { type ZielFelder, zieleBauen, zieleLesen } from "./ziele.dom.js";
