// The on-screen keyboard with its finger colours, the finger bar beside it, the button that
// shows or hides it (styles in tastatur.css) and the "Wo hakt es?" colouring of weak keys
// (wohaktes.css).
export { Bildschirmtastatur, type FingerAnsicht, fingerleisteZeichnen } from "./tastatur.dom.js";
export { Festmass } from "./festmass.dom.js";
export { Fingerleiste } from "./fingerleiste.dom.js";
export { Tastaturschalter } from "./tastaturschalter.dom.js";
export { WoHaktEs } from "./wohaktes.dom.js";
