// The views of the sheet the controller lends the areas: the window of the target text, the
// line under it, the measure tiles and the main button, and the font the settings choose.
import { element } from "../../profiles/el.dom.js";
import { type Einstellungen, schriftFuer } from "../../settings/index.js";
import { Blattfuss, type Kachel, Messkacheln, Textanzeige } from "../blatt/index.dom.js";
import type { Bildfolge } from "./bildfolge.js";
import { Werteanzeige } from "./werteanzeige.dom.js";

/** The sheet's views; the main button hands its click to `druecken`. */
export class Blattansicht {
  /** The line under the sheet. */
  readonly fuss = new Blattfuss(element("blatt-fuss"));
  /** The window of the target text. */
  readonly anzeige = new Textanzeige(element("zeilen"));
  /** The measure tiles of the active area. */
  readonly werte: Werteanzeige;
  private readonly knopfFertig = element("knopf-fertig");

  constructor(werte: () => Kachel[], jetzt: () => number, druecken: () => void, folge: Bildfolge) {
    this.werte = new Werteanzeige(new Messkacheln(), werte, jetzt, folge);
    this.knopfFertig.addEventListener("click", druecken);
  }

  /** The main button under the sheet: its label, and the primary look unless `haupt` is false. */
  hauptknopfText(text: string, haupt = true): void {
    this.knopfFertig.textContent = text;
    this.knopfFertig.classList.toggle("haupt", haupt);
  }

  /** Puts the settings' font and size on the sheet. */
  schriftAnwenden(einstellungen: Einstellungen): void {
    const wurzel = document.documentElement.style;
    wurzel.setProperty("--text-schrift", schriftFuer(einstellungen.darstellung.schrift).css);
    wurzel.setProperty("--text-groesse", String(einstellungen.darstellung.groesse));
  }
}
