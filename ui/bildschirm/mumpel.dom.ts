// Mumpel on the screen: its lines in the bubble and in the voice, its growth stage with the way
// to the next, and collecting a stage that waits. The controller owns one and lends it out.
import {
  type Stimme,
  type Wachstum,
  bildFuer,
  spruchZurStufe,
  stufenmoment,
  wachstumSatz,
  zurNaechstenStufe,
} from "../../companion/index.dom.js";
import { type Fortschritt, LEKTIONEN } from "../../lessons/index.js";
import type { Speicher } from "../../storage/speicher.js";
import { Mumpelecke } from "./mumpelecke.dom.js";
import { Stufenszene } from "./stufenszene.dom.js";

/** What Mumpel needs of the screen around it. */
export interface MumpelKontext {
  readonly stimme: Stimme;
  readonly wachstum: Wachstum;
  readonly fortschritt: Fortschritt;
  /** Writes into the child's storage, unless the numbers were deleted. */
  sichern(schreiben: (speicher: Speicher) => void): void;
  /** Lesson practice is open: the growth line then speaks of lesson runs. */
  inLektion(): boolean;
  /** Gives the sheet's hidden input the focus back. */
  eingabeFokussieren(): void;
}

/** The monster's corner, driven by the child's growth. */
export class Mumpel {
  private readonly ecke = new Mumpelecke(() => this.abholen());
  private readonly szene: Stufenszene;

  constructor(private readonly k: MumpelKontext) {
    this.szene = new Stufenszene({ stimme: k.stimme, eingabeFokussieren: () => k.eingabeFokussieren() });
  }

  /** Shows a line in the bubble and, with an id, lets the voice say it. */
  sprechen(satz: string, grund: string, id?: string): void {
    this.ecke.sprechen(satz, grund);
    if (id != null) this.k.stimme.sagen(id);
  }

  /** Mumpel takes a judged keystroke at time `jetzt`. */
  anschlag(richtig: boolean, jetzt: number): void {
    this.ecke.anschlag(richtig, jetzt);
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
      stufe: this.stufe,
      bild: bildFuer(this.stufe),
      wartet,
      anteil: weg.anteil,
      text: wachstumSatz(wartet, weg.fehlt, this.k.inLektion()),
    });
  }

  /** A stage waits to be collected. */
  get wartet(): boolean {
    return this.k.wachstum.offene(this.k.fortschritt, LEKTIONEN) != null;
  }

  /**
   * Collects a waiting stage: stores it and plays its scene, in which Mumpel grows, the line
   * naming what is new is shown and spoken; the bubble keeps the stage's own line. Does
   * nothing while no stage waits.
   */
  abholen(): void {
    const { wachstum, fortschritt } = this.k;
    if (wachstum.offene(fortschritt, LEKTIONEN) == null) return;
    const vorher = this.stufe;
    const stufe = wachstum.abholen(fortschritt, LEKTIONEN);
    this.k.sichern((speicher) => wachstum.speichern(speicher));
    this.wachstumZeigen();
    const spruch = spruchZurStufe(stufe);
    this.ecke.sprechen(spruch.text, "Stufe " + stufe + " von 5");
    this.szene.zeigen(stufenmoment(vorher, stufe));
  }
}
