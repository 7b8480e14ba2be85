// Choosing what is practised: stepping through and picking lessons, copy texts and own texts.
// The choice row and its dialog read and ask through this object; it acts on the lesson and
// copy areas and asks the screen only to switch areas and to focus the sheet.
import { type EigeneTexte, type Vorlage, alleVorlagen } from "../../copytest/index.js";
import { LEKTIONEN, type Fortschritt, type Lektion, type Lektionsziele } from "../../lessons/index.js";
import type { AbschriftBereich, LektionsBereich, Modus } from "../bereiche/index.dom.js";
import { type WahlQuelle, alleZeigen, wahlZeileBauen } from "./wahl.dom.js";

/** What the choice needs of the screen. */
export interface WahlKontext {
  readonly lektionen: LektionsBereich;
  readonly abschrift: AbschriftBereich;
  readonly fortschritt: Fortschritt;
  readonly eigeneTexte: EigeneTexte;
  /** The current area. */
  modus(): Modus;
  lektionsziele(): Lektionsziele;
  /** The configured length of a copy in minutes. */
  dauerMinuten(): number;
  modusWechseln(modus: Modus): void;
  eingabeFokussieren(): void;
  /** Opens the own-text dialog; `frisch` empties its fields first. */
  eigeneOeffnen(frisch: boolean): void;
  /** Puts the current area's greeting in the bubble. */
  grussZeigen(): void;
}

/** The choice of lesson, copy text or own text, with the row that shows it. */
export class Auswahl implements WahlQuelle {
  constructor(private readonly k: WahlKontext) {}

  get modus(): Modus {
    return this.k.modus();
  }
  get lektion(): Lektion {
    return this.k.lektionen.lektion;
  }
  get eigenerText(): string | null {
    return this.k.lektionen.eigenerText;
  }
  get vorlage(): Vorlage {
    return this.k.abschrift.vorlage;
  }
  get fortschritt(): Fortschritt {
    return this.k.fortschritt;
  }
  get lektionsziele(): Lektionsziele {
    return this.k.lektionsziele();
  }
  get dauerMinuten(): number {
    return this.k.dauerMinuten();
  }

  /** The copy texts in choice order. */
  alleVorlagen(): Vorlage[] {
    return alleVorlagen(this.k.eigeneTexte);
  }

  /** Rebuilds the choice row. */
  zeileBauen(): void {
    wahlZeileBauen(this);
  }

  /** Opens the choice dialog. */
  alleZeigen(): void {
    alleZeigen(this);
  }

  eigeneOeffnen(frisch: boolean): void {
    this.k.eigeneOeffnen(frisch);
  }

  /** Steps to the previous or next lesson; nothing at the ends. */
  lektionBlaettern(schritt: number): void {
    const naechste = LEKTIONEN[LEKTIONEN.indexOf(this.lektion) + schritt];
    if (naechste != null) this.lektionWaehlen(naechste);
  }

  /** Steps through the copy texts; nothing at the ends or while a copy runs. */
  vorlageBlaettern(schritt: number): void {
    if (this.k.abschrift.laeuft) return;
    const alle = this.alleVorlagen();
    const naechste = alle[alle.findIndex((v) => v.id === this.vorlage.id) + schritt];
    if (naechste != null) this.vorlageWaehlen(naechste);
  }

  /**
   * Makes a lesson current and starts a fresh series over it; an own text ends here. The bubble
   * goes back to the lessons' greeting: a record or a hint about the last lesson would stand
   * beside the new one as if it were about it.
   */
  lektionWaehlen(wahl: Lektion): void {
    this.k.lektionen.lektionSetzen(wahl);
    // Before the new piece, whose weak-spot lesson may have a word of its own to say.
    this.k.grussZeigen();
    this.k.lektionen.neuesStueck(true);
    this.zeileBauen();
    this.k.eingabeFokussieren();
  }

  /** Makes a copy text current and prepares a copy over it; nothing while a copy runs. */
  vorlageWaehlen(wahl: Vorlage): void {
    if (this.k.abschrift.laeuft) return;
    this.k.abschrift.vorlageSetzen(wahl);
    this.k.abschrift.vorbereiten();
    this.k.eingabeFokussieren();
  }

  /** Practises an own text: as the copy text in copy mode, else as the lesson text. */
  eigenenTextUeben(id: string): void {
    const text = this.k.eigeneTexte.finden(id);
    if (text == null) return;
    if (this.modus === "abschrift") {
      this.k.abschrift.vorlageSetzen(text);
      // A copy that was running is dropped without a result.
      this.k.abschrift.vorbereiten();
    } else {
      // Set first, so the switch already puts the own text on the sheet instead of a lesson piece.
      this.k.lektionen.eigenenTextSetzen(text.text);
      this.k.modusWechseln("lektion");
      this.k.lektionen.neuesStueck(true);
      this.zeileBauen();
    }
    this.k.eingabeFokussieren();
  }
}
