// The settings dialog: fills its controls from a settings record, keeps edits inside itself until
// it is applied, and reads a new record back from the controls.

import { spruchZurStufe, type Stimme } from "../companion/index.js";
import { NORM_SKALA, REALSCHUL_SKALA, type Notenstufe } from "../copytest/index.js";
import { el, element } from "../profiles/el.dom.js";
import { imHost } from "../storage/host.js";
import { datenschutzBauen } from "./datenschutz.dom.js";
import { Einstellungen, vorgaben } from "./einstellungen.js";
import { SCHRIFTEN, schriftFuer } from "./schriften.js";
import { skalaAusArbeitskopie, skalaBauen, skalaPruefen } from "./skala.dom.js";
import { type ZielFelder, zieleBauen, zieleLesen } from "./ziele.dom.js";

/** What the settings dialog needs from the practice screen. */
export interface EinstellungsDialogOptionen {
  /** The page's voice player; the voice test plays through it. */
  stimme: Stimme;
  /** The settings currently in force. */
  einstellungen: () => Einstellungen;
  /** The monster's current growth stage, for the line of the voice test. */
  stufe: () => number;
  /** Called with the new record when the dialog is applied or reset; the caller saves and applies it. */
  uebernommen: (neu: Einstellungen) => void;
  /** Called when the dialog is closed without applying. */
  abgebrochen: () => void;
  /** Called by the button "Zahlen löschen". */
  zahlenLoeschen: () => void;
}

/** The two preset grade scales. */
export type SkalaVorlage = "norm" | "realschule";

// A number field's value, or the fallback when it is empty or holds no number.
function zahlOder(feld: HTMLInputElement, bisher: number): number {
  const wert = feld.valueAsNumber;
  return Number.isFinite(wert) ? wert : bisher;
}

function prozent(anteil: number): string {
  return Math.round(anteil * 100) + " %";
}

/** The settings dialog of the page, wired to its controls once for the page life. */
export class EinstellungsDialog {
  /** The working copy of the grade scale that the editor and the presets change. */
  arbeitsSkala: Notenstufe[] = [];

  private readonly optionen: EinstellungsDialogOptionen;
  private readonly dialog: HTMLDialogElement;
  private readonly form: HTMLFormElement;
  private readonly schrift: HTMLSelectElement;
  private readonly groesse: HTMLInputElement;
  private readonly groesseWert: HTMLElement;
  private readonly probe: HTMLElement;
  private readonly stimmeAn: HTMLInputElement;
  private readonly lautstaerke: HTMLInputElement;
  private readonly lautstaerkeWert: HTMLOutputElement;
  private readonly tastFrei: HTMLInputElement;
  private readonly tastLektion: HTMLInputElement;
  private readonly tastAbschrift: HTMLInputElement;
  private readonly dauer: HTMLInputElement;
  private readonly mindest: HTMLInputElement;
  private readonly schonfrist: HTMLInputElement;
  private readonly letzte: HTMLInputElement;
  private readonly umschalt: HTMLInputElement;
  private readonly korrigieren: HTMLInputElement;
  private readonly skala: HTMLElement;
  private readonly ziele: HTMLElement;
  private readonly sichern: HTMLButtonElement;
  private readonly listener = new AbortController();
  private zielFelder: ZielFelder[] = [];
  private schriftenGefuellt = false;
  // Set by the voice test, so that a cancelled dialog hands the stored voice back to the player.
  private stimmeProbiert = false;

