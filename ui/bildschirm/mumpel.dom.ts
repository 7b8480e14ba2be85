// Mumpel on the screen: its lines in the bubble and in the voice, its growth stage with the way
// to the next, and collecting a stage that waits. The controller owns one and lends it out.
import { type Stimme, type Wachstum, bildFuer, spruchZurStufe, wachstumSatz, zurNaechstenStufe } from "../../companion/index.dom.js";
import { type Fortschritt, LEKTIONEN } from "../../lessons/index.js";
import type { Speicher } from "../../storage/speicher.js";
import { Mumpelecke } from "./mumpelecke.dom.js";

/** What Mumpel needs of the screen around it. */
export interface MumpelKontext {
  readonly stimme: Stimme;
  readonly wachstum: Wachstum;
  readonly fortschritt: Fortschritt;
  /** Writes into the child's storage, unless the numbers were deleted. */
  sichern(schreiben: (speicher: Speicher) => void): void;
  /** Lesson practice is open: the growth line then speaks of lesson runs. */
  inLektion(): boolean;
}

/** The monster's corner, driven by the child's growth. */
export class Mumpel {
  private readonly ecke = new Mumpelecke(() => this.abholen());

  constructor(private readonly k: MumpelKontext) {}

  /** Shows a line in the bubble and, with an id, lets the voice say it. */
  sprechen(satz: string, grund: string, id?: string): void {
    this.ecke.sprechen(satz, grund);
    if (id != null) this.k.stimme.sagen(id);
  }

  /** The monster's current growth stage. */
  get stufe(): number {
    return this.k.wachstum.stufe(this.k.fortschritt, LEKTIONEN);
  }

  /** Shows the monster's stage, a waiting stage and the way to the next. */
  wachstumZeigen(): void {
    const wartet = this.k.wachstum.offene(this.k.fortschritt, LEKTIONEN) != null;
    const weg = zurNaechstenStufe(this.k.fortschritt, LEKTIONEN);
    this.ecke.wachstum({
      bild: bildFuer(this.stufe),
      wartet,
      anteil: weg.anteil,
      text: wachstumSatz(wartet, weg.fehlt, this.k.inLektion()),
    });
  }

  private abholen(): void {
    const { wachstum, fortschritt } = this.k;
    if (wachstum.offene(fortschritt, LEKTIONEN) == null) return;
    const stufe = wachstum.abholen(fortschritt, LEKTIONEN);
    this.k.sichern((speicher) => wachstum.speichern(speicher));
    this.wachstumZeigen();
    const spruch = spruchZurStufe(stufe);
    this.sprechen(spruch.text, "Stufe " + stufe + " von 5", spruch.id);
  }
}
