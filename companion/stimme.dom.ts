// The voice as the page uses it: its clips are the page's audio elements unless told otherwise.

import { seitenKlang } from "./clip.dom.js";
import { type KlangFabrik, type StimmEinstellung, Stimme as Grundstimme } from "./stimme.js";

/** The monster's voice on the page; `bauen` defaults to the page's audio clips. */
export class Stimme extends Grundstimme {
  /** A voice with the given setting, playing through the page unless another factory is given. */
  constructor(einstellung: StimmEinstellung, bauen: KlangFabrik = seitenKlang) {
    super(einstellung, bauen);
  }
}