  /** Looks up every control of the dialog and wires its buttons; a missing one is an error. */
  constructor(optionen: EinstellungsDialogOptionen) {
    this.optionen = optionen;
    this.dialog = element<HTMLDialogElement>("dialog-einstellungen");
    this.form = element<HTMLFormElement>("form-einstellungen");
    this.schrift = element<HTMLSelectElement>("e-schrift");
    this.groesse = element<HTMLInputElement>("e-groesse");
    this.groesseWert = element("e-groesse-wert");
    this.probe = element("e-probe");
    this.stimmeAn = element<HTMLInputElement>("e-stimme");
    this.lautstaerke = element<HTMLInputElement>("e-lautstaerke");
    this.lautstaerkeWert = element<HTMLOutputElement>("e-lautstaerke-wert");
    this.tastFrei = element<HTMLInputElement>("e-tast-frei");
    this.tastLektion = element<HTMLInputElement>("e-tast-lektion");
    this.tastAbschrift = element<HTMLInputElement>("e-tast-abschrift");
    this.dauer = element<HTMLInputElement>("e-dauer");
    this.mindest = element<HTMLInputElement>("e-mindest");
    this.schonfrist = element<HTMLInputElement>("e-schonfrist");
    this.letzte = element<HTMLInputElement>("e-letzte");
    this.umschalt = element<HTMLInputElement>("e-umschalt");
    this.korrigieren = element<HTMLInputElement>("e-korrigieren");
    this.skala = element("e-skala");
    this.ziele = element("e-ziele");
    const sichern = this.form.querySelector<HTMLButtonElement>('button[value="sichern"]');
    if (sichern == null) throw new Error("Element fehlt: " + 'button[value="sichern"]');
    this.sichern = sichern;

    const signal = this.listener.signal;
    element("knopf-einstellungen").addEventListener("click", () => this.oeffnen(), { signal });
    element("e-skala-norm").addEventListener("click", () => this.skalaVorlage("norm"), { signal });
    element("e-skala-realschule").addEventListener("click", () => this.skalaVorlage("realschule"), { signal });
    element("e-stimme-probe").addEventListener("click", () => this.stimmeProbieren(), { signal });
    element("knopf-vergessen").addEventListener("click", () => optionen.zahlenLoeschen(), { signal });
    // The click comes before the form is checked and closed, so the defaults are in the fields
    // by then and the closing reads them like any other apply.
    element("e-zuruecksetzen").addEventListener("click", () => this.dialogFuellen(vorgaben()), { signal });
    this.lautstaerke.addEventListener("input", () => (this.lautstaerkeWert.value = this.lautstaerke.value + " %"), {
      signal,
    });
    this.form.addEventListener("keydown", (ereignis) => this.eingabetaste(ereignis), { signal });
    // A field the browser points out must be visible, so its collapsed group opens first. The
    // event does not bubble; it is caught on its way down.
    this.form.addEventListener(
      "invalid",
      (ereignis) => {
        const gruppe = (ereignis.target as Element | null)?.closest("details");
        if (gruppe != null) gruppe.open = true;
      },
      { capture: true, signal },
    );
    this.dialog.addEventListener("close", () => this.geschlossen(), { signal });
    // The fields write into the working scale first (their own listeners come before this one),
    // then the whole scale is checked.
    this.skala.addEventListener("input", () => skalaPruefen(this.skala, this.arbeitsSkala), { signal });

    datenschutzBauen(element("gruppe-datenschutz"), { imHost: imHost() });
  }

  /** Fills the controls from the settings in force and shows the dialog modally. */
  oeffnen(): void {
    if (this.dialog.open) return;
    this.dialogFuellen(this.optionen.einstellungen());
    // Escape leaves the return value as it was: it must not be the last opening's "sichern".
    this.dialog.returnValue = "";
    this.stimmeProbiert = false;
    this.dialog.showModal();
  }

  /** Sets every control from the record; the font list is filled the first time only. */
  dialogFuellen(einstellungen: Einstellungen): void {
    if (!this.schriftenGefuellt) {
      this.schrift.replaceChildren(
        ...SCHRIFTEN.map((s) => {
          const option = el("option", { value: s.id }, s.name + " — " + s.warum);
          option.style.fontFamily = s.css;
          return option;
        }),
      );
      const signal = this.listener.signal;
      this.schrift.addEventListener("change", () => this.probeZeigen(), { signal });
      this.groesse.addEventListener("input", () => this.probeZeigen(), { signal });
      this.schriftenGefuellt = true;
    }
    const { darstellung, stimme, tastatur, abschrift } = einstellungen;
    this.schrift.value = schriftFuer(darstellung.schrift).id;
    // The slider holds the size within its own range, so a stored 0.6 shows as 0.7.
    this.groesse.value = String(darstellung.groesse);
    this.probeZeigen();

    this.stimmeAn.checked = stimme.an;
    this.lautstaerke.value = String(Math.round(stimme.lautstaerke * 100));
    this.lautstaerkeWert.value = this.lautstaerke.value + " %";

    this.tastFrei.checked = tastatur.frei;
    this.tastLektion.checked = tastatur.lektion;
    this.tastAbschrift.checked = tastatur.abschrift;

    this.dauer.value = String(abschrift.dauerMinuten);
    this.mindest.value = String(abschrift.mindestAnschlaege);
    this.schonfrist.value = String(abschrift.fehlerSchonfrist);
    this.letzte.value = String(abschrift.letzteAnschlaegeFrei);
    this.umschalt.checked = abschrift.umschaltZaehlt;
    this.korrigieren.checked = abschrift.korrigieren;
    // A record never holds an empty scale once loaded; should one come in all the same, the
    // editor shows the default rows, which is what such a scale would load as.
    this.arbeitsSkala = abschrift.skala.length > 0 ? abschrift.skala.map((stufe) => ({ ...stufe })) : NORM_SKALA();
    this.skalaZeigen();

    this.zielFelder = zieleBauen(this.ziele, einstellungen.lektionsziele);
  }

