// The four live measure tiles above the sheet.
import { element } from "../../profiles/el.dom.js";

/** One tile's value and label. */
export type Kachel = readonly [wert: string, name: string];

/** The tiles "wert-1" … "wert-4" with their labels "name-1" … "name-4". */
export class Messkacheln {
  private readonly werte: HTMLElement[] = [];
  private readonly namen: HTMLElement[] = [];

  /** Looks up the eight elements of the tiles. */
  constructor() {
    for (let n = 1; n <= 4; n++) {
      this.werte.push(element("wert-" + n));
      this.namen.push(element("name-" + n));
    }
  }

  /** Shows four values; a text that did not change is not written again. */
  zeigen(kacheln: readonly Kachel[]): void {
    kacheln.forEach(([wert, name], i) => {
      const w = this.werte[i];
      const n = this.namen[i];
      if (w != null && w.textContent !== wert) w.textContent = wert;
      if (n != null && n.textContent !== name) n.textContent = name;
    });
  }
}
