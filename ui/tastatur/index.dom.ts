// The on-screen keyboard with its finger colours, the finger bar beside it and the button that
// shows or hides it; their styles are in tastatur.css.
export { Bildschirmtastatur, type FingerAnsicht, fingerleisteZeichnen } from "./tastatur.dom.js";
export { Fingerleiste } from "./fingerleiste.dom.js";
export { Tastaturschalter } from "./tastaturschalter.dom.js";
