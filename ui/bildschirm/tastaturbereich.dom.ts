// The keyboard half of the practice screen: the on-screen keyboard, the finger bar beside it,
// the toggle that hides the key grid for each area and the "Wo hakt es?" colouring of weak keys.
import type { Statistik, Tempo } from "../../core/index.js";
import { element } from "../../profiles/el.dom.js";
import { Einstellungen } from "../../settings/index.js";
import type { Speicher } from "../../storage/speicher.js";
import type { Modus } from "../bereiche/index.dom.js";
import { Bildschirmtastatur, Festmass, Fingerleiste, Tastaturschalter, WoHaktEs } from "../tastatur/index.dom.js";
import type { Bildfolge } from "./bildfolge.js";

/** Smallest pause between two finger-bar redraws while typing. */
const LEISTE_MS = 250;

/** What the keyboard half needs of the screen. */
export interface TastaturTeile {
  readonly statistik: Statistik;
  readonly tempo: Tempo;
  readonly jetzt: () => number;
  /** The active area. */
  modus(): Modus;
  /** The settings in force. */
  einstellungen(): Einstellungen;
  /** Writes into the child's storage, unless the numbers were deleted. */
  sichern(schreibe: (speicher: Speicher) => void): void;
  eingabeFokussieren(): void;
  /** When the keyboard and the finger bar draw their changes. */
  readonly folge: Bildfolge;
}

/** The keyboard, the finger bar, the toggle and the weak keys, shown for the active area. */
export class Tastaturbereich {
  /** The on-screen keyboard the areas mark. */
  readonly tastatur: Bildschirmtastatur;
  private readonly leiste = new Fingerleiste();
  private readonly schalter = new Tastaturschalter(() => this.umschalten());
  private readonly woHakt: WoHaktEs;
  private readonly festmass = new Festmass([element("tastatur"), element("finger-leiste")]);
  private letzteLeiste = 0;

  /** Builds the key grid with its weak-key button. */
  constructor(private readonly t: TastaturTeile) {
    this.tastatur = new Bildschirmtastatur(undefined, (aufgabe) => t.folge.spaeter("tasten", aufgabe));
    this.tastatur.tastaturBauen(element("tastatur"));
    this.tastatur.groesseGeaendert = () => this.festmass.messen();
    // The finger bar's columns are there from the start, before any turn draws its values:
    // its size is measured with them.
    this.leiste.zeigen({ art: "treffer", statistik: t.statistik });
    this.woHakt = new WoHaktEs({
      tastatur: this.tastatur,
      tastenfeld: element("tastatur"),
      vor: element("leiste-titel"),
      werte: () => ({ statistik: t.statistik, tempo: t.tempo }),
      danach: () => t.eingabeFokussieren(),
    });
  }

  /** Redraws the finger bar after a keystroke, at most once per `LEISTE_MS`. */
  nachAnschlag(): void {
    const jetzt = this.t.jetzt();
    if (jetzt - this.letzteLeiste >= LEISTE_MS) {
      this.letzteLeiste = jetzt;
      this.fingerleisteZeigen();
    }
  }

  /** Redraws the finger bar: tempo in free practice, hits elsewhere. */
  fingerleisteZeigen(): void {
    this.t.folge.auffrischen("leiste", () =>
      this.leiste.zeigen(this.t.modus() === "frei" ? { art: "tempo", tempo: this.t.tempo } : { art: "treffer", statistik: this.t.statistik }),
    );
  }

  /** Redraws the colouring of the weak keys. */
  schwaechenZeigen(): void {
    this.woHakt.aktualisieren();
  }

  /** Shows or hides the key grid as the settings say for the current area. */
  anwenden(): void {
    this.schalter.anwenden(this.t.einstellungen().tastatur[this.t.modus()]);
    this.festmass.messen();
  }

  private umschalten(): void {
    const einstellungen = this.t.einstellungen();
    const tastatur = einstellungen.tastatur;
    tastatur[this.t.modus()] = !tastatur[this.t.modus()];
    this.t.sichern((speicher) => Einstellungen.speichern(einstellungen, speicher));
    this.anwenden();
    this.t.eingabeFokussieren();
  }
}
