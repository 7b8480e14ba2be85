// The companion with its page edge: the voice that plays through the page's audio elements.

export * from "./index.js";
export { seitenKlang } from "./clip.dom.js";
// This Stimme takes the place of the pure one exported above: the same voice, with the page's
// clips as its default factory.
export { Stimme } from "./stimme.dom.js";
