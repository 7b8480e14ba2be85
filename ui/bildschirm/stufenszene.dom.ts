// The scene of a collected stage: the practice screen dims, Mumpel grows from the old picture
// into the new one, the line naming what is new is shown and spoken after a short jingle.
// A key or a click ends it early; the key is used up, and the next one types into the sheet,
// since the hidden input keeps the focus throughout.
import { STEHEN_MS, STUFEN_KLANG, type Stimme, type Stufenmoment, WACHSEN_MS } from "../../companion/index.dom.js";
import { el } from "../../profiles/el.dom.js";

/** How long the scene takes to fade out once it ends. */
export const AUSBLENDEN_MS = 260;

/** Longest wait for the jingle's end before the line is spoken anyway. */
const KLANG_HOECHSTENS_MS = 1100;

/** What the scene needs from the screen. */
export interface SzenenKontext {
  stimme: Stimme;
  /** Gives the hidden input the focus back. */
  eingabeFokussieren: () => void;
}

/** The stage scene, built once and shown for every collected stage. */
export class Stufenszene {
  private readonly wurzel: HTMLElement;
  private readonly alt: HTMLImageElement;
  private readonly neu: HTMLImageElement;
  private readonly zeile: HTMLElement;
  private readonly grund: HTMLElement;
  private zeitgeber: number[] = [];
  private laufend = false;
  private danach: (() => void) | null = null;

  constructor(private readonly kontext: SzenenKontext) {
    this.alt = el("img", { class: "szene-alt", alt: "", width: "533", height: "640" });
    this.neu = el("img", { class: "szene-neu", alt: "", width: "533", height: "640" });
    this.zeile = el("p", { class: "szene-zeile" });
    this.grund = el("p", { class: "szene-grund" });
    this.wurzel = el(
      "div",
      { class: "stufenszene", role: "dialog", "aria-modal": "true", "aria-labelledby": "szene-zeile", hidden: "" },
      el("div", { class: "szene-buehne" }, el("div", { class: "szene-glanz", "aria-hidden": "true" }), this.alt, this.neu),
      this.zeile,
      this.grund,
    );
    this.zeile.id = "szene-zeile";
    document.body.append(this.wurzel);
    // Capture: the scene sees a key before the sheet's input does, and keeps it from typing.
    window.addEventListener("keydown", (e) => this.taste(e), true);
    // A click ends the scene; held down on the overlay it keeps the input's focus.
    this.wurzel.addEventListener("pointerdown", (e) => {
      e.preventDefault();
      this.beenden();
    });
  }

  /** The scene is showing. */
  get laeuft(): boolean {
    return this.laufend;
  }

  /** Shows the scene of one stage; `danach` runs once it has ended, by itself or early. */
  zeigen(moment: Stufenmoment, danach: () => void = () => undefined): void {
    this.aufraeumen();
    this.danach = danach;
    this.laufend = true;
    this.alt.src = moment.vonBild;
    this.neu.src = moment.zuBild;
    this.wurzel.style.setProperty("--szene-von", String(1 / moment.wachstum));
    this.wurzel.style.setProperty("--szene-bis", String(moment.wachstum));
    this.zeile.textContent = moment.zeile.text;
    this.grund.textContent = moment.grund;
    this.wurzel.classList.remove("endet", "steht");
    this.wurzel.hidden = false;
    // One frame with the start state, then the growth runs from it.
    void this.wurzel.offsetWidth;
    this.wurzel.classList.add("waechst");
    this.kontext.eingabeFokussieren();
    this.klangUndZeile(moment.zeile.id);
    this.nach(WACHSEN_MS, () => this.wurzel.classList.add("steht"));
    this.nach(WACHSEN_MS + STEHEN_MS, () => this.beenden());
  }

  /** Ends the scene now (a key, a click, or its time); does nothing when none runs. */
  beenden(): void {
    if (!this.laufend) return;
    this.laufend = false;
    this.aufraeumen();
    this.wurzel.classList.add("endet");
    this.nach(AUSBLENDEN_MS, () => {
      this.wurzel.hidden = true;
      this.wurzel.classList.remove("waechst", "steht", "endet");
    });
    this.kontext.eingabeFokussieren();
    const danach = this.danach;
    this.danach = null;
    danach?.();
  }

  private taste(e: KeyboardEvent): void {
    if (!this.laufend) return;
    // Modifier keys alone end nothing: a capital's shift belongs to the next character.
    if (["Shift", "Control", "Alt", "AltGraph", "Meta", "CapsLock"].includes(e.key)) return;
    e.preventDefault();
    e.stopImmediatePropagation();
    this.beenden();
  }

  /** The jingle first, then the stage's line in Mumpel's voice; both follow the voice setting. */
  private klangUndZeile(id: string): void {
    const { stimme } = this.kontext;
    if (!stimme.einstellung.an) return;
    let gesagt = false;
    const sagen = (): void => {
      if (gesagt) return;
      gesagt = true;
      stimme.sagen(id);
    };
    const klang = stimme.bauen(STUFEN_KLANG);
    klang.lautstaerke = stimme.einstellung.lautstaerke;
    klang.beiEnde(sagen);
    klang.beiFehler(sagen);
    try {
      const antwort = klang.abspielen();
      if (antwort !== undefined) antwort.catch(sagen);
    } catch {
      sagen();
    }
    // Not tied to the scene's timers: the line is said even when a key ends the scene early.
    window.setTimeout(sagen, KLANG_HOECHSTENS_MS);
  }

  private nach(ms: number, tun: () => void): void {
    this.zeitgeber.push(window.setTimeout(tun, ms));
  }

  private aufraeumen(): void {
    for (const z of this.zeitgeber) window.clearTimeout(z);
    this.zeitgeber = [];
  }
}
