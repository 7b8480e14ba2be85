// "Wo hakt es?": a toggle on the practice screen's keyboard that colours each key by how often
// it misses and how long the child hesitates before it, warmer the weaker, and names the five
// weakest keys under the keyboard.
import { SCHWAECHE_STUFEN, type Statistik, type Tempo, schwacheTasten, tastenText } from "../../core/index.js";
import { el } from "../../profiles/el.dom.js";
import type { GezeichneteTaste } from "./tastatur.dom.js";

/** The drawn keys the toggle colours: each key record with its element. */
export interface Gezeichnet {
  readonly gezeichneteTasten: readonly GezeichneteTaste[];
}

/** Where the toggle works and what it reads. */
export interface WoHaktOptionen {
  /** The drawn keyboard. */
  readonly tastatur: Gezeichnet;
  /** The element holding the key rows; the list goes at its end. */
  readonly tastenfeld: HTMLElement;
  /** The element the toggle follows. */
  readonly vor: HTMLElement;
  /** The statistics at the time of each drawing. */
  readonly werte: () => { statistik: Statistik; tempo: Tempo };
  /** Runs after a click, so the next key types into the sheet again. */
  readonly danach: () => void;
}

/** The text when no key is weak (or too little has been typed to tell). */
export const NICHTS_HAKT = "Noch hakt es nirgends. Üb weiter, dann sieht Mumpel mehr.";

const STUFEN_KLASSEN = Array.from({ length: SCHWAECHE_STUFEN }, (_, i) => "hakt-" + (i + 1));

/** The toggle, its list and the colouring of the keys. */
export class WoHaktEs {
  private readonly knopf = el("button", { type: "button", class: "wo-hakt-schalter", "aria-pressed": "false" }, "Wo hakt es?");
  private readonly liste = el("div", { class: "wo-hakt-liste", "aria-live": "polite", hidden: "" });
  private an = false;

  private readonly tastatur: Gezeichnet;
  private readonly tastenfeld: HTMLElement;
  private readonly werte: () => { statistik: Statistik; tempo: Tempo };

  /** Puts the toggle after `vor` and the list under the keys. */
  constructor(optionen: WoHaktOptionen) {
    this.tastatur = optionen.tastatur;
    this.tastenfeld = optionen.tastenfeld;
    this.werte = optionen.werte;
    this.knopf.addEventListener("click", () => {
      this.umschalten();
      optionen.danach();
    });
    optionen.vor.after(this.knopf);
    this.tastenfeld.append(this.liste);
  }

  /** True while the keys show their weakness. */
  get gezeigt(): boolean {
    return this.an;
  }

  /** Switches the colouring on or off. */
  umschalten(): void {
    this.an = !this.an;
    this.knopf.setAttribute("aria-pressed", this.an ? "true" : "false");
    this.aktualisieren();
  }

  /** Draws the colours and the list again from the current statistics; off, it removes them. */
  aktualisieren(): void {
    for (const { knopf } of this.tastatur.gezeichneteTasten) knopf.classList.remove(...STUFEN_KLASSEN);
    this.tastenfeld.classList.toggle("wo-hakt", this.an);
    this.liste.hidden = !this.an;
    if (!this.an) {
      this.liste.replaceChildren();
      return;
    }
    const { statistik, tempo } = this.werte();
    const schwaechen = schwacheTasten(statistik, tempo);
    const stufen = new Map(schwaechen.map((s) => [s.taste, s.stufe]));
    for (const { taste, knopf } of this.tastatur.gezeichneteTasten) {
      const stufe = stufen.get(taste) ?? 0;
      if (stufe > 0) knopf.classList.add("hakt-" + stufe);
    }
    const schwaechste = schwaechen.filter((s) => s.stufe > 0).slice(0, 5);
    this.liste.replaceChildren(
      schwaechste.length === 0
        ? el("p", { class: "wo-hakt-nichts" }, NICHTS_HAKT)
        : el("p", {}, el("b", {}, "Hier hakt es: "), ...schwaechste.flatMap((s, i) => [i > 0 ? " · " : "", el("span", { class: "wo-hakt-taste hakt-" + s.stufe }, tastenText(s))])),
    );
  }
}