  /** Shows the sample in the chosen font and size, and the size in percent. */
  probeZeigen(): void {
    const faktor = Number(this.groesse.value);
    this.probe.style.fontFamily = schriftFuer(this.schrift.value).css;
    this.probe.style.fontSize = Math.round(20 * faktor) + "px";
    this.groesseWert.textContent = prozent(faktor);
  }

  /** Rebuilds the scale editor from the working scale. */
  skalaZeigen(): void {
    skalaBauen(this.skala, this.arbeitsSkala);
    skalaPruefen(this.skala, this.arbeitsSkala);
  }

  /** Replaces the working scale with a fresh preset; the record stays as it is until applied. */
  skalaVorlage(vorlage: SkalaVorlage): void {
    this.arbeitsSkala = vorlage === "norm" ? NORM_SKALA() : REALSCHUL_SKALA();
    this.skalaZeigen();
  }

  /** A new record read from the controls; an empty number field keeps the value of `aktuell`. */
  dialogLesen(aktuell: Einstellungen): Einstellungen {
    const regeln = aktuell.abschrift;
    return new Einstellungen({
      darstellung: { schrift: schriftFuer(this.schrift.value).id, groesse: Number(this.groesse.value) },
      stimme: { an: this.stimmeAn.checked, lautstaerke: Number(this.lautstaerke.value) / 100 },
      tastatur: {
        frei: this.tastFrei.checked,
        lektion: this.tastLektion.checked,
        abschrift: this.tastAbschrift.checked,
      },
      abschrift: {
        dauerMinuten: zahlOder(this.dauer, regeln.dauerMinuten),
        mindestAnschlaege: zahlOder(this.mindest, regeln.mindestAnschlaege),
        umschaltZaehlt: this.umschalt.checked,
        fehlerSchonfrist: zahlOder(this.schonfrist, regeln.fehlerSchonfrist),
        letzteAnschlaegeFrei: zahlOder(this.letzte, regeln.letzteAnschlaegeFrei),
        korrigieren: this.korrigieren.checked,
        skala: skalaAusArbeitskopie(this.arbeitsSkala),
      },
      lektionsziele: zieleLesen(this.zielFelder, aktuell.lektionsziele),
    });
  }

  /** Removes the dialog's listeners; the page's nodes stay. */
  abbauen(): void {
    this.listener.abort();
  }

  // The voice test plays at once with the values in the dialog, before anything is applied.
  private stimmeProbieren(): void {
    const einstellung = { an: this.stimmeAn.checked, lautstaerke: Number(this.lautstaerke.value) / 100 };
    this.optionen.stimme.einstellen(einstellung);
    this.stimmeProbiert = true;
    const gestartet = this.optionen.stimme.sagen(spruchZurStufe(this.optionen.stufe()).id);
    this.lautstaerkeWert.value = gestartet ? prozent(einstellung.lautstaerke) : "Stimme ist aus";
  }

  // Enter in a field would submit the form with its first button, which resets everything;
  // here it applies, through the same check of the fields as the button "Übernehmen".
  private eingabetaste(ereignis: KeyboardEvent): void {
    if (ereignis.key !== "Enter" || ereignis.isComposing || !(ereignis.target instanceof HTMLInputElement)) return;
    ereignis.preventDefault();
    this.form.requestSubmit(this.sichern);
  }

  private geschlossen(): void {
    const wert = this.dialog.returnValue;
    if (wert === "sichern") {
      this.optionen.uebernommen(this.dialogLesen(this.optionen.einstellungen()));
    } else if (wert === "zuruecksetzen") {
      // Read over fresh defaults, so that the reset stores exactly the defaults.
      this.optionen.uebernommen(this.dialogLesen(vorgaben()));
    } else {
      // Cancel, Escape or any other close: nothing is read; a tested voice gives way to the stored one.
      if (this.stimmeProbiert) this.optionen.stimme.einstellen(this.optionen.einstellungen().stimme);
      this.optionen.abgebrochen();
    }
    this.stimmeProbiert = false;
  }
}
