// Mumpel in the corner reacts to the child's typing, sparingly: a small hop at every tenth
// right keystroke in a row and a blink on a miss, never more than one movement a second.
// The movements are classes whose animations the style sheet stills for reduced motion.
import { augeFuer, BILD_BREITE, BILD_HOEHE } from "../../companion/index.dom.js";
import { el } from "../../profiles/el.dom.js";

/** Right keystrokes in a row that earn a hop. */
export const HOPS_NACH = 10;
/** The least time between two movements. */
export const REGUNG_PAUSE_MS = 1000;

/** How Mumpel in the corner takes each keystroke. */
export class Mumpelregung {
  private reihe = 0;
  private letzte = Number.NEGATIVE_INFINITY;
  private readonly lid: HTMLElement;

  /** Moves `knopf` (the monster button holding `bild`, the stage picture). */
  constructor(
    private readonly knopf: HTMLElement,
    bild: HTMLImageElement,
  ) {
    this.lid = el("span", { class: "mumpel-lid", "aria-hidden": "true" });
    bild.after(this.lid);
    // The hop moves the picture inside the button, the blink the lid's lining.
    knopf.addEventListener("animationend", (e) => {
      if (e.target === bild && e.animationName === "mumpel-hopst") knopf.classList.remove("hopst");
    });
    this.lid.addEventListener("animationend", (e) => {
      if (e.target === this.lid) this.lid.classList.remove("blinzelt");
    });
  }

  /** Puts the eyelid over the eye of the stage shown. */
  stufeZeigen(stufe: number): void {
    const auge = augeFuer(stufe);
    const s = this.lid.style;
    s.left = ((auge.x - auge.r) / BILD_BREITE) * 100 + "%";
    s.top = ((auge.y - auge.r) / BILD_HOEHE) * 100 + "%";
    s.width = ((2 * auge.r) / BILD_BREITE) * 100 + "%";
    s.height = ((2 * auge.r) / BILD_HOEHE) * 100 + "%";
  }

  /** One judged keystroke: right or wrong, at time `jetzt`. */
  anschlag(richtig: boolean, jetzt: number): void {
    if (richtig) {
      this.reihe++;
      if (this.reihe % HOPS_NACH === 0) this.bewegen(this.knopf, "hopst", jetzt);
    } else {
      this.reihe = 0;
      this.bewegen(this.lid, "blinzelt", jetzt);
    }
  }

  /** A new piece or area: the row of right keystrokes starts again. */
  neuBeginnen(): void {
    this.reihe = 0;
  }

  private bewegen(ziel: HTMLElement, klasse: string, jetzt: number): void {
    if (jetzt - this.letzte < REGUNG_PAUSE_MS) return;
    // A waiting stage has its own motion; a hop or a blink would only disturb it.
    if (this.knopf.classList.contains("wartet")) return;
    this.letzte = jetzt;
    // The class left when its animation ended, so adding it starts the movement afresh.
    ziel.classList.add(klasse);
  }
}
